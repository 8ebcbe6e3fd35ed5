/*
 * Tests the connection text, a live connection to a PostgreSQL server, the SQL built for each
 * dialect and the search for servers. The live tests share a fixture that starts a scratch server
 * and opens one connection to it. What that connection writes is then read back through
 * server.run(), which works outside the connection's transaction and so sees committed rows alone.
 * The remaining tests need no server: they compare strings, or plant answers in the environment
 * for a browsing driver to give.
 */
#include "platform/server/server_browse.h"
#include "platform/server/server_connection.h"
#include "support/scratch_server.h"

#include <QThread>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace pdvex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Flattens a result to one string per row, so that a whole result set can be compared with
// ElementsAre. An SQL null is written as "null", which keeps it apart from an empty text. Dates
// take the ISO form, so the expected strings do not depend on how a Value words them.
QStringList texts(const ServerRows& rows) {
    QStringList out;
    for (const auto& row : rows.rows) {
        QStringList cells;
        for (const auto& cell : row)
            cells << (!cell                               ? "null"
                      : cell->kind() == Value::Kind::Date ? cell->date().toString(Qt::ISODate)
                                                          : cell->toString());
        out << cells.join('|');
    }
    return out;
}

TEST(ServerConnection, BracesEveryValueSoThatNoneCanEndItsAttribute) {
    const ServerLogin login{
        .server = "srv;DATABASE=other", .database = "kv}erp", .user = "a{b", .password = "p;w}d"};
    // A closing brace inside a value is doubled, so kv}erp becomes {kv}}erp} and the first single
    // brace ends the value. An opening brace has no such effect and stays as it is: a{b becomes
    // {a{b}.
    EXPECT_EQ(connectionText(login),
              "DRIVER=SQL SERVER;SERVER={srv;DATABASE=other};DATABASE={kv}}erp};UID={a{b};PWD={p;w}}d}");
    // A leading blank or an equals sign also calls for braces, while values such as sa and plain
    // go in bare.
    EXPECT_EQ(connectionText({.server = " srv", .database = "a=b", .user = "sa", .password = "plain"}),
              "DRIVER=SQL SERVER;SERVER={ srv};DATABASE={a=b};UID=sa;PWD=plain");
}

class ScratchConnection : public ::testing::Test {
protected:
    // Must stay declared before the connection: members are built in this order, and the
    // connection takes its login from the running server. They are destroyed in reverse, so the
    // connection closes first.
    test::ScratchServer server;
    ServerConnection connection{server.login()};
};

TEST_F(ScratchConnection, ReadsTheDialectAndBindsEveryValue) {
    EXPECT_EQ(connection.dialect(), Dialect::PostgreSql);
    // The blank in the table name makes quote() necessary in the statements below.
    server.run("CREATE TABLE \"odd name\" (code varchar(10), qty numeric(13,3), day date, note varchar(10))");
    // The text would end a literal if it were spliced into the statement; bound to a ?, it comes
    // back unchanged. fromUnits(12345, 3) is 12.345.
    connection.execute("INSERT INTO " + connection.quote("odd name") + " VALUES (?, ?, ?, NULL)",
                       {"A';--", Decimal::fromUnits(12345, 3), QDate(2026, 12, 29)});
    connection.execute("INSERT INTO " + connection.quote("odd name") + " VALUES (?, ?, NULL, ?)",
                       {"B", 7, "x"});

    // The bound 1.5 lets both rows pass. The 7 comes back as "7" although its column keeps three
    // decimals.
    const ServerRows rows = connection.select(
        "SELECT code, qty, day, note FROM " + connection.quote("odd name") + " WHERE qty > ? ORDER BY code",
        {Decimal::fromUnits(15, 1)});
    EXPECT_THAT(texts(rows), ElementsAre("A';--|12.345|2026-12-29|null", "B|7|null|x"));
    EXPECT_EQ(rows.kinds[1], Value::Kind::Number);
    // Columns are found without regard to case, and their positions count from 0.
    EXPECT_EQ(rows.column("NOTE"), 3);
    EXPECT_THROW(connection.select("SELECT nothing FROM nowhere"), ServerError);
}

