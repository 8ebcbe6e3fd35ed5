/*
 * Tests the queries behind the navigation buttons and the saves that write to a server's tables,
 * against a scratch PostgreSQL database. KeyQueries finds the least, greatest, previous and next
 * key, either on the server or in the local store, and walk() puts the four answers in one string.
 * ServerViews writes through a connection of its own, which a Transaction makes the session's
 * current one while it saves. The session's settings, connection number, company code and data
 * groups are shared state, and the tests change them between questions.
 */
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "framework/query_modes.h"
#include "platform/store/record.h"
#include "platform/store/store.h"
#include "support/fake_desktop.h"
#include "support/scratch_server.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

/// A stored document table with a data group, for the local query mode.
struct GroupedDocs : Table {
    GroupedDocs() : Table("pd", "grouped") {}
    Text tradeno{this, "tradeno", 10};
    Text dtgno{this, "dtgno", 10};
};

struct QueryModesTest : testing::Test {
    // Each test or derived fixture calls this before it uses session, which is empty until then.
    // The set function can alter the settings before they are written to the file.
    void start(const std::function<void(Settings&)>& set = [](Settings&) {}) {
        Settings settings = firstSettings();
        set(settings);
        // Saved before the session is built on this folder, so the file is already there for it.
        settings.save(site.path("sysinit.ovl"));
        session.emplace(site.folder(), desktop);
        session->logIn("pdvex", {});
        session->server().rememberPassword("secret");
        ServerMode& server = session->server();
        server.connectionId = server.getcnt(scratch.login().server, scratch.login().database);
        // A1 and A4 belong to company T1 and are of kind 1. A2 differs only in company and A3 only
        // in kind, so the keys that drop out show which filter was at work.
        scratch.run("CREATE TABLE outp (tradeno varchar(10), titleno varchar(4), kind int)");
        scratch.run(
            "INSERT INTO outp VALUES ('A1', 'T1', 1), ('A2', 'T2', 1), ('A3', 'T1', 2), ('A4', 'T1', 1)");
    }

    /// Keys as each button would go, from a start, and the extremes: "A1 A4 | <A3 >A2".
    QString walk(const KeyQueries& keys, const QString& from) {
        // A dash means that no key was found, an exclamation mark that the question could not be
        // answered.
        const auto show = [](const KeyQueries::Answer& answer) {
            return answer.outcome == KeyQueries::Outcome::Found  ? answer.key
                   : answer.outcome == KeyQueries::Outcome::None ? QString("-")
                                                                 : QString("!");
        };
        // The flag true asks for the greatest key, or for the one before; false asks for the
        // least, or for the one after. From A2, with no filter, this gives "A1 A4 <A1 >A3".
        return show(keys.extreme(false)) + ' ' + show(keys.extreme(true)) + " <" +
               show(keys.neighbour(from, true)) + " >" + show(keys.neighbour(from, false));
    }

    ScratchSite site;
    ScratchServer scratch;
    FakeDesktop desktop;
    // Declared last and so destroyed first, while the site, the server and the desktop it was
    // built with still exist.
    std::optional<Session> session;
};

TEST_F(QueryModesTest, TheServerModeFindsKeysUnderTheScreensClauseAndTheCompanyFilter) {
    start();
    const KeyQueries all(*session, KeyQueries::OnServer{.table = "outp"});
    EXPECT_EQ(walk(all, "A2"), "A1 A4 <A1 >A3");
    EXPECT_EQ(walk(all, "A1"), "A1 A4 <- >A2");
    // The clause brings its own word "where".
    const KeyQueries ofKind(*session, KeyQueries::OnServer{.table = "outp", .where = "where kind = 1"});
    EXPECT_EQ(walk(ofKind, "A2"), "A1 A4 <A1 >A4");
    // Taken as one string, the key sorts just after A2, so A2 comes before it and A4 after it.
    EXPECT_EQ(walk(ofKind, "A2' OR 'x'='x"), "A1 A4 <A2 >A4") << "the key is bound";

    Settings settings = session->settings();
    settings.cpymk = 1;
    session->changeSettings(settings);
    session->server().companyCode = "T1";
    // A2 belongs to T2 and is filtered out itself, yet its neighbours are still found: the
    // starting key need not pass the filter.
    EXPECT_EQ(walk(ofKind, "A2"), "A1 A4 <A1 >A4");
    // Here the company filter shows: from A1 the next key is A3, where it was A2 before.
    EXPECT_EQ(walk(all, "A1"), "A1 A4 <- >A3");
    // The Oracle kind asks for the maximum and minimum, under the company filter as well.
    settings.setmark(Settings::kFirst, 21, 1, "2");
    session->changeSettings(settings);
    EXPECT_EQ(walk(all, "A1"), "A1 A4 <- >A3");
    EXPECT_EQ(walk(all, "A4"), "A1 A4 <A3 >-");
    session->server().companyCode = "T2";
    // Only A2 belongs to T2, so it is both extremes as well as the next key after A1.
    EXPECT_EQ(walk(all, "A1"), "A2 A2 <- >A2");
}

