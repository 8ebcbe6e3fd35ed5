/*
 * Runs backup, structure update, repacking and the erasing of linked databases against a scratch
 * site and checks which rows survive. The fixture fills every table with three rows and keeps
 * their text form in original; a test then typically damages, moves or locks the data, runs an
 * operation and reads everything() again. Rows are compared in stored order, so a lost, changed or
 * reordered row fails. Refused operations must throw and leave the rows as they were. The engine
 * under test can be database files or a server, and a few steps depend on which it is.
 */
#include "admin/maintenance/data_folder.h"
#include "admin/maintenance/folder_copy.h"
#include "admin/maintenance/link.h"
#include "admin/maintenance/rebuild.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/store/maintenance.h"
#include "schema/databases.h"
#include "schema/goods.h"
#include "schema/help.h"
#include "schema/orders.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QDir>
#include <QThread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pdvex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Picks values that are awkward to carry over: wide numbers are negative, row 1 has a null date,
// memos hold a line break and quotes, longer texts start with a space. For a number of width 10
// with two decimals, n = 2 gives -246 units, or -2.46; the date for n = 2 is 2 March 2024.
Value sample(const Field& field, int n) {
    switch (field.kind()) {
    case Value::Kind::Number:
        return Decimal::fromUnits(field.width() > 8 ? -123 * n : n, field.decimals());
    case Value::Kind::Date:
        return n == 1 ? QDate() : QDate(2024, 2, 29).addDays(n);
    case Value::Kind::Logical:
        return n % 2 == 1;
    case Value::Kind::Text:
        break;
    }
    return (field.type() == Field::Type::Memo ? "第一行\n'二'"
            : field.width() > 3               ? " 螺"
                                              : "") +
           QString::number(n);
}

/// Three rows with every field filled, stored against the order of their keys.
void fill(Store& store, const Databases& databases = catalogue()) {
    Transaction transaction(store);
    for (const Database* database : databases) {
        for (const Table* table : database->tables) {
            RowSet rows(table->shape());
            for (const int n : {3, 1, 2}) {
                Record& row = rows.append();
                for (const Field& field : table->fields())
                    row.set(field, sample(field, n));
            }
            store.insert(*table, rows);
        }
    }
    transaction.commit();
}

/// Every row of every table, in stored order.
QStringList everything(Store& store) {
    QStringList all;
    for (const Database* database : catalogue()) {
        for (const Table* table : database->tables) {
            for (const Record& row : store.select(from(*table))) {
                QString line = table->tableName();
                for (const Field& field : table->fields())
                    line += '|' + row.value(field).toString();
                all << line;
            }
        }
    }
    return all;
}

void backUp(Session& session, const QString& target) {
    FolderCopy copy(session, target);
    copy.addFolder(dataFolder(session));
    copy.commit();
}

// Subfolders are listed too, so a leftover work folder shows up. A folder that does not exist
// gives an empty list.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

class MaintenanceTest : public testing::Test {
protected:
    MaintenanceTest() {
        restart();
        fill(store());
        original = everything(store());
    }

    // If opening fails, session stays empty, which is what the retry loop after a killed rebuild
    // tests for.
    void restart() {
        session.reset();
        session.emplace(site.folder(), desktop);
    }
    Store& store() { return session->store(); }

    // Changes values in one table and removes all rows of another, so a restore has to bring back
    // both.
    void damage() {
        Maintenance(store()).run("UPDATE goods SET goodname = '壞'");
        store().removeAll(db::manucmd);
    }

    void link(int position, const QString& folder) {
        Settings settings = session->settings();
        settings.setmark(Settings::kFirst, position, 1, "1");
        // The two folder names lie side by side in one record: the first starts at 1 and takes 30
        // places, so the second starts at 31.
        settings.setmark('4', position == 290 ? 1 : 31, 30, folder);
        session->saveSettings(settings);
    }

    // Members are destroyed in reverse order, so the session closes before the desktop and the
    // folder it was opened with go away.
    ScratchSite site;
    FakeDesktop desktop;
    std::optional<Session> session;
    QStringList original;
};

