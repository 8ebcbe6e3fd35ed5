#pragma once

#include "platform/store/store.h"

namespace pdvex {

/// What only the administrator's tools do to a store. Every failure is a StoreError.
class Maintenance {
public:
    explicit Maintenance(Store& store) : store_(store) {}

    /// Opens the files of a backup for reading. Nothing is written beside them, and nobody can change them
    /// while the store lives.
    static std::unique_ptr<Store> openCopy(const std::vector<StoreLocation::File>& files);

    /// Builds every index of the table anew.
    void reindex(const Table& table);
    /// Gives back the room of deleted rows. Not inside a Transaction.
    void pack(const QString& database);
    /// Deletes the SQLite file of a database other than the main one, whose exclusive use is held.
    void erase(const QString& database);

    /// Runs one typed statement as a transaction of its own, and gives the rows that it selects.
    /// Tables need no database before their name.
    std::vector<QStringList> run(const QString& sql);

private:
    Store& store_;
};

/// Whether two connection strings lead to the same database of the same server.
bool isSameServerDatabase(const QString& one, const QString& other);

} // namespace pdvex
