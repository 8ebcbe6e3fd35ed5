/*
 * Runs ServerMode against a scratch PostgreSQL server, through a Session on a scratch folder. A
 * test logs in, gives the password, opens a connection with getcnt and stores the handle in
 * connectionId, which the statements then use. scratch.run looks at the server's tables from
 * outside that connection, so it shows what was really committed. Messages to the user are
 * collected in said, and the tests compare them as closely as the return codes. Later tests reach
 * the same procedures from site programs.
 */
#include "core/operation_log.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/site_programs.h"
#include "schema/goods.h"
#include "support/fake_desktop.h"
#include "support/scratch_server.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A run of the program that has opened a connection to the scratch server and made it the one in use.
struct ServerModeTest : testing::Test {
    // Switches the operation log on and then lets the test adjust the settings, so a test can
    // override that too. The settings must be saved before the session is built from the folder.
    ServerMode& start(const std::function<void(Settings&)>& set = [](Settings&) {}) {
        Settings settings = firstSettings();
        settings.setmark(Settings::kFirst, 104, 1, "1");
        set(settings);
        settings.save(site.path("sysinit.ovl"));
        session.emplace(site.folder(), desktop);
        ServerMode& server = session->server();
        server.prompts.say = [this](const QString& text) { said << text; };
        return server;
    }

    // getcnt only returns a handle; storing it in connectionId is what puts the connection to use.
    // The login and the password have to come first, as getcnt is given neither.
    ServerMode& connected(const std::function<void(Settings&)>& set = [](Settings&) {}) {
        ServerMode& server = start(set);
        session->logIn("pdvex", {});
        server.rememberPassword("secret");
        server.connectionId = server.getcnt(scratch.login().server, scratch.login().database);
        // An ASSERT cannot stand here, because it needs a function that returns void.
        EXPECT_GT(server.connectionId, 0);
        return server;
    }

    ScratchSite site;
    ScratchServer scratch;
    FakeDesktop desktop;
    // Declared after the site, the server and the desktop, so the session is destroyed before
    // them.
    std::optional<Session> session;
    QStringList said;
};

TEST_F(ServerModeTest, ConnectsAsTheUserOfTheLoginAndRunsStatementsWithTheirValues) {
    ServerMode& server = connected();
    ServerRows rows;
    // The apostrophe in the value must arrive as data: it is passed for the question mark and not
    // pasted into the statement.
    ASSERT_TRUE(server.sqlrun("SELECT current_user, ? || 'x'", {"a'b"}, &rows));
    EXPECT_EQ(rows.rows.front()[0]->text(), "pdvex");
    EXPECT_EQ(rows.rows.front()[1]->text(), "a'bx");
    EXPECT_TRUE(server.sqlrun("CREATE TABLE t (a int)"));
    EXPECT_THAT(said, IsEmpty());

    EXPECT_FALSE(server.sqlrun("SELECT * FROM nowhere"));
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入"));
    // The program goes on with the same connection.
    EXPECT_TRUE(server.sqlrun("INSERT INTO t VALUES (?)", {1}));
}

TEST_F(ServerModeTest, AServerThatCannotBeReachedOrAnUnknownUserGivesANegativeHandle) {
    ServerMode& server = start();
    session->logIn("nobody", {});
    // The handle is only compared, not stored, so no connection is in use at the end: current() is
    // null and sqlrun fails.
    EXPECT_LT(server.getcnt(scratch.login().server, scratch.login().database), 0);
    session->logIn("pdvex", {});
    EXPECT_LT(server.getcnt("/no-such-folder", scratch.login().database), 0);
    EXPECT_LT(server.connect({.driver = "NO SUCH DRIVER", .server = scratch.login().server}), 0);
    EXPECT_EQ(server.current(), nullptr);
    EXPECT_FALSE(server.sqlrun("SELECT 1"));
}

