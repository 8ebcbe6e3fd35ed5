#pragma once

#include "platform/store/store.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace pdvex::test {

enum class Engine { Sqlite, Postgres };

/// Chosen by the command line; CTest runs the tests that touch the store once with each.
inline Engine engine = Engine::Sqlite;

/// The connection string of the PostgreSQL that ./test started, without a database.
QString scratchServer();
/// Runs a statement on that server's database `postgres`. Gives the server's complaint, or an empty text.
QString administer(const QString& sql);

/// An empty program folder that is removed afterwards. On PostgreSQL its `data/server.conf` names a
/// new, empty database of the server that ./test started.
class ScratchSite {
public:
    explicit ScratchSite(Engine kind = engine);
    ~ScratchSite();

    QString folder() const { return folder_.path(); }
    QString path(const QString& relative) const { return folder_.filePath(relative); }
    StoreLocation location(const QStringList& databases) const;
    /// The connection string, or empty on SQLite.
    QString server() const;

    /// Writes a file, making its folder.
    void write(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;
    /// Runs SQL through the stock `sqlite3` or `psql` tool and gives what it prints. Tables of `database`
    /// need no prefix.
    QString runTool(const QString& database, const QString& sql) const;

private:
    QTemporaryDir folder_;
    QString serverDatabase_;
};

} // namespace pdvex::test
