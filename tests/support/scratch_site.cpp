/*
 * Gives each test a throwaway program folder and, for PostgreSQL, a new database on the server
 * named by the environment. The constructor makes the folder first, then the database, and writes
 * the connection string into the folder; the destructor drops the database before the folder
 * member removes itself. An empty serverDatabase_ stands for SQLite throughout, so server() and
 * runTool() choose by it.
 */
#include "support/scratch_site.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace pdvex::test {

QString scratchServer() {
    const QString server = qEnvironmentVariable("PDVEX_TEST_SERVER");
    if (server.isEmpty())
        throw Error("PDVEX_TEST_SERVER is not set: run the tests through ./test");
    return server;
}

QString administer(const QString& sql) {
    QString complaint;
    {
        // The inner block ends before removeDatabase() because Qt wants no QSqlDatabase object of
        // a connection alive when its name is removed.
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "admin");
        admin.setConnectOptions(scratchServer() + " dbname=postgres");
        complaint = admin.open() ? admin.exec(sql).lastError().databaseText() : admin.lastError().text();
    }
    QSqlDatabase::removeDatabase("admin");
    return complaint;
}

namespace {

/// In memory, where synchronous commits cost a test nothing. Its random name never holds "xml", which would
/// make every stored report in it an XML file.
QTemporaryDir scratchFolder() {
    const QString pattern =
        (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/pdvex-test.XXXXXX";
    for (;;) {
        QTemporaryDir folder(pattern);
        if (!folder.path().contains("xml", Qt::CaseInsensitive))
            return folder;
    }
}

} // namespace

ScratchSite::ScratchSite(Engine kind) : folder_(scratchFolder()) {
    if (kind == Engine::Sqlite)
        return;
    // The "t" is needed because the 32 hex digits may begin with a figure, which an unquoted SQL
    // name must not.
    serverDatabase_ = "t" + QUuid::createUuid().toString(QUuid::Id128);
    if (const QString complaint = administer("CREATE DATABASE " + serverDatabase_); !complaint.isEmpty())
        throw Error(complaint);
    write("data/server.conf", server().toUtf8() + '\n');
}

ScratchSite::~ScratchSite() {
    // FORCE ends sessions that are still connected; one of them would otherwise make the server
    // refuse the drop.
    if (!serverDatabase_.isEmpty())
        administer("DROP DATABASE " + serverDatabase_ + " WITH (FORCE)");
}

QString ScratchSite::server() const {
    return serverDatabase_.isEmpty() ? QString() : scratchServer() + " dbname=" + serverDatabase_;
}

StoreLocation ScratchSite::location(const QStringList& databases) const {
    QDir(folder()).mkpath("data");
    return StoreLocation::inFolder(path("data"), databases);
}

void ScratchSite::write(const QString& relative, const QByteArray& content) const {
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Error("cannot write " + file.fileName());
}

QByteArray ScratchSite::read(const QString& relative) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + file.fileName());
    return file.readAll();
}

QString ScratchSite::runTool(const QString& database, const QString& sql) const {
    QProcess tool;
    // Both tools must stop at the first error with a non-zero exit code, hence -bail. For psql, -q
    // keeps the SET from printing anything into the result.
    if (serverDatabase_.isEmpty())
        tool.start("sqlite3", {"-bail", path("data/" + database + ".dbc"), sql});
    else
        tool.start("psql", {"-XAtq", "-d", server(), "-c", "SET search_path = " + database + "; " + sql});
    // A tool that cannot be started also ends here, since waitForFinished() then gives false.
    if (!tool.waitForFinished(120'000) || tool.exitCode() != 0)
        throw Error(tool.program() + ": " + tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

} // namespace pdvex::test