TEST_F(ServerModeTest, AWrongPasswordOpensNothingAndTheRightOneConnectsWithoutBeingWrittenAnywhere) {
    const ServerLogin login = scratch.passwordLogin();
    ServerMode& server = connected();
    const int inUse = server.connectionId;
    // Must exist before the failed attempt, since the checks at the end read the lines logged from
    // here on.
    const CapturedLog log;
    session->logIn(login.user, {});
    // The wrong password is the right one without its last character. As it is also a part of the
    // right one, a single search for it at the end finds either of them.
    server.rememberPassword(login.password.chopped(1));
    EXPECT_LT(server.getcnt(login.server, login.database), 0);
    EXPECT_THAT(said, IsEmpty()) << "the caller reports it";
    EXPECT_EQ(server.connectionId, inUse);
    ServerRows rows;
    ASSERT_TRUE(server.sqlrun("SELECT current_user", {}, &rows)) << "the connection in use still answers";
    EXPECT_EQ(rows.rows.front()[0]->text(), "pdvex");

    // The login takes the password as typed, with blanks around it.
    server.rememberPassword("  " + login.password + " ");
    server.connectionId = server.getcnt(login.server, login.database);
    ASSERT_GT(server.connectionId, 0);
    ASSERT_TRUE(server.sqlrun("SELECT current_user", {}, &rows));
    EXPECT_EQ(rows.rows.front()[0]->text(), login.user);

    const QString written = log.lines().join('\n');
    // Proves that the failed login did reach the log, so that not finding the password there means
    // something.
    ASSERT_TRUE(written.contains("password authentication failed")) << written.toStdString();
    EXPECT_FALSE(written.contains(login.password.chopped(1))) << written.toStdString();
    EXPECT_FALSE(anyFileHolds(site.folder(), login.password.chopped(1)));
}

TEST_F(ServerModeTest, TransactionSwitchesRetryAsTheSettingAllows) {
    ServerMode& server = start();
    // A handle that names no connection fails every attempt.
    EXPECT_EQ(server.sqlsettrans(99, 2), -1);
    // Twenty attempts are made with these settings. The first is silent, the next nineteen are
    // announced as 2 to 20, and the last message reports the failure.
    ASSERT_EQ(said.size(), 20);
    EXPECT_EQ(said[0], "C通道品質不良,請檢查通道<trans error>.....#    2");
    EXPECT_EQ(said[18], "C通道品質不良,請檢查通道<trans error>.....#   20");
    EXPECT_EQ(said[19], "W通道連結不成功(Set Trans. Error),請重存");

    session.reset();
    said.clear();
    // Position 81 holds the number of attempts. With 001 there is no second one, so only the final
    // message appears.
    start([](Settings& s) { s.setmark(Settings::kFirst, 81, 3, "001"); });
    EXPECT_EQ(session->server().sqlsetcomi(99), -1);
    EXPECT_THAT(said, ElementsAre("W存檔通道連結不成功(Set Commit. Error),請重存"));
}

