#pragma once

#include "platform/server/server_connection.h"

#include <QStringList>
#include <QTemporaryDir>

namespace pdvex::test {

/// Points the ODBC driver manager at the tests' own driver list, in a folder that lives as long as the
/// process. The driver manager takes the folder of its list once, at its first use, and keeps what it
/// read for a while, so one list serves every test of a run; a list written later would never be read.
/// It names the PostgreSQL driver "SQL SERVER", as logins do by default, and "PostgreSQL Unicode", and
/// the browsing driver of the tests as "Browsing One" and "Browsing Two" (see browsingAnswer()).
void useTestDrivers();

/// The environment variable whose servers the tests' browsing driver, registered under `driver`,
/// offers in its answer to a browse ("SERVER:Server={…}"). Without it the driver refuses the browse.
QByteArray browsingAnswer(const QString& driver);

/// A new, empty database on the PostgreSQL of ./test, which the program reaches as it reaches any
/// database server: through the ODBC driver manager and useTestDrivers().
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
