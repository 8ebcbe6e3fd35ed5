#pragma once

#include "platform/server/server_connection.h"

#include <QStringList>

namespace pdvex::test {

/// A new, empty database on the PostgreSQL of ./test, which the program reaches as it reaches any
/// database server: through the ODBC driver manager. The driver list is the tests' own, in a folder that
/// lives as long as the process; its PostgreSQL driver goes by the name "SQL SERVER" that logins use by
/// default.
class ScratchServer {
public:
    ScratchServer();
    ~ScratchServer();

    /// For the test's user, with the driver's default name.
    ServerLogin login() const;
    /// For the one role of the server that must give its password, which ./test makes new for each run
    /// and which holds characters that a connection text has to quote.
    ServerLogin passwordLogin() const;
    /// Runs statements on a connection of the test's own, as another workstation would, and gives the
    /// rows as "a|b|c". Throws when the server refuses them.
    QStringList run(const QString& sql) const;

private:
    QString database_;
    QString connection_;
};

/// Everything that the program writes to its log while this lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& lines() const;
    /// The lines written as warnings or worse, but for what the screenless platform says it cannot do.
    const QStringList& warnings() const;
};

/// Whether any file under the folder holds the text.
bool anyFileHolds(const QString& folder, const QString& text);

} // namespace pdvex::test