TEST_F(ServerModeTest, ACommitOfATransactionThatTheServerEndedFailsAtOnce) {
    ServerMode& server = connected();
    scratch.run("CREATE TABLE t (a int)");
    // The backend's process number is fetched over the connection under test, so that scratch.run
    // can end exactly that backend later.
    ServerRows backend;
    server.sqlrun("SELECT pg_backend_pid()", {}, &backend);
    // Mode 2 starts manual commits and mode 1 goes back to automatic.
    ASSERT_EQ(server.sqlsettrans(server.connectionId, 2), 1);
    ASSERT_TRUE(server.sqlrun("INSERT INTO t VALUES (1)"));
    scratch.run("SELECT pg_terminate_backend(" + backend.rows.front()[0]->toString() + ")");
    EXPECT_EQ(server.sqlsetcomi(server.connectionId), -1);
    // The final message stands alone: a transaction that has gone with its connection cannot be
    // committed by trying again, so no retry is announced.
    EXPECT_THAT(said, ElementsAre("W存檔通道連結不成功(Set Commit. Error),請重存"));
    EXPECT_EQ(server.sqlsettrans(server.connectionId, 1), 1);
    EXPECT_THAT(scratch.run("SELECT a FROM t"), IsEmpty());

    said.clear();
    // The old handle is of no more use, so the same steps are repeated on a new connection, where
    // the row is stored.
    ASSERT_GT(server.connectionId = server.getcnt(scratch.login().server, scratch.login().database), 0);
    ASSERT_EQ(server.sqlsettrans(server.connectionId, 2), 1);
    ASSERT_TRUE(server.sqlrun("INSERT INTO t VALUES (2)"));
    EXPECT_EQ(server.sqlsetcomi(server.connectionId), 1);
    EXPECT_EQ(server.sqlsettrans(server.connectionId, 1), 1);
    EXPECT_THAT(scratch.run("SELECT a FROM t"), ElementsAre("2"));
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(ServerModeTest, SettingsStringsAreKeptInTheServersTable) {
    ServerMode& server = connected();
    QStringList columns;
    for (const QString& column : serverSettingsColumns())
        columns << column + " char(500)";
    scratch.run("CREATE TABLE sysinit (prgname varchar(20), " + columns.join(", ") + ")");

    // This is a copy; nothing changes in the session until it is passed to changeSettings.
    Settings settings = session->settings();
    settings.setVariable("_xsysmark3", QString("abc"));
    settings.setVariable("_xsysmark4", QString(30, 'x'));
    session->changeSettings(settings);
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmark3"), 1);
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmark4"), 1);
    // A name that savesqlmark does not accept gives -4, and the row checked below is unaffected.
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmarkz"), -4);
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmark1"), -4);
    // length ignores the blanks that pad a char column, while octet_length counts them, hence 3
    // and 500. The sysmark column was never saved and stays NULL.
    EXPECT_THAT(
        scratch.run("SELECT prgname, length(sysmark3), octet_length(sysmark4), sysmark IS NULL FROM sysinit"),
        ElementsAre("PDVEX|3|500|true"));

    // Other values are put in force so that a load can be told from no load: the missing row OTHER
    // gives -2 and leaves zzz, and PDVEX brings back abc.
    settings.setVariable("_xsysmark3", QString("zzz"));
    settings.setVariable("_xsysmark4", QString("changed"));
    session->changeSettings(settings);
    EXPECT_EQ(server.getsqlmark("OTHER"), -2);
    EXPECT_EQ(session->settings().getnmark('3', 1, 3), "zzz");
    EXPECT_EQ(server.getsqlmark("PDVEX"), 1);
    EXPECT_EQ(session->settings().getnmark('3', 1, 3), "abc");
    EXPECT_EQ(session->settings().getnmark('4', 1, 31), QString(30, 'x') + ' ');
    // A string that was never saved stays as it is in force.
    EXPECT_EQ(session->settings().getnmark('2', 1, 3), "000");

    scratch.run("DROP TABLE sysinit");
    // Without the table, both loading and saving give -1, and neither says anything to the user.
    EXPECT_EQ(server.getsqlmark("PDVEX"), -1);
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmark"), -1);
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(ServerModeTest, LookUpsAnswerTheTypedEmptyValueAndRetryWhenRefused) {
    // Position 101 limits the attempts of a lookup, here to three.
    ServerMode& server = connected([](Settings& s) { s.setmark(Settings::kFirst, 101, 3, "003"); });
    scratch.run(
        "CREATE TABLE goods (goodno varchar(20), kind varchar(2), goodname varchar(40), price numeric(14,4))");
    scratch.run("INSERT INTO goods VALUES ('G1', 'A', '螺絲', 12.5), ('G1', 'B', NULL, NULL)");

    EXPECT_EQ(server.getsqlname({Value("G1")}, "goods", {"goodno"}, "goodname", "goodname"), Value("螺絲"));
    EXPECT_EQ(server.getsqlname({Value("G1"), Value("A")}, "goods", {"goodno", "kind"}, "price", "price"),
              Value(Decimal::fromUnits(125, 1)));
    // This row exists but its price is NULL, which reads as 0, the same as no row at all. For a
    // text the empty value is a single blank.
    EXPECT_EQ(server.getsqlname({Value("G1"), Value("B")}, "goods", {"goodno", "kind"}, "price", "price"),
              Value(0));
    EXPECT_EQ(server.getsqlname({Value("G1"), Value("B"), Value("x")}, "goods",
                                {"goodno", "kind", "goodname"}, "goodname", "goodname"),
              Value(" "));
    EXPECT_EQ(server.getsqlname({Value("G9")}, "goods", {"goodno"}, "price", "price"), Value(0));
    // A key without a value finds nothing and is not treated as a failure, so no retry is
    // announced.
    EXPECT_EQ(server.getsqlname({std::nullopt}, "goods", {"goodno"}, "goodname", "goodname"), Value(" "));
    EXPECT_THAT(said, IsEmpty());

    EXPECT_EQ(server.getsqlname({Value("G1")}, "goods", {"goodno"}, "goodname", "spec"), Value(" "));
    EXPECT_EQ(server.getsqlname({Value("G1")}, "nowhere", {"goodno"}, "goodname", "goodname"), Value(" "));
    // The number in the notice tells the kind of failure, not the attempt: 1 for the field spec,
    // which goods lacks, and 3 for the statement refused over a missing table. Each is tried three
    // times.
    EXPECT_THAT(said,
                ElementsAre("C遠端存取中.........#1", "C遠端存取中.........#1", "C遠端存取中.........#1",
                            "C遠端存取中.........#3", "C遠端存取中.........#3", "C遠端存取中.........#3"));

    // With no limit, Tab stops the retries.
    said.clear();
    Settings settings = session->settings();
    settings.setmark(Settings::kFirst, 101, 3, "000");
    session->changeSettings(settings);
    int asked = 0;
    // Tab is reported on the fifth question, so exactly five notices have been shown by then.
    server.prompts.tabWaiting = [&] { return ++asked == 5; };
    EXPECT_EQ(server.getsqlname({Value("G1")}, "nowhere", {"goodno"}, "goodname", "goodname"), Value(" "));
    EXPECT_EQ(said.size(), 5);
}

TEST_F(ServerModeTest, LogRowsGoToTheServersTableWithTheirSuffix) {
    connected();
    const QString columns =
        "(datadate char(8), sysname char(20), tradeno char(20), starttime char(15), "
        "cmdname char(15), hostid char(20), osuser char(20), dbuser char(20), okmark char(15), "
        "rem text, transnote char(20))";
    scratch.run("CREATE TABLE syskvlog " + columns);
    // The suffix A;B makes a table name that is valid only in quotes, so the insert below works
    // only if the log quotes it too. The blanks around the suffix are dropped.
    scratch.run("CREATE TABLE \"syskvlog_A;B\" " + columns);
    // The last argument, SQL, sends the row to the server's table instead of the log file.
    session->log().insertlog("製造命令管理系統", "C001", "abortbtn", {}, {}, {}, "SQL");
    session->log().insertlog("x", "", "closebtn", "END", {}, " A;B ", "SQL");
    EXPECT_THAT(
        scratch.run(
            "SELECT datadate, trim(sysname), trim(tradeno), trim(cmdname), trim(dbuser) FROM syskvlog"),
        ElementsAre(desktop.now().toString("yyyyMMdd") + "|製造命令管理系統|C001|放棄|pdvex"));
    EXPECT_THAT(scratch.run("SELECT trim(sysname), trim(okmark), length(transnote) FROM \"syskvlog_A;B\""),
                ElementsAre("x|END|19"));
    EXPECT_THAT(said, IsEmpty());

    scratch.run("DROP TABLE syskvlog");
    session->log().insertlog("x", "", "closebtn", {}, {}, {}, "SQL");
    // The first message comes from the failed statement and the second from the log, which does
    // not throw.
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入", "WLOG通道無法建立"));
}

TEST_F(ServerModeTest, ARefusedWriteOfASettingsStringLeavesTheTableAsItWas) {
    ServerMode& server = connected();
    // Joining puts the type between the names, so the last column needs its own. The CHECK makes
    // the server refuse a value that begins with refused, for updates and inserts alike.
    scratch.run("CREATE TABLE sysinit (prgname varchar(20), " + serverSettingsColumns().join(" char(500), ") +
                " char(500), CHECK (sysmark3 NOT LIKE 'refused%'))");
    scratch.run("INSERT INTO sysinit (prgname, sysmark3) VALUES ('STORED', 'before')");
    Settings settings = session->settings();
    settings.setVariable("_xsysmark3", QString("refused"));
    session->changeSettings(settings);
    // STORED already has a row and is updated, while NEW has none and is inserted; the code tells
    // which of the two failed.
    EXPECT_EQ(server.savesqlmark("STORED", "sysmark3"), -2) << "the update was refused";
    EXPECT_EQ(server.savesqlmark("NEW", "sysmark3"), -3) << "the insert was refused";
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入", "W通道無法建立,請重新進入"));
    EXPECT_THAT(scratch.run("SELECT prgname, trim(sysmark3) FROM sysinit"), ElementsAre("STORED|before"));
}

TEST_F(ServerModeTest, AConnectionLostInMidStatementFailsEveryProcedureWithItsMessageAndStoresNothing) {
    ServerMode& server = connected([](Settings& s) { s.setmark(Settings::kFirst, 101, 3, "002"); });
    // All tables and the function are made from outside, so they are committed and outlast the
    // connection that is about to be lost.
    scratch.run("CREATE TABLE kind (code varchar(4))");
    scratch.run("CREATE TABLE sysinit (prgname varchar(20), " + serverSettingsColumns().join(" char(500), ") +
                " char(500))");
    scratch.run("INSERT INTO sysinit (prgname, sysmark3) VALUES ('PDVEX', 'stored')");
    scratch.run(
        "CREATE TABLE syskvlog (datadate char(8), sysname char(20), tradeno char(20), starttime char(15), "
        "cmdname char(15), hostid char(20), osuser char(20), dbuser char(20), okmark char(15), rem text, "
        "transnote char(20))");
    // The function ends the very backend that runs it, so the connection breaks while the
    // statement is still waiting for its answer.
    scratch.run(
        "CREATE FUNCTION end_it() RETURNS int AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
        "RETURN 1; END $$ LANGUAGE plpgsql");
    const int lost = server.connectionId;
    ASSERT_EQ(server.sqlsettrans(lost, 2), 1);
    // This row is not committed yet and must vanish with the connection.
    ASSERT_TRUE(server.sqlrun("INSERT INTO kind VALUES (?)", {"A1"}));
    EXPECT_FALSE(server.sqlrun("SELECT end_it()"));
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入"));

    // Each procedure on the lost connection fails as its own rules say, and the program goes on.
    said.clear();
    EXPECT_EQ(server.sqlsetcomi(lost), -1);
    EXPECT_THAT(said, ElementsAre("W存檔通道連結不成功(Set Commit. Error),請重存"));
    said.clear();
    EXPECT_FALSE(server.sqlrun("INSERT INTO kind VALUES (?)", {"B2"}));
    EXPECT_EQ(server.savesqlmark("PDVEX", "sysmark3"), -1);
    // Remembered to show that a failed load leaves the settings in force as they were.
    const QString before = session->settings().getnmark('3', 1, 6);
    EXPECT_EQ(server.getsqlmark("PDVEX"), -1);
    EXPECT_EQ(session->settings().getnmark('3', 1, 6), before);
    EXPECT_EQ(server.getsqlname({Value("A1")}, "kind", {"code"}, "code", "code"), Value(" "));
    session->log().insertlog("x", "", "closebtn", {}, {}, {}, "SQL");
    // The five messages come from sqlrun, from two attempts of getsqlname under the limit of 002,
    // and from insertlog, which gives two. savesqlmark and getsqlmark fail with their code alone.
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入", "C遠端存取中.........#3",
                                  "C遠端存取中.........#3", "W通道無法建立,請重新進入", "WLOG通道無法建立"));
    EXPECT_EQ(server.sqlsettrans(lost, 1), 1) << "back to automatic, with nothing left to take back";

    EXPECT_THAT(scratch.run("SELECT code FROM kind"), IsEmpty());
    EXPECT_THAT(scratch.run("SELECT count(*) FROM syskvlog"), ElementsAre("0"));
    EXPECT_THAT(scratch.run("SELECT trim(sysmark3) FROM sysinit"), ElementsAre("stored"));

    // A new connection works where the lost one left off.
    said.clear();
    server.connectionId = server.getcnt(scratch.login().server, scratch.login().database);
    EXPECT_TRUE(server.sqlrun("INSERT INTO kind VALUES (?)", {"C3"}));
    // The new connection commits by itself, so the row is visible from outside at once.
    EXPECT_THAT(scratch.run("SELECT code FROM kind"), ElementsAre("C3"));
    EXPECT_THAT(said, IsEmpty());
}