TEST_F(MaintenanceTest, ABackupRestoresEveryRowInItsOrder) {
    site.write("data/notes.txt", "kept");
    site.write("bak/stale.txt", "gone");
    // Only files directly in the target are replaced: stale.txt goes, while this subfolder stays
    // although it holds a database file.
    site.write("bak/older/pd.dbc", "a subfolder stays");
    backUp(*session, site.path("bak"));
    damage();
    // A missing table has to be created again, not just refilled.
    Maintenance(store()).run("DROP TABLE bom");

    updateStructure(*session, R"(..\BAK\)");

    EXPECT_EQ(original.size(), 3 * 65);
    EXPECT_EQ(everything(store()), original);
    EXPECT_THAT(entriesOf(site.path("bak")),
                ElementsAre("ck.dbc", "cr.dbc", "ga.dbc", "notes.txt", "older", "pd.dbc", "st.dbc"));
}

TEST_F(MaintenanceTest, AnOlderStructureIsReloadedByFieldName) {
    db::_index(store());
    fill(store(), {&db::olderPdDatabase()});
    // A column the current structure does not know must not stop the reload.
    Maintenance(store()).run("ALTER TABLE manucmd ADD COLUMN dropped TEXT");

    updateStructure(*session, "bak\\");

    QStringList orders;
    for (const Record& order : store().select(from(db::manucmd)))
        orders << order[db::manucmd.tradeno] + '|' + order.value(db::manucmd.imaxno).toString();
    // The older structure has no imaxno, so it comes out as 0, while the rows keep their stored
    // order 3, 1, 2.
    EXPECT_THAT(orders, ElementsAre(" 螺3|0", " 螺1|0", " 螺2|0"));
    EXPECT_EQ(store().tableNames("pd").size(), 40);
    EXPECT_EQ(store().count(db::goods), 3);
}

TEST_F(MaintenanceTest, TheStructureUpdateShowsEveryStepOfEachCreationProgram) {
    QStringList lines;
    updateStructure(*session, "NEW", {.waitLine = [&](const QString& line) { lines << line; }});

    QStringList firstTables;
    // indexOf() gives -1 when nothing is left, and the added 1 turns that into 0, which ends the
    // loop. Otherwise at is the line after the match, both the one to collect and the place to
    // search on from.
    for (qsizetype at = 0; (at = lines.indexOf("Creating database...", at) + 1) > 0;)
        firstTables << lines.value(at);
    EXPECT_THAT(firstTables,
                ElementsAre("Creating table PHMST...", "Creating table CTM...", "Creating table ACCOUNT...",
                            "Creating table DEPT...", "Creating table CR_PUBMSG..."));
    EXPECT_EQ(lines.count("Finished."), 5);
    // Its own two lines, then each program's first and last, tables and views.
    EXPECT_EQ(lines.count(), 2 + 5 * 2 + (40 + 19 + 3 + 2 + 1) + (47 + 21 + 2 + 4 + 1));
}

TEST_F(MaintenanceTest, AFirmMovesFromFilesToThisEngineAndBack) {
    // This site always uses database files, whatever engine the fixture runs on, so the move
    // crosses engines when the two differ.
    const ScratchSite files(Engine::Sqlite);
    Session there(files.folder(), desktop);
    fill(there.store());
    backUp(there, files.path("bak"));
    updateStructure(*session, "NEW");
    updateStructure(there, "NEW");
    // Both sides must be empty before the move, or rows left from the fill could pass for moved
    // ones.
    ASSERT_THAT(everything(store()), IsEmpty());

    updateStructure(*session, files.path("bak"));
    backUp(*session, files.path("smp"));
    updateStructure(there, "SMP\\");

    EXPECT_EQ(everything(store()), original);
    EXPECT_EQ(everything(there.store()), original);
}

