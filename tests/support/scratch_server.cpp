/*
 * Gives a test its own database and the means to look at what the program did with it. A
 * ScratchServer sets up the driver list, creates the database and opens a direct PostgreSQL
 * connection for run(), while the logins it hands out lead the program to the same database.
 * CapturedLog and anyFileHolds() search what was logged or left in files.
 */
#include "support/scratch_server.h"

#include "support/scratch_site.h"

#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace pdvex::test {
namespace {

// Cuts the host out of the connection text: "host=/tmp/pg port=5433" gives "/tmp/pg". The value
// ends at the first space.
QString socketFolder() {
    return scratchServer().section("host=", 1).section(' ', 0, 0);
}

} // namespace

void useTestDrivers() {
    static const QTemporaryDir folder;
    // Set only at the very end, so a call that threw is tried again by the next one.
    static bool written = false;
    if (written)
        return;
    QFile drivers(folder.filePath("odbcinst.ini"));
    const QByteArray browsing = BROWSING_DRIVER;
    if (!drivers.open(QIODevice::WriteOnly) ||
        drivers.write("[SQL SERVER]\nDescription=PostgreSQL, for the tests\nDriver=psqlodbcw.so\n"
                      "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n"
                      "[Browsing One]\nDriver=" +
                      browsing + "\n[Browsing Two]\nDriver=" + browsing + "\n") < 0)
        throw Error("cannot write " + drivers.fileName());
    drivers.close();
    QFile(folder.filePath("odbc.ini")).open(QIODevice::WriteOnly);
    // The driver manager reads no list outside the test's folder, and writes none.
    qputenv("ODBCSYSINI", folder.path().toUtf8());
    qputenv("ODBCINI", folder.filePath("odbc.ini").toUtf8());
    written = true;
}

// Must build the same name as the browsing driver does for itself: "Browsing One" gives
// PDVEX_TEST_BROWSE_BROWSING_ONE.
QByteArray browsingAnswer(const QString& driver) {
    QByteArray name = "PDVEX_TEST_BROWSE_" + driver.toUtf8().toUpper();
    name.replace(' ', '_');
    return name;
}

// The leading "s" is needed because the hexadecimal id may begin with a digit, which an unquoted
// SQL name may not. The unique id also keeps the connection names of several servers apart.
ScratchServer::ScratchServer()
    : database_("s" + QUuid::createUuid().toString(QUuid::Id128)), connection_("scratch-" + database_) {
    useTestDrivers();
    if (const QString complaint = administer("CREATE DATABASE " + database_); !complaint.isEmpty())
        throw Error(complaint);
    QSqlDatabase own = QSqlDatabase::addDatabase("QPSQL", connection_);
    own.setConnectOptions(scratchServer() + " dbname=" + database_);
    if (!own.open())
        throw Error(own.lastError().text());
}

ScratchServer::~ScratchServer() {
    QSqlDatabase::database(connection_, false).close();
    // Qt wants no handle on a connection in use when it is removed; the one above is a temporary
    // and already gone.
    QSqlDatabase::removeDatabase(connection_);
    // FORCE ends connections that are still open to the database, which would otherwise keep it
    // from being dropped.
    administer("DROP DATABASE " + database_ + " WITH (FORCE)");
}

ServerLogin ScratchServer::login() const {
    return {.server = socketFolder(), .database = database_, .user = "pdvex", .password = "secret"};
}

ServerLogin ScratchServer::passwordLogin() const {
    const QString role = qEnvironmentVariable("PDVEX_TEST_SERVER_ROLE");
    const QString password = qEnvironmentVariable("PDVEX_TEST_SERVER_PASSWORD");
    if (role.isEmpty() || password.isEmpty())
        throw Error("PDVEX_TEST_SERVER_ROLE is not set: run the tests through ./test");
    return {.server = socketFolder(), .database = database_, .user = role, .password = password};
}

// Statements that return no rows give an empty list, and a NULL shows as an empty text between the
// bars.
QStringList ScratchServer::run(const QString& sql) const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(sql))
        throw Error(query.lastError().text());
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        rows << row.join('|');
    }
    return rows;
}

namespace {

// Qt takes a plain function as handler, which can carry no object, so the lines are kept here.
// Hence only one CapturedLog may live at a time; a new one starts by clearing them.
QStringList captured, warned;
QtMessageHandler previous = nullptr;

} // namespace

CapturedLog::CapturedLog() {
    captured.clear();
    warned.clear();
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            captured << text;
            // The screenless platform's own, on raising windows and on their size hints.
            if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
                warned << text;
            if (previous)
                previous(type, context, text);
        });
}

CapturedLog::~CapturedLog() {
    qInstallMessageHandler(previous);
}

const QStringList& CapturedLog::lines() const {
    return captured;
}

const QStringList& CapturedLog::warnings() const {
    return warned;
}

bool anyFileHolds(const QString& folder, const QString& text) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Compares raw bytes with the text in UTF-8, so text stored in another encoding is not
        // found. A file that cannot be opened is passed over.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

} // namespace pdvex::test
