/*
 * Runs many copies of a workstation program at once against one scratch firm, then compares the
 * stored data with what each copy printed. SetUp() builds the firm and writes the list of codes
 * that the copies read, and start() launches them. Their output goes into told_ through collect(),
 * which finish() calls by itself and which a test must call after kill(). expectNothingLost() then
 * holds told_ against the tables, so it has to come after the collecting. The last test adds
 * workstations that take turns inside this program and work on a server, with a ledger as their
 * record.
 */
#include "core/session.h"
#include "core/settings.h"
#include "rounds.h"
#include "sample/firm.h"
#include "schema/deductions.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"
#include "server_crowd.h"
#include "support/balances.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <set>

namespace pdvex::test {
namespace {

using namespace db;

/// A kind of document that the workstations enter: its header's key and the keys of its lines.
struct Kind {
    Text key;
    // Each of these fields lies in a table of lines and holds the number of the document that the
    // line belongs to.
    std::vector<Text> lineKeys;
};

// Leads from the view name that a workstation prints to the tables behind it. expectNothingLost()
// looks names up with at(), which throws for one that is not listed, so a new kind that
// workstations save or change needs an entry here.
const std::map<QString, Kind>& kinds() {
    static const std::map<QString, Kind> all{
        {manucmd_v.name(), {manucmd.tradeno, {manucmdi.tradeno}}},
        {mop_v.name(), {mop.mopno, {mopitem.mopno}}},
        {finp_v.name(), {finp.inpno, {inpitem.inpno, inpitem2.inpno}}},
        {outwork_v.name(), {outwork.tradeno, {outworkp.tradeno, outworki.tradeno}}},
        {outmop_v.name(), {outmop.mopno, {outmopi.mopno, outmopp.mopno}}},
        {outinp_v.name(), {outinp.inpno, {outinpp.inpno, outinpi.inpno}}},
        {outsub_v.name(), {outsub.tradeno, {ositem.tradeno}}},
        {cashout_v.name(), {cashout.cashino, {cashotra.cashino, cashotrb.cashino}}}};
    return all;
}

/// Several workstations of one firm at once, each its own program working through the rules of the
/// screens, and what each of them was told.
class Workstations : public testing::Test {
protected:
    void SetUp() override {
        session_.emplace(site.folder(), desktop_);
        const sample::Catalogue catalogue = sample::makeFirm(*session_, 24);
        QByteArray listed;
        for (const auto& [kind, codes] : {std::pair("products", catalogue.products),
                                          {"parts", catalogue.parts},
                                          {"customers", catalogue.customers},
                                          {"subcontractors", catalogue.subcontractors},
                                          {"lines", catalogue.lines},
                                          {"steps", catalogue.steps},
                                          {"projects", catalogue.projects}})
            listed += (QStringList(kind) + codes).join('\t').toUtf8() + '\n';
        // One line a kind: its name, then its codes, parted by tabs, which is how the workstation
        // takes it apart. It must be written before the first start(), because a workstation reads
        // it once, as it begins.
        site.write("catalogue", listed);
        // The balances must agree before the crowd starts, or a difference found later could not
        // be laid to the workstations. A failure here keeps the test body from running.
        ASSERT_THAT(wrongBalances(store()), testing::IsEmpty());
    }

    // The reference belongs to the present session, so fetch it anew after reconnect().
    Store& store() { return session_->store(); }
    void reconnect() {
        session_.reset();
        session_.emplace(site.folder(), desktop_);
    }

