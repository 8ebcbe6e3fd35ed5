/*
 * Drives the operation log through a Session on a scratch folder with a fake desktop. The setting
 * at position 104 decides whether the log is created and written. The tests cover the content of a
 * row, damaged and older files, and the move of an overgrown log into a CSV archive. A second
 * Store on the same file plays another user or adds rows in bulk.
 */
#include "core/operation_log.h"
#include "core/session.h"
#include "core/settings.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QDir>

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using testing::ElementsAre;

struct OperationLogTest : testing::Test {
    // The settings must be on disk before the session is built from the folder. A second call
    // destroys the earlier session first, so a log reference from an earlier call must not be used
    // after it.
    OperationLog& start(const char* setting = "1") {
        Settings settings = firstSettings();
        settings.setmark(Settings::kFirst, 104, 1, setting);
        settings.save(site.path("sysinit.ovl"));
        return session.emplace(site.folder(), desktop).log();
    }

    Store openLog() { return Store({.files = {{"syskvlog", site.path("syskvlog.dbf")}}}); }

    void addRows(int count) {
        Store store = openLog();
        const auto table = store.describe("syskvlog", "syskvlog");
        RowSet rows(table->shape());
        while (rows.size() < count)
            rows.append().set(table->field("sysname"), "製令").set(table->field("rem"), "remark");
        store.insert(*table, rows);
    }

    // Keeps the first letter of each message: C for the notice, Y for the question asked while the
    // log is in use. The answer true gives up, false tries again.
    void archive(const std::function<bool()>& giveUp = [] { return true; }) {
        session->log().archiveIfOvergrown({[&](const QString& text) { boxes += text[0]; },
                                           [&](const QString& text) {
                                               boxes += text[0];
                                               return giveUp();
                                           }});
    }

    ScratchSite site;
    FakeDesktop desktop;
    std::optional<Session> session;
    QString boxes; ///< their letters
};

TEST_F(OperationLogTest, ARowSaysWhoDidWhatAndOutlivesTheWorkThatFailed) {
    OperationLog& log = start();
    session->logIn("AMY", {});
    {
        // This transaction is never committed and so is rolled back, yet the log row written
        // inside it must stay.
        const Transaction undone(session->store());
        log.insertlog("x製造命令管理系統製造命令", "C00001", " abortBtn ", "END");
    }
    log.insertlog("", "", "closebtn");

    const RowSet rows = log.rows();
    ASSERT_EQ(rows.size(), 2);
    QStringList cells;
    for (const Field& field : rows.fields())
        cells << rows[0].value(field).toString();
    // The first text is cut to fit 20 columns, with two for each Chinese character: x and nine
    // characters take 19, and a tenth would not fit. The command name is matched without regard to
    // case or blanks around it.
    EXPECT_THAT(cells, ElementsAre("113.01.05", "x製造命令管理系統製", "C00001", "09:30:00", "放棄",
                                   "office-1", "clerk", "AMY", "END", "", "20240105/" + session->runId()));
    EXPECT_EQ(rows[1].at(rows.shape().find("cmdname")), "closebtn");
}

TEST_F(OperationLogTest, OnlyAOneCreatesItAndOnlyAZeroStopsIt) {
    start(" ").insertlog("a", "", "");
    EXPECT_FALSE(QFile::exists(site.path("syskvlog.dbf")));
    // Starting with 1 creates the file before any row is written. The 0 then suppresses b, and the
    // blank setting writes c because the file now exists.
    start("1");
    start("0").insertlog("b", "", "");
    start(" ").insertlog("c", "", "");
    EXPECT_EQ(session->log().rows().size(), 1);
}

TEST_F(OperationLogTest, ADamagedLogStopsNothing) {
    // Neither logging nor archiving may throw on this unreadable file, or change a byte of it.
    site.write("syskvlog.dbf", QByteArray(4096, 'x'));
    start().insertlog("a", "", "");
    archive();
    EXPECT_EQ(site.read("syskvlog.dbf"), QByteArray(4096, 'x'));
}

TEST_F(OperationLogTest, AnOlderLayoutIsBroughtUpToDateWithItsRows) {
    // This layout has a single column; the next start must add the others and keep the row.
    struct Older : Table {
        Older() : Table("syskvlog", "syskvlog") {}
        Text sysname{this, "sysname", 20};
    } older;
    openLog().create({"syskvlog", {&older}});
    openLog().insert(Record(older).set(older.sysname, "舊"));

    start().insertlog("新", "", "");

    const RowSet rows = session->log().rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][older.sysname], "舊");
}

TEST_F(OperationLogTest, AnOvergrownLogMovesIntoAnArchiveOfItsOwn) {
    OperationLog& log = start();
    // Exactly 10,000 rows are still within the limit; the one added below starts the move.
    addRows(10'000);
    archive();
    EXPECT_EQ(boxes, "");

    addRows(1);
    // The archive is named after the day and the hour. As this name is taken, the new file gets _2
    // and the earlier one keeps its content.
    site.write("upd/kvlog20240105_09.csv", "earlier");
    archive();

    EXPECT_EQ(boxes, "C");
    EXPECT_EQ(log.rows().size(), 0);
    EXPECT_EQ(site.read("upd/kvlog20240105_09.csv"), "earlier");
    const QByteArray csv = site.read("upd/kvlog20240105_09_2.csv");
    // That is one heading line and 10,001 rows. The memo column is left out, so neither its name
    // nor its text, remark, may appear.
    EXPECT_EQ(csv.count('\n'), 10'002);
    EXPECT_EQ(csv.count("製令"), 10'001);
    EXPECT_FALSE(csv.contains("rem"));
}

TEST_F(OperationLogTest, TheRowsStayWhenTheArchiveCannotBeWritten) {
    OperationLog& log = start();
    addRows(10'001);
    // Without the folder the CSV cannot be created, and the failure must come before any row is
    // removed from the log.
    QDir(site.path("upd")).removeRecursively();

    EXPECT_THROW(archive(), Error);
    EXPECT_EQ(log.rows().size(), 10'001);
}

TEST_F(OperationLogTest, ALogInUseIsWaitedForOrLeftToTheNextStart) {
    OperationLog& log = start();
    addRows(10'001);
    // Held by pointer so that the second archive can close this Store in the middle of its wait.
    std::unique_ptr<Store> other(new Store(openLog()));

    archive();
    EXPECT_EQ(boxes, "CY");
    EXPECT_EQ(log.rows().size(), 10'001);

    // Closing the other Store while the question is up and answering false lets the next attempt
    // succeed.
    archive([&] {
        other.reset();
        return false;
    });
    EXPECT_EQ(boxes, "CYCY");
    EXPECT_EQ(log.rows().size(), 0);
}

} // namespace
} // namespace pdvex::test