TEST_F(ScratchConnection, APasswordThatHoldsTheSeparatorsAddsNoAttribute) {
    ServerLogin login = server.login();
    login.password = "p;w}d;DATABASE=postgres;UID=other";
    ServerConnection odd(login);
    // Asks the session where it landed: had the password's DATABASE or UID been read as an
    // attribute, the database or the user would differ from the login's.
    EXPECT_THAT(texts(odd.select("SELECT current_user, current_database()")),
                ElementsAre("pdvex|" + login.database));
}

TEST_F(ScratchConnection, AServerThatCannotBeReachedSaysSoWithoutThePassword) {
    ServerLogin login = server.login();
    // PostgreSQL's client library takes a server name that begins with a slash as the folder of a
    // Unix socket, so this fails without any network lookup.
    login.server = "/nonexistent-folder";
    login.password = "TopSecret";
    try {
        ServerConnection lost(login);
        FAIL() << "connected";
    } catch (const ServerError& error) {
        EXPECT_THAT(error.message().toStdString(), Not(HasSubstr("TopSecret")));
    }
    // Starts again from the working login, so that the unknown user is the one cause of the
    // failure.
    login = server.login();
    login.user = "nobody";
    EXPECT_THROW(ServerConnection{login}, ServerError);
}

TEST_F(ScratchConnection, AManualTransactionStoresOnlyWhatItCommits) {
    server.run("CREATE TABLE t (code varchar(10))");
    ASSERT_TRUE(connection.setManual(true));
    connection.execute("INSERT INTO t VALUES (?)", {"A"});
    // The insert is still pending, so another session sees an empty table.
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre());
    // Rolling back does not leave manual mode: the next insert is again held until commit().
    connection.rollback();
    connection.execute("INSERT INTO t VALUES (?)", {"B"});
    EXPECT_TRUE(connection.canCommit());
    ASSERT_TRUE(connection.commit());
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre("B"));
    EXPECT_TRUE(connection.isManual());
    // Manual mode outlasts a commit too, so C falls into a new transaction. Leaving manual mode
    // without a commit then drops it, and B alone remains.
    connection.execute("INSERT INTO t VALUES (?)", {"C"});
    ASSERT_TRUE(connection.setManual(false));
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre("B"));

    // A transaction in which a statement failed is not committed, though the server would answer so.
    ASSERT_TRUE(connection.setManual(true));
    connection.execute("INSERT INTO t VALUES (?)", {"D"});
    EXPECT_THROW(connection.execute("INSERT INTO nowhere VALUES (1)"), ServerError);
    EXPECT_FALSE(connection.canCommit());
    // commit() has to refuse by itself, for a caller that did not ask canCommit() first.
    EXPECT_FALSE(connection.commit());
    connection.setManual(false);
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre("B"));
}

TEST_F(ScratchConnection, ATransactionThatTheServerEndedCannotBeCommitted) {
    server.run("CREATE TABLE t (code varchar(10))");
    const QString backend = texts(connection.select("SELECT pg_backend_pid()")).value(0);
    ASSERT_TRUE(connection.setManual(true));
    connection.execute("INSERT INTO t VALUES (?)", {"A"});
    // Ends the backend from another session. The connection runs no statement between this and
    // canCommit(), so the answer cannot come from an error it has already met.
    server.run("SELECT pg_terminate_backend(" + backend + ")");
    EXPECT_FALSE(connection.canCommit());
    EXPECT_FALSE(connection.commit());
    connection.setManual(false);
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre());
}