    /// Starts a workstation, in the site's folder unless another is given, at its own work unless `mode`
    /// names other ("crowd", "settings"). On SQLite `fileLimit` bytes is as far as it can write into any
    /// file: the disk is full beyond.
    QProcess& start(int seed, int operations, qint64 fileLimit = 0, const QString& mode = {},
                    const QString& folder = {}) {
        // The list holds pointers, so the process stays where it is when the list grows. The
        // reference that is returned holds until collect() empties the list.
        auto& process = *running_.emplace_back(std::make_unique<QProcess>());
        process.setProgram(WORKSTATION);
        process.setArguments(
            {folder.isEmpty() ? site.folder() : folder, QString::number(seed), QString::number(operations)});
        if (!mode.isEmpty())
            process.setArguments(process.arguments() << mode);
        // The modifier runs in the child between fork and exec, so the limit binds the workstation
        // and not this program. Only calls that are allowed after a fork belong in it.
        if (fileLimit > 0) {
            process.setChildProcessModifier([fileLimit] {
                // By default this signal kills a process that writes past its limit. Ignored,
                // which lasts through exec, it lets the write fail with an error that the
                // workstation can report.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        process.start();
        EXPECT_TRUE(process.waitForStarted());
        return process;
    }

    /// Waits for every workstation to end by itself. One that hangs fails the test.
    void finish(int seconds) {
        // One clock serves all processes, so `seconds` is the time for the whole crowd. Each still
        // gets at least one second: with 120 seconds given and 119.5 used, the next process has
        // max(1000, 500) = 1000 ms.
        QElapsedTimer clock;
        clock.start();
        for (auto& process : running_) {
            // The state is asked first because waitForFinished() also returns false for a process
            // that has already ended, which would look like a hang.
            const bool ended = process->state() == QProcess::NotRunning ||
                               process->waitForFinished(int(qMax(1'000, seconds * 1'000 - clock.elapsed())));
            EXPECT_TRUE(ended) << "a workstation hangs";
            if (!ended)
                process->kill();
            process->waitForFinished();
            EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
            const QByteArray errors = process->readAllStandardError();
            // The workstation ends with a code other than 0 after printing its error, so each
            // failed process adds one entry. Tests that expect failures count on that.
            if (process->exitCode() != 0)
                failures_ << QString::fromUtf8(errors).trimmed();
            EXPECT_TRUE(process->exitCode() == 0 || expectFailures_) << errors.toStdString();
        }
        collect();
    }

    // Leaves the process in running_, so that collect() can still read what it printed. Follow
    // this with collect() and not finish(), which expects a normal exit.
    void kill(QProcess& process) {
        process.kill();
        process.waitForFinished();
    }

    /// Reads what the workstations were told, and forgets them.
    void collect() {
        for (auto& process : running_) {
            process->waitForFinished();
            for (const QByteArray& line : process->readAllStandardOutput().split('\n')) {
                const QStringList words = QString::fromUtf8(line).split(' ');
                // Only the first two blanks part the fields: "refused - a b c" gives "refused",
                // "-" and "a b c". The empty piece after the last line break has fewer than three
                // words and is dropped.
                if (words.size() >= 3)
                    told_.push_back({words[0], words[1], words.mid(2).join(' ')});
            }
        }
        running_.clear();
    }

    /// Every document that a workstation was told is saved is there, unless one set out to delete it;
    /// no number was given twice; every document has all its parts or none; every balance agrees with
    /// the documents.
    void expectNothingLost() {
        // Both are filled in a full pass before anything is looked up, because told_ holds one
        // workstation's output after another's and not the order of events. A delete may stand
        // before or after another workstation's save of the same document.
        std::map<QString, std::set<QString>> saved, deleted;
        int saves = 0;
        for (const auto& [what, kind, number] : told_) {
            if (what == "saved") {
                ++saves;
                // A number counts as given twice even if its first document was deleted in
                // between.
                EXPECT_TRUE(saved[kind].insert(number).second)
                    << "given twice: " << qPrintable(kind + ' ' + number);
            } else if (what == "deleting") { // a workstation killed after its commit was never told
                deleted[kind].insert(number);
            }
        }
        EXPECT_GT(saves, 0) << "nothing was saved at all";
        std::map<QString, int> counts;
        for (const Told& told : told_)
            ++counts[told.what];
        std::printf("told: %d saved, %d changed, %d deleted, %d refused; %d workstations failed\n",
                    counts["saved"], counts["changed"], counts["deleted"], counts["refused"],
                    int(failures_.size()));
        for (const auto& [what, kind, number] : told_) {
            // A document that somebody set out to delete is left out whether or not the delete was
            // done, since either outcome is allowed.
            if ((what == "saved" || what == "changed") && !deleted[kind].contains(number)) {
                EXPECT_TRUE(store().contains(kinds().at(kind).key, number))
                    << "lost: " << qPrintable(what + ' ' + kind + ' ' + number);
            }
        }
        for (const auto& [name, kind] : kinds()) {
            // Headers are gathered first, so that each line can then be matched with one. A line
            // whose number is not among them comes from a document stored or deleted by halves.
            std::set<QString> headers;
            for (const Record& row : store().select(from(*kind.key.table()).only({kind.key})))
                EXPECT_TRUE(headers.insert(row[kind.key]).second) << qPrintable(name) << " twice";
            for (const Text& lineKey : kind.lineKeys) {
                for (const Record& row : store().select(from(*lineKey.table()).only({lineKey})))
                    EXPECT_TRUE(headers.contains(row[lineKey]))
                        << "a line without its header: " << qPrintable(name);
            }
        }
        EXPECT_THAT(wrongBalances(store()), testing::IsEmpty());
    }

    // What the fields hold depends on the first: `kind` is a view name for documents, a cause for
    // refusals and a position for settings, and `detail` is then the number, the text or the
    // character.
    struct Told {
        QString what, kind, detail;
    };

    ScratchSite site;
    std::vector<Told> told_;
    QStringList failures_;
    // Set before finish() by a test whose workstations are meant to fail. It excuses an exit code
    // other than 0, but neither a crash nor a hang.
    bool expectFailures_ = false;

private:
    // Members are destroyed from the last to the first: the processes go first, then the session,
    // then the desktop that the session was given, and the site last.
    FakeDesktop desktop_;
    std::optional<Session> session_;
    std::vector<std::unique_ptr<QProcess>> running_;
};

TEST_F(Workstations, SixteenShareTheGoodsAndLoseNothing) {
    for (int seed = 1; seed <= 16; ++seed)
        start(seed, rounds(12));
    finish(rounds(120));
    expectNothingLost();
}

TEST_F(Workstations, SixteenInACrowdAreRefusedOnlyWhereTheyMeetOnOneValue) {
    for (int seed = 1; seed <= 16; ++seed)
        start(seed, rounds(12), 0, "crowd");
    finish(rounds(120));

    std::map<QString, int> refusals;
    for (const auto& [what, cause, detail] : told_) {
        if (what != "refused")
            continue;
        ++refusals[cause];
        // These two replace a value that others may be replacing too. Added lines, corrections of
        // own lines and postings must all get through, however crowded the document is.
        const bool meets = cause == "remark" || cause == "name";
        EXPECT_TRUE(meets) << "refused falsely: " << qPrintable(cause + ' ' + detail);
        if (meets) {
            EXPECT_TRUE(detail.contains("已被其他使用者修改")) << qPrintable(cause + ' ' + detail);
        }
    }
    QStringList counted;
    for (const QString cause : {"remark", "name", "line", "own-line", "post"})
        counted << QString("%1 %2").arg(cause).arg(refusals[cause]);
    std::printf("told: refused for %s\n", qPrintable(counted.join(", ")));

    // No document holds two lines of one serial.
    for (const auto& [owner, serial] : {std::pair<Field, Field>(manucmdi.tradeno, manucmdi.pkno),
                                        {outworkp.tradeno, outworkp.pkno},
                                        {outworki.tradeno, outworki.pkno},
                                        {outinpp.inpno, outinpp.pkno},
                                        {outinpi.inpno, outinpi.pkno}}) {
        std::set<std::pair<QString, int>> serials;
        for (const Record& line : store().select(from(*owner.table()).only({owner, serial}))) {
            const std::pair<QString, int> given{line.value(owner).text(),
                                                int(line.value(serial).number().toInt())};
            // Serials need to differ only within one document: 3 in two orders is fine, 3 twice in
            // one order is not. Serial 0 may repeat.
            EXPECT_TRUE(given.second == 0 || serials.insert(given).second)
                << qPrintable(owner.table()->tableName()) << " serial twice: " << qPrintable(given.first)
                << ' ' << given.second;
        }
    }
    expectNothingLost();
}

// Seeds 1 to 8 write positions 101 to 108, one each. Every workstation goes on from the settings
// it read at its start, so a save that put its whole copy back would undo the others' characters.
TEST_F(Workstations, EightSavingSettingsAtOnceKeepWhatEachOtherSaved) {
    // On the server each has a program folder of its own; in files they are copies in the firm's.
    std::vector<std::unique_ptr<ScratchSite>> folders;
    for (int seed = 1; seed <= 8; ++seed) {
        QString folder;
        if (engine == Engine::Postgres) {
            // The sites are kept in `folders` until the test ends, because the workstations run in
            // them. The copied server.conf leads them all to the firm's server.
            const auto& own = *folders.emplace_back(std::make_unique<ScratchSite>(Engine::Sqlite));
            own.write("data/server.conf", site.read("data/server.conf"));
            folder = own.folder();
        }
        start(seed, rounds(10), 0, "settings", folder);
    }
    finish(rounds(120));
    std::map<int, QString> last;
    for (const auto& [what, position, character] : told_) {
        // A later character replaces an earlier one. That leaves the final one, since a position
        // has a single writer whose lines come in order.
        if (what == "set")
            last[position.toInt()] = character;
    }
    ASSERT_EQ(last.size(), 8u);
    reconnect(); // which fetches the firm's settings on the server
    const Settings saved = Settings::load(site.path("sysinit.ovl"));
    for (const auto& [position, character] : last)
        EXPECT_EQ(saved.at({'9', position}), character) << "position " << position;
}

TEST_F(Workstations, KilledWhileSavingLeaveEachDocumentWholeOrAbsent) {
    sample::Dice dice(7);
    for (int round = 0; round < rounds(4); ++round) {
        std::vector<QProcess*> doomed;
        // Seeds differ between rounds too (0 to 2, then 100 to 102), so no round repeats another's
        // choices. The operations are many so that the kill falls in the middle of the work.
        for (int seed = 0; seed < 3; ++seed)
            doomed.push_back(&start(100 * round + seed, 10'000));
        for (QProcess* process : doomed) {
            // The pauses add up: the third workstation lives for at least 450 ms, the sum of three
            // shortest pauses, so kills strike at varied depths of work.
            QThread::msleep(dice.between(150, 900));
            kill(*process);
        }
        collect();
    }
    expectNothingLost();
}

TEST_F(Workstations, AFullDiskOrALostServerIsToldAndLosesNothing) {
    expectFailures_ = true;
    sample::Dice dice(11);
    for (int round = 0; round < rounds(3); ++round) {
        if (test::engine == Engine::Sqlite) {
            const qint64 size = QFileInfo(site.path("data/pd.dbc")).size();
            // The size is taken anew each round, as the round before may have made the file grow.
            // The limit leaves 4 to 64 KiB of room, so some saves can succeed before one fails.
            start(round + 50, 10'000, size + dice.between(4, 64) * 1024);
        } else {
            QProcess& process = start(round + 50, 10'000);
            // The first cut comes after 300 to 900 ms and further ones every 200 ms until the
            // process ends, so a cut that does not end it is followed by another.
            for (int wait = dice.between(300, 900); process.state() != QProcess::NotRunning; wait = 200) {
                process.waitForFinished(wait);
                site.runTool("pd", "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = current_database() AND pid <> pg_backend_pid()");
            }
        }
        finish(rounds(120));
    }
    reconnect(); // the server has cut this program off too
    std::printf("%s\n", qPrintable(failures_.join("\n")));
    // Each round runs one workstation, and each must fail. One that got through all its operations
    // would leave the count short.
    ASSERT_EQ(failures_.size(), size_t(rounds(3))) << failures_.join('\n').toStdString();
    // The message must name the real cause: the disk for files, the connection for the server.
    const char* const truth = test::engine == Engine::Sqlite ? "磁碟" : "連線";
    for (const QString& failure : failures_)
        EXPECT_TRUE(failure.contains(truth)) << failure.toStdString();
    expectNothingLost();
}

TEST_F(Workstations, EightOnTheServerBesideEightLocalLoseNothingAndRefuseOnlyWithACause) {
    using namespace server_crowd;
    ScratchServer server;
    makeServerHostTables(server, false);
    Ledger ledger;
    for (const QString number : {"D1", "D2", "D3"}) {
        server.run(QString("INSERT INTO outp (tradeno, note, qty) VALUES ('%1', '起', 1)").arg(number));
        // The ledger learns each starting value along with the server, so that the two agree
        // before the first turn.
        ledger.docs[number].header.known("起");
        for (const int line : {1, 2}) {
            const QString goods = QString("%1-G%2").arg(number).arg(line);
            server.run(QString("INSERT INTO outpi VALUES ('%1', %2, '%3')").arg(number).arg(line).arg(goods));
            ledger.docs[number].lines[goods].known(goods);
        }
    }
    for (const QString code : {"S1", "S2"}) {
        server.run(QString("INSERT INTO rooms VALUES ('%1', '倉')").arg(code));
        ledger.rooms[code].known("倉");
    }

    // These run as programs of their own, in the background, while the turns below are taken in
    // this one.
    for (int seed = 1; seed <= 8; ++seed)
        start(seed, rounds(12));
    int cuts = 0;
    {
        Connections connections;
        std::vector<std::unique_ptr<ServerWorkstation>> workstations;
        for (int number = 1; number <= 8; ++number)
            workstations.push_back(
                std::make_unique<ServerWorkstation>(number, site.folder(), server, connections, ledger));
        Cutter cutter(server, connections);
        sample::Dice dice(3);
        // One workstation acts at a time, picked by the dice, so their steps interleave in a
        // sequence that the fixed seed decides.
        for (int turn = 0; turn < rounds(400); ++turn)
            workstations[size_t(dice.between(0, 7))]->turn();
        // Read inside the block, because the cutter ends with it, before the workstations and the
        // connections that were declared earlier.
        cuts = cutter.cuts();
    }
    finish(rounds(120));
    expectNothingLost();

    QStringList counted;
    for (const auto& [what, count] : ledger.counts)
        counted << QString("%1 %2").arg(what).arg(count);
    std::printf("told: on the server %s; %d connections cut\n", qPrintable(counted.join(", ")), cuts);
    EXPECT_THAT(ledger.uncaused, testing::IsEmpty());
    EXPECT_THAT(ledger.overwritten, testing::IsEmpty()) << "lost updates";
    // Without these two, a run in which nothing was saved would pass the checks above.
    EXPECT_GT(ledger.counts["saved"], 0);
    EXPECT_GT(ledger.counts["saved the grid"], 0);
    expectAsTold(server, ledger);
}

} // namespace
} // namespace pdvex::test
