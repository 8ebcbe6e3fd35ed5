#pragma once

#include "platform/server/server_connection.h"

#include <QTemporaryDir>

namespace pdvex::test {

/// A new, empty database on the PostgreSQL of ./test, which the program reaches as it reaches any
/// database server: through the ODBC driver manager. The driver list is the test's own, in a folder that
/// is removed afterwards; its PostgreSQL driver goes by the name "SQL SERVER" that logins use by default.
class ScratchServer {
public:
    ScratchServer();
    ~ScratchServer();

    /// For the test's user, with the driver's default name.
    ServerLogin login() const;
    /// Runs statements on a connection of the test's own, as another workstation would, and gives the
    /// rows as "a|b|c". Throws when the server refuses them.
    QStringList run(const QString& sql) const;

private:
    QTemporaryDir folder_;
    QString database_;
    QString connection_;
};

} // namespace pdvex::test