TEST_F(ScratchConnection, ASaveCutAtAnyMomentIsToldAsCommittedOnlyWhenItIsStored) {
    // The server ends the connection while it saves over and over: before a statement, amid one, as the
    // driver tidies up after one, or as it commits. The moments are spread over a few milliseconds.
    server.run("CREATE TABLE t (code varchar(20))");
    int told = 0;
    for (int round = 0; round < 200; ++round) {
        // A new connection per round, because the round is meant to destroy it.
        ServerConnection cut{server.login()};
        const QString backend = texts(cut.select("SELECT pg_backend_pid()")).value(0);
        std::atomic<bool> ready = false;
        std::thread ender([&] {
            // Connects before it reports ready, so that the time taken to connect does not count
            // towards the delay.
            ServerConnection own{server.login()};
            ready = true;
            // Multiplication and remainder go first, from left to right, so the delay runs from
            // 200 to 6199 microseconds: round 1 waits 2119, round 2 waits 4038. As 7919 and 6000
            // share no factor, the 200 rounds get 200 different delays.
            QThread::usleep(200 + round * 7919 % 6000);
            own.select("SELECT pg_terminate_backend(" + backend + ")");
        });
        while (!ready)
            QThread::usleep(50);
        try {
            for (int save = 0; save < 40; ++save) {
                // Unique per save, such as 3-17, so the lookup below cannot find the row of
                // another save.
                const QString code = QString("%1-%2").arg(round).arg(save);
                ASSERT_TRUE(cut.setManual(true));
                cut.execute("INSERT INTO t VALUES (?)", {code});
                // Changes nothing in the row, but gives the cut one more statement to fall before,
                // into or after.
                cut.execute("UPDATE t SET code = code WHERE code = ?", {code});
                const bool committed = cut.canCommit() && cut.commit();
                cut.setManual(false);
                // The check runs one way: a save reported as failed may still have been stored,
                // but one reported as committed must be found by another session.
                if (committed) {
                    ++told;
                    EXPECT_THAT(server.run("SELECT code FROM t WHERE code = '" + code + "'"),
                                ElementsAre(code))
                        << "told as committed";
                }
            }
        } catch (const ServerError&) {
            // the connection is gone
        }
        // The thread uses ready and backend by reference, so it has to end before they go out of
        // scope.
        ender.join();
    }
    // Without this the test would pass even if no save had ever been reported as committed.
    EXPECT_GT(told, 0) << "the server ended every connection before its first save";
}

TEST_F(ScratchConnection, ACommitThatTheServerRefusedIsNotTriedAgainOnAnEmptyTransaction) {
    server.run("CREATE TABLE t (code varchar(10))");
    server.run("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'no'; END $$ "
               "LANGUAGE plpgsql");
    // A deferred constraint trigger fires at COMMIT, so the insert below succeeds and the commit
    // itself is what fails.
    server.run("CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON t DEFERRABLE INITIALLY DEFERRED "
               "FOR EACH ROW EXECUTE FUNCTION refuse()");
    ASSERT_TRUE(connection.setManual(true));
    connection.execute("INSERT INTO t VALUES (?)", {"A"});
    EXPECT_FALSE(connection.commit());
    // The server would gladly commit the empty transaction that follows, which would pass for a
    // successful save; the connection must remember that the writes are lost.
    EXPECT_FALSE(connection.canCommit()) << "the writes went with the refused commit";
    connection.setManual(false);
    EXPECT_THAT(server.run("SELECT code FROM t"), ElementsAre());
}

TEST(ServerStatements, AreWrittenOncePerDialect) {
    using namespace statements;
    // The condition brings its own keyword. neighbourKey() adds its comparison with AND after it,
    // or with WHERE when the condition is empty.
    const QString where = "where kind = 1";
    EXPECT_EQ(extremeKey(Dialect::SqlServer, "outp", "tradeno", true, where),
              "SELECT MAX([tradeno]) FROM [outp] where kind = 1");
    EXPECT_EQ(extremeKey(Dialect::PostgreSql, "outp", "tradeno", false, ""),
              "SELECT MIN(\"tradeno\") FROM \"outp\"");
    // The first flag asks for the nearest lower key, hence < with DESC: among 1, 3 and 7, starting
    // from 7, the first row is 3. Without it, > with ASC finds the nearest higher one.
    EXPECT_EQ(neighbourKey(Dialect::SqlServer, "outp", "tradeno", true, where, false),
              "SELECT TOP 1 [tradeno] FROM [outp] where kind = 1 AND [tradeno] < ? ORDER BY [tradeno] DESC");
    EXPECT_EQ(neighbourKey(Dialect::SqlServer, "ou]tp", "tradeno", false, "", false),
              "SELECT TOP 1 [tradeno] FROM [ou]]tp] WHERE [tradeno] > ? ORDER BY [tradeno] ASC");
    EXPECT_EQ(neighbourKey(Dialect::PostgreSql, "outp", "tradeno", false, "", false),
              "SELECT \"tradeno\" FROM \"outp\" WHERE \"tradeno\" > ? ORDER BY \"tradeno\" ASC LIMIT 1");
    // For Oracle the names are put in capitals before they are quoted, since a quoted name is
    // matched by case and Oracle stores unquoted ones in capitals.
    EXPECT_EQ(
        neighbourKey(Dialect::Oracle, "outp", "tradeno", true, "", false),
        "SELECT \"TRADENO\" FROM \"OUTP\" WHERE \"TRADENO\" < ? ORDER BY \"TRADENO\" DESC FETCH FIRST 1 ROWS ONLY");
    // The last flag asks for an aggregate in place of an ordered, limited row. MIN over the
    // greater keys is the same neighbour, but where there is none it gives one row holding null.
    EXPECT_EQ(neighbourKey(Dialect::Oracle, "outp", "tradeno", false, where, true),
              "SELECT MIN(\"TRADENO\") FROM \"OUTP\" where kind = 1 AND \"TRADENO\" > ?");
    EXPECT_EQ(heldTransaction(Dialect::Oracle), "SELECT DBMS_TRANSACTION.LOCAL_TRANSACTION_ID FROM DUAL");
    EXPECT_EQ(savepoint(Dialect::SqlServer, 2), "SAVE TRANSACTION s2");
    EXPECT_EQ(rollbackToSavepoint(Dialect::PostgreSql, 1), "ROLLBACK TO SAVEPOINT s1");
    const QString select = "SELECT [a] FROM [t] ORDER BY [a]";
    // TOP has to follow SELECT, while the other dialects append their limit after ORDER BY. A
    // count of 0 is written out like any other.
    EXPECT_EQ(firstRows(Dialect::SqlServer, select, 3), "SELECT TOP 3 [a] FROM [t] ORDER BY [a]");
    EXPECT_EQ(firstRows(Dialect::Oracle, select, 1), select + " FETCH FIRST 1 ROWS ONLY");
    EXPECT_EQ(firstRows(Dialect::PostgreSql, select, 0), select + " LIMIT 0");
}