TEST_F(MaintenanceTest, AnUnfitSourceChangesNothing) {
    site.write("empty/readme.txt", "");
    site.write("hollow/pd.dbc", "");
    site.write("broken/pd.dbc", QByteArray(5000, 'x'));
    const auto withOneName = [&](const QString& folder, const QString& name) {
        QDir().mkpath(site.path(folder));
        // The store closes when the lambda returns, so the file is complete before an update reads
        // it.
        Store old(StoreLocation::inFolder(site.path(folder), {"st"}));
        Maintenance(old).run("CREATE TABLE goods AS SELECT " + name + " AS goodname");
    };
    // 200 zero bytes become 400 hex digits, too long for goodname.
    withOneName("wide", "hex(zeroblob(200))");
    withOneName("number", "CAST(7 AS INTEGER)");
    QFile::link(site.path("data"), site.path("alias"));

    const std::pair<const char*, const char*> cases[] = {
        {"", "請輸入"},         {"new", "不存在"},
        {"SMP\\", "不存在"},    {"..\\empty", "沒有"},
        {"..\\hollow", "沒有"}, {".\\", "本系統的資料目錄"},
        {"..\\broken", "損毀"}, {"..\\wide", "寬度"},
        {"..\\number", "型態"}, {"..\\alias", "本系統的資料目錄"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { updateStructure(*session, each.first); },
                    ThrowsMessage<Error>(HasSubstr(each.second)));
        EXPECT_EQ(everything(store()), original) << each.first;
    }
    EXPECT_THAT(entriesOf(site.path("bak")), IsEmpty());
}

TEST_F(MaintenanceTest, EveryRunNeedsTheSystemToItself) {
    {
        const Session other(site.folder(), desktop);
        for (const char* unread : {"st", "ck", "ga"}) // which a workstation opens when it first reads them
            EXPECT_FALSE(store().tryExclusive(unread)) << unread;
        EXPECT_THROW(updateStructure(*session, "NEW"), DatabaseInUse);
        EXPECT_THROW(packAndReindex(*session, {.zap = true}), DatabaseInUse);
    }
    EXPECT_EQ(everything(store()), original);

    QThread::msleep(100); // a server sees a workstation leave a moment later
    // The lock must hold while tables are being rebuilt, so a workstation that tries to open at
    // goods is turned away.
    packAndReindex(*session, {.atTable = [&](const Table& table) {
        if (&table == &db::goods) {
            EXPECT_THROW(Session(site.folder(), desktop), Error);
        }
    }});
    EXPECT_EQ(everything(Session(site.folder(), desktop).store()), original);
}

TEST_F(MaintenanceTest, ZapSparesTheHelpTextsAndTheLinkedDatabases) {
    link(290, "erp");
    std::vector<int> progress;

    packAndReindex(*session, {.zap = true}, {.progress = [&](int percent) { progress.push_back(percent); }});

    EXPECT_EQ(store().count(db::helpkv), 3);
    // The help table and the 19 + 2 + 3 tables of the linked databases keep three rows each, 75 in
    // all.
    EXPECT_EQ(everything(store()).size(), 3 * (1 + 19 + 2 + 3));
    ASSERT_EQ(progress.size(), 41U);
    // The percentage counts all 65 tables: 40 of them make 61.5, reported as 61. The 24 linked
    // tables are passed over without a report, so the next value is already 100.
    EXPECT_EQ(progress[39], 61);
    EXPECT_EQ(progress[40], 100);
}

