#pragma once

#include "platform/store/store.h"

/// The databases of the data folder, as the maintenance tools see them.
namespace pdvex {

class Session;

using Databases = std::vector<const Database*>;

QString dataFolder(const Session& session);
/// The connection string that the folder's `server.conf` holds; empty when its data are files.
QString serverOf(const QString& folder);
/// Whatever the spelling, and through links. A folder that does not exist is no other folder.
bool isSameFolder(const QString& one, const QString& other);

/// The five databases, in the order in which the tools visit them.
Databases catalogue();
/// Those that the session keeps in the data folder, or on the server that it names.
Databases databasesAtHome(const Session& session);
/// Those of them that are not left to a linked program.
Databases ownDatabases(const Session& session);

/// The folder's file of that database, whatever the case of its name. It need not exist.
StoreLocation::File fileIn(const QString& folder, const QString& database);
/// Whether the folder has a file with tables of that database. Throws when the file is damaged.
bool holds(const QString& folder, const Database& database);

/// Another workstation has the database open.
class DatabaseInUse : public Error {
public:
    explicit DatabaseInUse(const QString& database);
};

/// Keeps all other workstations out of the databases while it lives. Throws DatabaseInUse.
class ExclusiveUse {
public:
    ExclusiveUse(Store& store, const Databases& databases);
    ~ExclusiveUse() { release(); }
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

private:
    void release() noexcept;

    Store& store_;
    QStringList held_;
};

} // namespace pdvex