TEST(ServerBrowse, ListsEachServerOnceAndNamesTheLocalOne) {
    QStringList names;
    // The names come from the braces after SERVER. (LOCAL) turns into the machine's own name, the
    // blank entry is dropped, and srv1 counts as SRV1 again.
    addBrowsedServers(names, "SERVER:Server={(LOCAL),SRV1, ,srv1};UID:Login ID=?", "PC7");
    // Adds to the list of the call before, so PC7 is already known and SRV2 alone is new.
    addBrowsedServers(names, "SERVER:Server={PC7,SRV2}", "PC7");
    addBrowsedServers(names, "no list here", "PC7");
    EXPECT_THAT(names, ElementsAre("PC7", "SRV1", "SRV2"));
}

TEST(ServerBrowse, WithoutADriverThatBrowsesTheListIsOneEmptyName) {
    // One name that no driver is registered under, one driver that refuses to browse.
    EXPECT_THAT(browseServers({"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}, "PC7"),
                ElementsAre(""));
}

/// The servers that the tests' browsing driver finds while this lives, under one of its names.
class Browsable {
public:
    // The variable's name is kept because the destructor needs it to take the answer back.
    Browsable(const QString& driver, const QByteArray& servers) : name_(test::browsingAnswer(driver)) {
        qputenv(name_.constData(), servers);
    }
    ~Browsable() { qunsetenv(name_.constData()); }

private:
    QByteArray name_;
};

TEST(ServerBrowse, EachDriverIsAskedOnAHandleOfItsOwn) {
    const QString one = "DRIVER={Browsing One};", two = "DRIVER={Browsing Two};";
    {
        const Browsable first("Browsing One", "(local),SRV1");
        const Browsable second("Browsing Two", "srv1,SRV2, ,Zed");
        EXPECT_THAT(browseServers({one, two}, "PC7"), ElementsAre("PC7", "SRV1", "SRV2", "Zed"));
        // The spelling kept is that of the driver asked first, here srv1. PC7 still leads,
        // although its driver was asked last.
        EXPECT_THAT(browseServers({two, one}, "PC7"), ElementsAre("PC7", "srv1", "SRV2", "Zed"));
        // A driver that refuses, or one that is not there, leaves the others' servers.
        EXPECT_THAT(browseServers({"DRIVER={SQL Server};", "DRIVER={Nowhere};", two}, "PC7"),
                    ElementsAre("srv1", "SRV2", "Zed"));
    }
    // The answers planted in the block above went with it, so the first driver has nothing to add
    // here.
    const Browsable onlySecond("Browsing Two", "SRV9");
    EXPECT_THAT(browseServers({one, two}, "PC7"), ElementsAre("SRV9"));
}

} // namespace
} // namespace pdvex