TEST_F(QueryModesTest, AServerThatCannotBeAskedIsToldApartFromAnEmptyTable) {
    start();
    // A missing table makes all four questions fail, while the emptied table below answers each
    // with no key.
    EXPECT_EQ(walk(KeyQueries(*session, KeyQueries::OnServer{.table = "nowhere"}), "A1"), "! ! <! >!");
    scratch.run("DELETE FROM outp");
    EXPECT_EQ(walk(KeyQueries(*session, KeyQueries::OnServer{.table = "outp"}), "A1"), "- - <- >-");
    // Connection number 0 stands for no connection.
    session->server().connectionId = 0;
    EXPECT_EQ(walk(KeyQueries(*session, KeyQueries::OnServer{.table = "outp"}), "A1"), "! ! <! >!");
}

TEST_F(QueryModesTest, TheLocalQueryModeKeepsToTheDataGroups) {
    start();
    const GroupedDocs docs;
    session->store().create(Database{"pd", {&docs}});
    RowSet rows(docs.shape());
    for (const auto& [key, group] :
         {std::pair{"B1", "G1"}, {"B2", "G2"}, {"B3", ""}, {"B4", "G3"}, {"B5", "G2"}})
        rows.append().set(docs.tradeno, key).set(docs.dtgno, group);
    session->store().insert(docs, rows);

    const KeyQueries keys(*session,
                          KeyQueries::Local{.table = &docs, .key = &docs.tradeno, .dataGroup = &docs.dtgno});
    EXPECT_EQ(walk(keys, "B3"), "B1 B5 <B2 >B4");
    ServerMode& server = session->server();
    // The keys object was built before this change, so it must read the user's groups at each
    // question.
    server.dataGroupMark = 1;
    server.dataGroupList = "G1,G3";
    EXPECT_EQ(walk(keys, "B3"), "B1 B4 <B1 >B4");
    // B3 has a blank group and is still found beside G1 and G3; B2 and B5 of G2 are passed over.
    EXPECT_EQ(walk(keys, "B1"), "B1 B4 <- >B3");
    const KeyQueries below(*session, KeyQueries::Local{.table = &docs,
                                                       .key = &docs.tradeno,
                                                       .where = docs.tradeno < Value("B4"),
                                                       .dataGroup = &docs.dtgno});
    // The screen's clause and the groups apply together: B4 is cut off by the clause and B2 by its
    // group, which leaves B1 and B3.
    EXPECT_EQ(walk(below, "B3"), "B1 B3 <B1 >-");
}

} // namespace
} // namespace pdvex::test

namespace pdvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The columns of the server's tables that the saves below write.
struct Keys : Table {
    explicit Keys(const char* name) : Table("server", name) {}
    Text tradeno{this, "tradeno", 10};
};

struct ServerViewsTest : QueryModesTest {
    void SetUp() override {
        start();
        // Messages are collected in said, so a test can check their exact text and number.
        session->server().prompts.say = [this](const QString& text) { said << text; };
        scratch.run("CREATE TABLE outpi (tradeno varchar(10), line_no int)");
        ServerMode& server = session->server();
        const int shared = server.connectionId;
        // A second connection is current only while views is built; the shared number is then put
        // back, so tests can see a save switch over and return.
        server.connectionId = server.getcnt(scratch.login().server, scratch.login().database);
        views.emplace(*session, RemoteView{});
        server.connectionId = shared;
    }
    void insert(const Keys& table, const QString& key) {
        Record row(table);
        row.set(table.tradeno, key);
        views->insert(row);
    }
    QStringList stored() {
        // UNION ALL keeps equal keys, so N1 written to both tables shows twice. The read goes
        // through scratch, not the views' connection, and so sees only what has been committed.
        return scratch.run("SELECT tradeno FROM outp UNION ALL SELECT tradeno FROM outpi ORDER BY 1");
    }
    ServerConnection& connection() { return *session->server().connection(views->connectionId()); }