TEST(ServerText, MemoTrimJoinsTheLines) {
    // A line end is removed without putting a blank in its place: one and two run together, while
    // the blank already typed after two keeps three apart.
    EXPECT_EQ(getmemotrim("  one\r\ntwo \nthree  "), "onetwo three");
}

TEST_F(ServerModeTest, SiteProgramsOpenRunCommitAndReadThroughTheServersProcedures) {
    ServerMode& server = start();
    session->logIn("pdvex", {});
    server.rememberPassword("secret");
    // The program opens goods from the local store, so the G1 it reports comes from there and not
    // from the server.
    session->store().insert(Record(db::goods).set(db::goods.goodno, "G1"));
    scratch.run("CREATE TABLE kind (code varchar(4), qty numeric(8,2), made date)");
    scratch.run("CREATE TABLE sysinit (prgname varchar(10), " + serverSettingsColumns().join(" char(500), ") +
                " char(500))");
    // The program collects each result in seen and shows them in one box. Values for the question
    // marks may be given one by one or as an array. C3 is inserted after the commit, so the switch
    // back to mode 1 discards it.
    const QString program = QString(R"(
        _xconnectionid = getcnt('%1', '%2');
        const seen = [_xconnectionid > 0];
        seen.push(sqlsettrans(_xconnectionid, 2));
        sqlrun('INSERT INTO kind VALUES (?, ?, ?)', '', 'A1', 2.5, _xtoday);
        sqlrun('INSERT INTO kind VALUES (?, ?, ?)', '', ['B2', 3, _xtoday]);
        seen.push(sqlsetcomi(_xconnectionid));
        sqlrun('INSERT INTO kind VALUES (?, ?, ?)', '', 'C3', 4, _xtoday);
        seen.push(sqlsettrans(_xconnectionid, 1));
        openfile('goods');
        seen.push(sqlrun('SELECT code, qty, made FROM kind WHERE qty > ? ORDER BY code', 'csKind', 1));
        seen.push(goodno, csKind.count());
        for (csKind.first(); !csKind.eof(); csKind.next())
            seen.push(csKind.code + csKind.qty + (csKind.made == _xtoday));
        seen.push(sqlrun('SELECT * FROM nowhere', 'csKind'), csKind.count());
        seen.push(savesqlmark('PDVEX', 'sysmark3'), getsqlmark('PDVEX'), getsqlmark('OTHER'), getsqlname('A1', 'kind', 'code', 'qty', 'qty'));
        msgbox('S' + seen.join('|'));)")
                                .arg(scratch.login().server, scratch.login().database);
    site.write("prg/server.prg", program.toUtf8());
    QStringList boxes;
    runSiteProgram(*session, site.path("prg/server.prg"), {}, [&](const QString& text) {
        boxes << text;
        return 1;
    });
    // The texts are joined without separators: A1, 2.5 and true give A12.5true. The pair false and
    // 2 is the refused read, after which csKind still has its two rows.
    EXPECT_THAT(boxes, ElementsAre("Strue|1|1|1|true|G1|2|A12.5true|B23true|false|2|1|1|-2|2.5"))
        << "the third row was rolled back with the switch to automatic; the refused read kept the cursor";
    EXPECT_THAT(said, ElementsAre("W通道無法建立,請重新進入"));
    EXPECT_THAT(scratch.run("SELECT code FROM kind ORDER BY code"), ElementsAre("A1", "B2"));
    EXPECT_THAT(scratch.run("SELECT prgname FROM sysinit"), ElementsAre("PDVEX"));
    EXPECT_GT(server.connectionId, 0) << "the program's connection stays in use";
}