TEST_F(MaintenanceTest, AKilledRebuildLeavesAllTheOldRowsOrAllTheNew) {
    backUp(*session, site.path("smp"));
    damage();
    const QStringList current = everything(store());

    // After so many reports, and so many microseconds more. The 68th is the last before the commit.
    const struct {
        const char* source;
        int reports;
        int delay;
    } kills[] = {{"BAK\\", 2, 20'000}, {"BAK\\", 3, 5'000}, {"SMP\\", 30, 1}, {"SMP\\", 68, 1'000}};
    for (const auto& kill : kills) {
        // Closed before fork(), so that the child does not inherit an open store.
        session.reset();
        QThread::msleep(100);
        const pid_t child = fork();
        if (child == 0) {
            // The counter is shared because the update gets two copies of this callback, and
            // reports through either must count together. It reaches zero once, so the alarm is
            // set once.
            const auto count = [&, left = std::make_shared<int>(kill.reports)](auto) {
                if (--*left == 0)
                    ualarm(kill.delay, 0);
            };
            try {
                Session doomed(site.folder(), desktop);
                updateStructure(doomed, kill.source, {count, count});
                // Should the update finish before the alarm goes off, the child waits here for it.
                // SIGALRM ends the process without running destructors, as a crash would.
                sleep(5);
            } catch (const Error&) {
            }
            // Leaves without returning into the test runner or destroying the objects copied from
            // the parent. The parent sees an exit instead of a signal and fails.
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << kill.reports;

        for (int tries = 0; !session; ++tries) {
            try {
                restart();
            } catch (const StoreError&) {
                ASSERT_LT(tries, 100); // until the server has noticed the death
                QThread::msleep(50);
            }
        }
        const QStringList found = everything(store());
        // Only the last kill may fall on either side of the commit; after the earlier ones the
        // damaged rows must still be there. SMP holds the backup taken before the damage, hence
        // original.
        EXPECT_TRUE(found == current || (kill.reports == 68 && found == original)) << kill.reports;
    }
}

TEST_F(MaintenanceTest, TheOldBackupStaysUntilTheNewOneIsComplete) {
    backUp(*session, site.path("bak"));
    const QByteArray before = site.read("bak/st.dbc");
    damage();
    // A file that is no database makes the copy fail part way.
    site.write("data/zz.dbc", QByteArray(5000, 'x'));

    EXPECT_THROW(backUp(*session, site.path("bak")), StoreError);
    EXPECT_EQ(site.read("bak/st.dbc"), before);
    // The five databases and nothing else: the failed copy leaves no work folder behind.
    EXPECT_EQ(entriesOf(site.path("bak")).size(), 5);

    // Killed between two files of the swap.
    site.write("bak/copy.done/st.dbc", before);
    site.write("bak/st.dbc", "");
    updateStructure(*session, "../bak");
    EXPECT_EQ(everything(store()), original);
}

TEST_F(MaintenanceTest, ABackupNeverLandsOnLivingFiles) {
    site.write("erp/st.dbc", "");
    link(290, "erp");
    // Targets are compared as resolved folders, so bak/../data is still the data folder. The
    // linked erp is refused as well, since it holds a database in use.
    for (const char* target : {".", "data", "bak/../data", "erp"})
        EXPECT_THROW(backUp(*session, site.path(target)), Refusal) << target;
    EXPECT_THROW(FolderCopy(*session, site.path("rpt")).addFolder(site.path("rpt")), Refusal);
}

TEST_F(MaintenanceTest, LinkingErasesOnlyWhatAnotherFolderHolds) {
    site.write("empty/readme.txt", "");
    site.write("served/server.conf", "host=/nowhere dbname=other");
    for (const char* folder : {"", "DATA\\", "missing", "empty", "served"}) {
        link(290, folder);
        EXPECT_THROW(eraseLinkedDatabases(*session), Error) << folder;
    }
    // The last link of the loop is still saved, so a new session meets it on opening, while the
    // one already open goes on reading its own rows.
    EXPECT_THROW(Session(site.folder(), desktop), Error) << "the linked folder names another server";
    EXPECT_EQ(everything(store()), original);

    link(290, "erp");
    if (engine == Engine::Sqlite) {
        // The folder is linked already but holds no database yet, so the backup may still go
        // there.
        backUp(*session, site.path("erp"));
        const Session other(site.folder(), desktop);
        EXPECT_THROW(eraseLinkedDatabases(*session), DatabaseInUse);
    } else {
        // The same server under a slightly different connection text: the linked data is this
        // data, so erasing it would lose the only rows.
        site.write("erp/server.conf", site.server().toUtf8() + " application_name=erp");
    }
    eraseLinkedDatabases(*session);

    if (engine == Engine::Sqlite) {
        EXPECT_THAT(QDir(site.path("data")).entryList({"*.dbc"}), ElementsAre("cr.dbc", "pd.dbc"));
    }
    // With files, st, ck and ga are now read from erp, and the rows must come out the same.
    restart();
    EXPECT_EQ(everything(store()), original);
}

TEST_F(MaintenanceTest, ATypedStatementIsOneStatement) {
    // A semicolon inside quotes does not split the statement, and one at the end is allowed.
    EXPECT_THAT(Maintenance(store()).run("SELECT count(*), 'a;b' FROM goods; "),
                ElementsAre(ElementsAre("3", "a;b")));
    for (const char* sql : {"SELECT 1; DELETE FROM goods", "copy goods to program 'true'", "DELETE goods"})
        EXPECT_THROW(Maintenance(store()).run(sql), StoreError) << sql;
    EXPECT_EQ(everything(store()), original);
}

} // namespace
} // namespace pdvex::test
