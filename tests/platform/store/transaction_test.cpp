/*
 * Checks what a store keeps when writes fail, wait, collide or are cut off, and what it says when
 * it cannot open. Most tests write through the fixture's store inside a Transaction, disturb it
 * with a second store, thread or process, and then count rows from outside. A Transaction that
 * ends without commit() takes its writes back. Some tests depend on the engine and skip or branch
 * on it, and the last ones build their own site or server setting instead of using the fixture.
 */
#include "sample_databases.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace pdvex::sample {
namespace {

using Transactions = StoreTest;

// The inner transaction takes the failure on itself. Its end undoes "undone" together with the
// refused insert, so the outer one is still able to write "kept" and commit.
TEST_F(Transactions, LaterWritesCanBeTriedAfterOneFailed) {
    store.insert(Record(group).set(group.title, "taken"));
    Transaction whole(store);
    {
        // The braces around this matter: the attempt has to end, and so roll back, before the
        // outer transaction writes again.
        const Transaction attempt(store);
        addSlips({"undone"});
        EXPECT_THAT([&] { store.insert(Record(group).set(group.title, "taken")); }, failsNaming("group"));
    }
    addSlips({"kept"});
    whole.commit();
    EXPECT_EQ(column(from(slip), slip.slipno), "kept");
}

TEST_F(Transactions, AFailedStatementIsNeverCommittedAsSuccess) {
    {
        Transaction whole(store);
        addSlips({"S1"});
        // Two groups with a blank title collide on the unique tag, so the second insert fails
        // without an inner transaction to contain it. From then on the whole transaction is
        // spoilt: commit() throws, and the slip written before the failure goes too.
        store.insert(Record(group));
        EXPECT_THROW(store.insert(Record(group)), StoreError);
        EXPECT_THROW(whole.commit(), StoreError);
    }
    EXPECT_EQ(store.count(slip) + store.count(group), 0);
}

// Both writers read the quantity and store it plus one. Had the second read before the first
// committed, it would also have read 0 and stored 1; the expected 2 shows that its transaction
// waits before it reads.
TEST_F(Transactions, WritersTakeTurnsAndHearOfTheWait) {
    store.insert(Record(item));
    std::atomic<bool> waited = false;
    const auto addOne = [](Store& on) {
        const Record row = *on.first(from(item));
        on.update(row, Record(row).add(item.quantity, 1));
    };

    // Opened before the thread starts, so that the other writer is sure to find the database
    // taken.
    Transaction mine(store);
    std::jthread other([&] {
        Store theirs(location());
        theirs.onWait([&](bool) { waited = true; });
        Transaction turn(theirs);
        addOne(theirs);
        turn.commit();
    });
    // Holds this transaction open until the other store has reported its wait; without the loop,
    // mine could commit before the thread even began, and nothing would have been tested.
    while (!waited)
        QThread::msleep(10);
    addOne(store);
    mine.commit();
    // The other commit has to be over before the quantity is read.
    other.join();
    EXPECT_EQ(column(from(item), item.quantity), "2");
}

TEST_F(Transactions, ExclusiveUseFailsAtOnceWhileAnotherProgramRuns) {
    // Optional, so that the second program can be ended and started again inside the test.
    std::optional<Store> other(std::in_place, location());
    EXPECT_FALSE(store.tryExclusive("st"));
    EXPECT_FALSE(other->tryExclusive("st")) << "a failed try keeps the shared use";
    other.reset();

    // Allows up to 500 tries 10 ms apart, about five seconds, before the test gives up.
    for (int tries = 0; !store.tryExclusive("st"); ++tries) { // a server notes the end a moment later
        ASSERT_LT(tries, 500);
        QThread::msleep(10);
    }
    // While the use is exclusive, even opening a store there fails. The throwing emplace leaves
    // the optional empty, so the same call can be repeated after share().
    EXPECT_THAT([&] { other.emplace(location()); }, failsNaming("st"));
    store.share("st");
    EXPECT_NO_THROW(other.emplace(location()));
}

TEST_F(Transactions, ADatabaseOpenedWhenUsedIsHeldFromTheStartAndRefusedOnlyWhereItIsNamed) {
    if (test::engine != test::Engine::Sqlite)
        GTEST_SKIP() << "a server's connection reaches every database from the start";
    StoreLocation later = location();
    // The second file is that of "st", following the order of names in location().
    later.files[1].openWhenUsed = true;
    QStringList opened;
    bool refuse = true;
    Store program(later);
    program.onOpen([&](const QString& database) {
        opened << database;
        // Thrown from inside the hook, the error refuses the opening and reaches whoever asked for
        // the table.
        if (refuse)
            throw StoreError("not ours");
    });
    EXPECT_FALSE(store.tryExclusive("st")) << "maintenance sees the program before it reads the database";
    EXPECT_TRUE(opened.isEmpty());
    store.insert(Record(item).set(item.code, "A"));

    EXPECT_THAT([&] { program.count(item); }, failsNaming("not ours"));
    {
        // Beginning a transaction tries the unopened database but does not fail on the refusal.
        // The error appears when the refused table is used, and the slip in the other database
        // still commits.
        Transaction other(program); // the engine attaches no file inside one, so it tries before
        program.insert(Record(slip).set(slip.slipno, "S1"));
        EXPECT_THAT([&] { program.count(item); }, failsNaming("not ours"));
        other.commit();
    }
    EXPECT_EQ(column(from(slip), slip.slipno), "S1");
    refuse = false;
    EXPECT_EQ(program.count(item), 1) << "a refused opening is tried again at the next use";
    EXPECT_EQ(program.tableNames("st"), QStringList({"case", "group"}));
    // One call for the first count, one for the transaction with the count inside it, and one for
    // the count that succeeds. The later tableNames() finds the database open and adds none.
    EXPECT_EQ(opened, QStringList({"st", "st", "st"}));

    Store writer(later);
    // The first use of "st" by this store falls inside a transaction, which works because the
    // transaction opened it at its start.
    Transaction both(writer);
    const Record row = *writer.first(from(item));
    writer.update(row, Record(row).add(item.quantity, 1));
    both.commit();
    EXPECT_EQ(column(from(item), item.quantity), "1");
}

// Each write to slip is paired with one to item in the same transaction, so unequal counts would
// reveal half a transaction.
TEST_F(Transactions, AKilledProcessLeavesAllOrNothing) {
    // The first dies between its two writes, the others ever later in or after their commit.
    const auto saveUntilKilled = [&](int microseconds) {
        Store mine(location());
        // Has no end of its own: the child runs until the signal. Round 0 commits undisturbed,
        // which guarantees the parent at least one new slip, and round 1 is the one aimed at.
        for (int round = 0;; ++round) {
            Transaction transaction(mine);
            mine.insert(Record(slip).set(slip.rem, QString(3000, u'x')));
            if (round == 1 && microseconds == 0)
                std::raise(SIGKILL);
            mine.insert(Record(item));
            if (round == 1) {
                // The timer runs beside the writes, so with a longer delay the signal may arrive
                // during the commit or in a later round. It is started in round 1 alone, giving
                // one signal for each child.
                std::thread([=] {
                    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
                    std::raise(SIGKILL);
                }).detach();
            }
            transaction.commit();
        }
    };
    // Twenty children, with delays from 0 to 950 microseconds. EXPECT_EXIT runs each in a process
    // of its own, so the test and its store survive.
    for (int microseconds = 0; microseconds < 1000; microseconds += 50) {
        const qint64 before = store.count(slip);
        EXPECT_EXIT(saveUntilKilled(microseconds), testing::KilledBySignal(SIGKILL), "");
        // Keeps both counts within one transaction, so that they describe the same state.
        const Transaction settled(store);
        EXPECT_GT(store.count(slip), before);
        EXPECT_EQ(store.count(slip), store.count(item));
    }
}

TEST_F(Transactions, AFullDiskOrALostConnectionChangesNothing) {
    // The fault strikes after both inserts and before the commit, when there is something to lose.
    const auto save = [&](const std::function<void()>& fault) {
        Transaction transaction(store);
        store.insert(Record(item));
        store.insert(Record(slip).set(slip.rem, QString(500'000, u'x')));
        fault();
        transaction.commit();
    };
    if (test::engine == test::Engine::Sqlite) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers the soft limit and keeps the hard one, because an unprivileged process could not
        // raise the hard limit again. The memo of 500,000 characters cannot fit into a file
        // limited to 100,000 bytes.
        const rlimit small{100'000, usual.rlim_max};
        // Without this, exceeding the limit would kill the process by signal; ignored, the write
        // returns an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_THAT([&] { save([&] { setrlimit(RLIMIT_FSIZE, &small); }); },
                    failsNaming(QDir::toNativeSeparators(site.path("data")) + " 存取失敗:磁碟"));
        // The limit holds for the whole process, so it must be lifted before the last save can
        // succeed.
        setrlimit(RLIMIT_FSIZE, &usual);
    } else {
        // Ends the other connections to this database, the store's among them, and spares the one
        // that runs the statement. It waits up to 5000 ms for each to be gone, so that the commit
        // meets a dead connection.
        const QString cut = "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                            "WHERE datname = current_database() AND pid <> pg_backend_pid()";
        // The server is named by its host alone, for the rest of the setting may hold a password.
        const QString host = qEnvironmentVariable("PDVEX_TEST_SERVER").section("host=", 1).section(' ', 0, 0);
        EXPECT_THAT([&] { save([&] { site.runTool("pd", cut); }); },
                    failsNaming("資料庫伺服器 " + host + " 存取失敗:與資料庫伺服器的連線中斷"));
    }
    EXPECT_EQ(store.count(slip) + store.count(item), 0);
    // The same store saves again without being reopened, so neither fault leaves it unusable.
    save([] {});
    EXPECT_EQ(store.count(slip) + store.count(item), 2);
}

TEST_F(Transactions, ASnapshotIsAnSqliteFileWithTheRowsInOrder) {
    addSlips({"B", "A"});
    store.insert(
        Record(slip).set(slip.datadate, QDate(2024, 1, 5)).set(slip.amount, 0.1_d).set(slip.closed, true));
    // The snapshot has to replace a file that is not even a database, and the file list below
    // shows that it leaves no helper file beside it.
    site.write("bak/pd.dbc", "an older copy");
    store.snapshot(pd, site.path("bak"));

    EXPECT_EQ(QDir(site.path("bak")).entryList(QDir::Files), QStringList{"pd.dbc"});
    Store copy(StoreLocation::inFolder(site.path("bak"), {"pd"}));
    EXPECT_TRUE(std::ranges::equal(copy.select(from(slip)), store.select(from(slip))));
    // Finding the tag's index in the query plan shows that the copy carries indexes as well as
    // rows.
    EXPECT_TRUE(copy.explain(from(slip.slipn)).contains("slip_slipn"));
    // Here a file stands where the path needs a folder, so the folder cannot be made.
    EXPECT_THAT([&] { store.snapshot(pd, site.path("bak/pd.dbc/x")); }, failsNaming("bak"));
}

TEST_F(Transactions, ASnapshotCopiesATableThatASiteMadeWithoutTheHiddenId) {
    // Made by a tool and not through the store, so no Table declares it. The copy is therefore
    // read through the shape that describe() finds.
    site.runTool("pd", "CREATE TABLE recipes (name VARCHAR(10))");
    site.runTool("pd", "INSERT INTO recipes VALUES ('soup')");
    store.snapshot(pd, site.path("bak"));
    Store copy(StoreLocation::inFolder(site.path("bak"), {"pd"}));
    const std::unique_ptr<Table> recipes = copy.describe("pd", "recipes");
    ASSERT_TRUE(recipes);
    const RowSet rows = copy.select(from(*recipes));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(rows.shape().find("name")).toString(), "soup");
}

TEST(Opening, SaysWhatIsWrongAndLeavesTheFileAlone) {
    // Uses its own site, fixed to one engine, because the fixture would have created both
    // databases before the test could spoil them.
    const test::ScratchSite site(test::Engine::Sqlite);
    const auto open = [&] { Store(site.location({"pd", "st"})).createIfMissing(st); };
    const QByteArray junk(4096, 'x');
    for (const QString file : {"data/pd.dbc", "data/st.dbc"}) {
        site.write(file, junk);
        EXPECT_THAT(open, failsNaming(file));
        EXPECT_EQ(site.read(file), junk);
        // The spoilt file must go, or the next round would fail on the first file again and not on
        // its own.
        QFile::remove(site.path(file));
    }
    site.runTool("st", "CREATE TABLE recipes (name)");
    EXPECT_THAT(open, failsNaming("st.dbc"));
    // The foreign st.dbc is still in the folder, yet the error now names the server, so this
    // setting goes before the files.
    site.write("data/server.conf", "postgresql://clerk@127.0.0.1:1/firm");
    EXPECT_THAT(open, failsNaming("127.0.0.1"));
}

TEST(Opening, APasswordThatLibpqPassesOverIsToldWhereItGoesAndWhy) {
    if (test::engine != test::Engine::Postgres)
        GTEST_SKIP() << "files need no password";
    const QString role = qEnvironmentVariable("PDVEX_TEST_SERVER_ROLE");
    const QString password = qEnvironmentVariable("PDVEX_TEST_SERVER_PASSWORD");
    const QString host = qEnvironmentVariable("PDVEX_TEST_SERVER").section("host=", 1).section(' ', 0, 0);
    // Names no password, which leaves libpq to look for one in its password file.
    const QString server = QString("host=%1 dbname=postgres user=%2").arg(host, role);
    const QTemporaryDir home;
    const QString file = QDir(home.path()).filePath("pgpass");
    // Points libpq to a file in a temporary folder, so the user's own password file is not
    // involved.
    qputenv("PGPASSFILE", file.toUtf8());
    // Opening for writing empties the file, so each call replaces the former line and its
    // permissions. The fields are host, port, database, user and password, with * matching any
    // value.
    const auto give = [&](const QString& user, QFileDevice::Permissions mode) {
        QFile lines(file);
        ASSERT_TRUE(lines.open(QIODevice::WriteOnly));
        lines.write(QString("%1:*:*:%2:%3\n").arg(host, user, password).toUtf8());
        lines.close();
        ASSERT_TRUE(lines.setPermissions(mode));
    };
    const auto open = [&] { Store({.server = server}); };
    // The port is 5432, the default of libpq, because the server string gives none.
    const QString line = host + ":5432:postgres:" + role + ":密碼";

    EXPECT_THAT(open, failsNaming("fe_sendauth: no password supplied\n資料庫伺服器要求密碼,但找不到密碼檔 " +
                                  file + "。密碼應放在這台工作站使用者的 libpq 密碼檔 " + file + ",一行如 " +
                                  line + ",且只有擁有者可以讀取(chmod 600 " + file + ")"));
    // The line itself is right here, but libpq ignores a password file that group or others can
    // access, so the permissions alone are to blame.
    give(role,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_THAT(open,
                failsNaming("密碼檔 " + file + " 其他使用者也能存取,libpq 因此不予採用:請以 chmod 600 " +
                            file + " 設為只有擁有者可以讀寫。"));
    // Now the permissions are right and the user differs, which leaves the missing line as the
    // cause.
    give("someone", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_THAT(open, failsNaming("密碼檔 " + file + " 中沒有這個連線的一行,請加上一行如 " + line + "。"));
    give(role, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_NO_THROW(open());
    qunsetenv("PGPASSFILE");
}

} // namespace
} // namespace pdvex::sample