TEST_F(ServerModeTest, ASiteProgramKeepsAndLoadsTheSettingsStringsThatItHolds) {
    connected();
    scratch.run("CREATE TABLE sysinit (prgname varchar(10), " + serverSettingsColumns().join(" char(500), ") +
                " char(500))");
    // Only sysmark2 has a value in this row; the other settings columns are NULL.
    scratch.run("INSERT INTO sysinit (prgname, sysmark2) VALUES ('OTHER', 'stored')");
    site.write("prg/marks.prg", R"(
        _xsysmark3 = 'changed';
        const seen = [savesqlmark('PDVEX', 'sysmark3'), getsqlmark('OTHER')];
        seen.push(_xsysmark2.substring(0, 6), getnmark('2', 1, 6), _xsysmark3);
        msgbox('S' + seen.join('|'));)");
    QStringList boxes;
    runSiteProgram(*session, site.path("prg/marks.prg"), {}, [&](const QString& text) {
        boxes << text;
        return 1;
    });
    EXPECT_THAT(boxes, ElementsAre("S1|1|stored|stored|changed")) << "a column never saved leaves the string";
    EXPECT_THAT(scratch.run("SELECT trim(sysmark3) FROM sysinit WHERE prgname = 'PDVEX'"),
                ElementsAre("changed"));
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(ServerModeTest, TheServerListIsOneEmptyNameWhenNoDriverBrowses) {
    start();
    QStringList shown;
    int cleared = 0;
    // This call gets its own prompts, so its notice lands in shown; the site program further down
    // uses the session's and lands in said.
    const QStringList names = sqlServersList(
        {.say = [&](const QString& text) { shown << text; }, .clearNotice = [&] { ++cleared; }});
    EXPECT_THAT(names, ElementsAre(""));
    EXPECT_THAT(shown, ElementsAre("C 尋找可用的 SQL 伺服器 ... 請稍待"));
    EXPECT_EQ(cleared, 1);

    site.write("prg/list.prg",
               "const names = ['x', 'y']; msgbox('S' + GetSQLServersList(names) + names.length + names[0]);");
    QStringList boxes;
    runSiteProgram(*session, site.path("prg/list.prg"), {}, [&](const QString& text) {
        boxes << text;
        return 1;
    });
    EXPECT_THAT(boxes, ElementsAre("Strue1"));
    EXPECT_THAT(said, ElementsAre("C 尋找可用的 SQL 伺服器 ... 請稍待"));
}

} // namespace
} // namespace pdvex::test