    const Keys outp{"outp"}, outpi{"outpi"}, nowhere{"nowhere"};
    std::optional<ServerViews> views;
    QStringList said;
};

TEST_F(ServerViewsTest, WriteInOneTransactionOnTheViewsConnection) {
    const int shared = session->server().connectionId;
    {
        Transaction transaction(*views);
        EXPECT_EQ(session->server().connectionId, views->connectionId()) << "in use while it saves";
        insert(outp, "N1");
        insert(outpi, "N1");
        transaction.commit();
    }
    // Checked after the scope has closed: the shared connection is current again and the views'
    // connection has left manual commit.
    EXPECT_EQ(session->server().connectionId, shared);
    EXPECT_FALSE(connection().isManual());
    EXPECT_THAT(stored(), ElementsAre("A1", "A2", "A3", "A4", "N1", "N1"));

    // A refused write takes back the one before it.
    {
        Transaction transaction(*views);
        insert(outp, "N2");
        // The insert into the missing table fails the whole transaction. The commit must then
        // throw as well, and N2, already written to outp, must not remain.
        EXPECT_THROW(insert(nowhere, "N2"), StoreError);
        EXPECT_THROW(transaction.commit(), NotCommitted);
    }
    EXPECT_THAT(stored(), ElementsAre("A1", "A2", "A3", "A4", "N1", "N1"));
    EXPECT_EQ(session->server().connectionId, shared);
    EXPECT_FALSE(connection().isManual());
}

TEST_F(ServerViewsTest, ACommitThatTheServerRefusesOrCannotHearStoresNothing) {
    // The server refuses the commit itself, as a check that waits for it does.
    scratch.run("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'no'; END $$ "
                "LANGUAGE plpgsql");
    // Being deferred, the trigger lets both inserts succeed and raises its error only at the
    // commit.
    scratch.run("CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON outpi DEFERRABLE INITIALLY DEFERRED "
                "FOR EACH ROW EXECUTE FUNCTION refuse()");
    {
        Transaction transaction(*views);
        insert(outp, "N1");
        insert(outpi, "N1");
        EXPECT_THROW(transaction.commit(), NotCommitted);
    }
    EXPECT_THAT(said, ElementsAre("W存檔通道連結不成功(Set Commit. Error),請重存"))
        << "no retry begins a new, empty transaction that commits";
    EXPECT_THAT(stored(), ElementsAre("A1", "A2", "A3", "A4"));
    // With the trigger gone, only the lost connection can make the next commit fail.
    scratch.run("DROP TRIGGER at_commit ON outpi");

    // The server ends the connection in the middle of the save.
    said.clear();
    ServerRows backend;
    // sqlrun uses the current connection, so the views' one is made current to learn the process
    // number of its own backend.
    session->server().connectionId = views->connectionId();
    session->server().sqlrun("SELECT pg_backend_pid()", {}, &backend);
    // With no shared connection set, the save must still find the views' one and put the 0 back at
    // the end.
    session->server().connectionId = 0;
    {
        Transaction transaction(*views);
        insert(outp, "N1");
        // Ended from outside after the insert, so the server discards the uncommitted N1 and the
        // commit has nobody to reach.
        scratch.run("SELECT pg_terminate_backend(" + backend.rows.front()[0]->toString() + ")");
        EXPECT_THROW(transaction.commit(), NotCommitted);
    }
    EXPECT_THAT(said, ElementsAre("W存檔通道連結不成功(Set Commit. Error),請重存"));
    EXPECT_THAT(stored(), ElementsAre("A1", "A2", "A3", "A4"));
    EXPECT_EQ(session->server().connectionId, 0);
}

} // namespace
} // namespace pdvex::test
