/*
 * Runs the generated orders of station steps against two kinds of world: a model in memory, and
 * real program folders that exchange through a Postgres scratch server. A folder station writes,
 * deletes and stamps files on disk, and switches between two SharedFiles objects to lose and
 * regain the server. All stations of a folder world read one simulated clock owned by that world,
 * which moves only when told to. The world must be reset before each order, because its folders
 * and database are reused. Each test gathers results in a Tally and turns its failures into test
 * failures at the end.
 */
#include "abuse/exchange_model.h"
#include "abuse/exchange_orders.h"
#include "abuse/rounds.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/site.h"
#include "platform/desktop/files.h"
#include "platform/store/store.h"
#include "schema/site_files.h"
#include "support/scratch_site.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pdvex::test {
namespace {

using namespace orders;

/// Gives a file or a folder the time that a workstation's clock would have stamped it with.
void stamp(const QString& path, qint64 at) {
    // Splits milliseconds into whole seconds and nanoseconds: 1500 becomes 1 s and 500'000'000 ns.
    // The pair below sets access and modification time alike.
    const timespec time{.tv_sec = at / 1000, .tv_nsec = (at % 1000) * 1'000'000};
    const timespec both[2] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0), 0) << path.toStdString();
}

SettingPlace placeOf(Item setting) {
    return setting == Setting ? Settings::kPictureFolderAt : Settings::pictureFileAt(0);
}

/// A workstation of its own: a program folder of its own, a connection of its own to the firm's database, and
/// its own clock.
class FolderStation final : public Station {
public:
    // The order matters: lost_ is built while the file names the missing socket, reached_ only
    // after the file is rewritten with the firm's own text. Both work on the same folder, so a
    // change made out of reach is there for the later exchange. The lambdas hold this, so a
    // station must stay where it was built.
    FolderStation(const QString& firm, qint64& now, qint64 ahead) : now_(now), ahead_(ahead) {
        const QString conf = folder_.filePath("data/server.conf");
        makeFolder(folder_.filePath("data"));
        // Out of reach: a socket that is not there.
        writeFile(conf, "host=/nonexistent-socket-folder dbname=none");
        lost_.emplace(folder_.path(), [this] { return localNow(); });
        writeFile(conf, firm.toUtf8());
        reached_.emplace(folder_.path(), [this] { return localNow(); });
        // The server's time is now_ without ahead_, so a station with an offset really disagrees
        // with it.
        reached_->useServerClock([this](Store&) { return now_; });
        store_.emplace(StoreLocation::inFolder(folder_.filePath("data"), {db::siteDatabase().name}));
        reached_->useStore(*store_);
    }

    /// As the firm was first, before it has exchanged anything.
    void furnish() {
        // Everything but data goes, bak included, so copies kept in an earlier order cannot
        // satisfy this one's checks. data stays because the open store and the connection file
        // live there.
        for (const QString& entry : QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != "data") {
                const QString path = folder_.filePath(entry);
                QFileInfo(path).isDir() ? void(QDir(path).removeRecursively()) : void(QFile::remove(path));
            }
        }
        Settings first = firstSettings();
        first.set(placeOf(Setting), valueOf(Setting, 0));
        first.set(placeOf(Neighbour), valueOf(Neighbour, 0));
        writeFile(path(kSettingsFile), first.bytes());
        makeFolder(path("rpt"));
        writeFile(path(kLayoutName), layoutOf(0));
        // The folder comes last, after its file was created: creating an entry sets the folder's
        // modification time from the real clock, which this stamp replaces with the simulated one.
        for (const QString& each : {path(kSettingsFile), path(kLayoutName), path("rpt")})
            stamp(each, localNow());
        reaches_ = true;
        told_.clear();
    }

    void changeLayout(const QByteArray& content) override {
        writeFile(path(kLayoutName), content);
        stamp(path(kLayoutName), localNow());
    }
    void deleteLayout() override {
        ASSERT_TRUE(QFile::remove(path(kLayoutName)));
        // With the file gone, its own time is gone too; the folder's modification time is what is
        // left on disk to date the deletion.
        stamp(path("rpt"), localNow());
    }
    void save(Item setting, const QString& value) override {
        const Settings asRead = Settings::load(path(kSettingsFile));
        Settings changed = asRead;
        changed.set(placeOf(setting), value);
        saveSettings(shared(), Paths(folder_.path()), asRead, changed, asRead);
        takeTold();
    }
    void exchange() override {
        try {
            shared().exchange();
        } catch (const StoreError&) {
            // out of reach: the next exchange tries again
        }
        // Runs after a caught failure as well, so boxes shown by a failed exchange are counted.
        takeTold();
    }
    void reach(bool reaches) override { reaches_ = reaches; }

    std::optional<QByteArray> layout() const override {
        if (!QFile::exists(path(kLayoutName)))
            return std::nullopt;
        return readFile(path(kLayoutName));
    }
    QString setting(Item setting) const override {
        // Order compares this text exactly with valueOf, so surrounding white space has to go,
        // here as in keptSettings and firmsSetting.
        return Settings::load(path(kSettingsFile)).at(placeOf(setting)).trimmed();
    }
    QList<QByteArray> keptLayouts() const override {
        QList<QByteArray> kept;
        // An overtaken folder may hold a layout, settings or both, so each is looked for before it
        // is read.
        for (const QString& folder : overtaken()) {
            if (const QString copy = folder + '/' + kLayoutName; QFile::exists(copy))
                kept << readFile(copy);
        }
        return kept;
    }
    QStringList keptSettings(Item setting) const override {
        QStringList kept;
        for (const QString& folder : overtaken()) {
            if (const QString copy = folder + '/' + kSettingsFile; QFile::exists(copy))
                kept << Settings::load(copy).at(placeOf(setting)).trimmed();
        }
        return kept;
    }
    QStringList told() const override { return told_; }

private:
    qint64 localNow() const { return now_ + ahead_; }
    QString path(const QString& name) const { return folder_.filePath(name); }
    SharedFiles& shared() { return reaches_ ? *reached_ : *lost_; }
    void takeTold() {
        // Both objects are drained, since the one not in use now may still hold a report. The
        // first character of a box is dropped and the rest split, so "-a\nb" adds the lines "a"
        // and "b", and told() can be searched for a whole name.
        for (SharedFiles* shared : {&*reached_, &*lost_}) {
            for (const QString& box : shared->takeReport().boxes())
                told_ << box.mid(1).split('\n');
        }
    }
    QStringList overtaken() const {
        QStringList folders;
        for (const QString& name : QDir(path("bak")).entryList({"overtaken-*"}, QDir::Dirs))
            folders << path("bak/" + name);
        return folders;
    }

    // Refers to the world's clock, so one call of later() moves every station together.
    qint64& now_;
    const qint64 ahead_;
    QTemporaryDir folder_;
    std::optional<SharedFiles> lost_, reached_;
    std::optional<Store> store_;
    bool reaches_ = true;
    QStringList told_;
};

/// The firm on the scratch server, and workstations with folders of their own; the second's clock is five
/// minutes ahead. Made once, and set back to the start for each order.
class FolderWorld final : public World {
public:
    explicit FolderWorld(int stations) : firm_(Engine::Postgres), firmStore_(firm_.location({"site"})) {
        firmStore_.createIfMissing(db::siteDatabase());
        firmStore_.addMissingColumns(db::sitefile);
        // The second station runs 300'000 ms ahead. Its change at time T is stamped T + 300'000,
        // while the first station's next one, at T + 2000, bears an earlier stamp though made
        // later; the checks still want the later one to stand.
        for (int at = 0; at < stations; ++at)
            stations_.push_back(std::make_unique<FolderStation>(firm_.read("data/server.conf"), now_,
                                                                at == 1 ? 5 * 60'000 : 0));
    }

    /// Every workstation has exchanged the firm's first files once.
    void reset() {
        // The firm's rows go first, so that the stations' exchanges fill the table afresh. The
        // clock is not set back: time runs on from order to order.
        firmStore_.removeAll(db::sitefile);
        for (const auto& station : stations_) {
            station->furnish();
            later();
            station->exchange();
            later();
        }
    }

    Station& station(int at) override { return *stations_[size_t(at)]; }
    std::optional<QByteArray> firmsLayout() const override {
        const std::optional<Record> row =
            firmStore_.first(from(db::sitefile).where(db::sitefile.name == kLayoutName));
        // A row marked gone reads as no layout but keeps its version, and by a changed version
        // Order::follow recognises that a deletion arrived.
        if (!row || (*row)[db::sitefile.gone])
            return std::nullopt;
        return QByteArray::fromBase64(QString((*row)[db::sitefile.content]).toLatin1());
    }
    int firmsLayoutVersion() const override {
        const std::optional<Record> row =
            firmStore_.first(from(db::sitefile).where(db::sitefile.name == kLayoutName));
        return row ? int((*row)[db::sitefile.version]) : 0;
    }
    QString firmsSetting(Item setting) const override {
        const std::optional<Record> row =
            firmStore_.first(from(db::sitefile).where(db::sitefile.name == QString(kSettingsFile)));
        // Needs the settings row to exist, so this may be called only after reset() has let a
        // station exchange.
        const QByteArray bytes = QByteArray::fromBase64(QString((*row)[db::sitefile.content]).toLatin1());
        return Settings::fromBytes(bytes, kSettingsFile).at(placeOf(setting)).trimmed();
    }
    // Order calls this before each step, so successive changes on one clock lie 2000 ms apart and
    // never share a time.
    void later() override { now_ += 2000; }

private:
    qint64 now_ = QDateTime::currentMSecsSinceEpoch();
    ScratchSite firm_;
    // Mutable so that the const readers above can query it.
    mutable Store firmStore_;
    std::vector<std::unique_ptr<FolderStation>> stations_;
};

// Reads the failures without the lock, so it must run after all workers have been joined.
// ADD_FAILURE does not stop the test, so every failure held is shown.
void report(const Tally& tally, const QString& what) {
    qInfo("told: %s: %lld orders, %lld changes gave way and were kept and told", qUtf8Printable(what),
          qlonglong(tally.orders), qlonglong(tally.lost));
    for (const QString& failure : tally.failures)
        ADD_FAILURE() << failure.toStdString();
}

TEST(ExchangeOrders, TheRuleKeepsEveryChangeOverEveryOrderInMemory) {
    if (engine != Engine::Sqlite)
        GTEST_SKIP() << "in memory: once is enough";
    // Every order in the long run; here a sample of the tuples of scripts, each in all its orders.
    const bool every = rounds(1) > 1;
    // The sample alternates between pairs and triples of scripts, 500 of each. In full there are
    // 399 scripts of up to three steps and 56 of up to two, which makes 399² + 56³ = 334'817
    // tuples.
    const auto tuples = scriptTuples(every ? std::nullopt : std::optional(1000));
    Tally tally;
    // Each order gets a new ModelWorld, so the threads share nothing but the tally and the
    // read-only tuples.
    runTuples([](int stations) { return std::make_unique<ModelWorld>(stations); }, tuples, tally,
              every ? QThread::idealThreadCount() : 1);
    report(tally, every ? "every order in memory" : "a sample of the orders in memory");
    // Without this the test could pass on orders in which no two changes ever met.
    EXPECT_GT(tally.lost, 0) << "no order made anything give way";
}

TEST(ExchangeOrders, TheExchangeKeepsEveryChangeOverASampleOfOrdersOnTheServer) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files has one folder and no exchange";
    const auto tuples = scriptTuples(rounds(3), 7);
    Tally tally;
    // Tuples have two or three scripts, so at most two worlds are built, each on first need.
    std::map<size_t, std::unique_ptr<FolderWorld>> worlds; // by their number of workstations
    for (const auto& scripts : tuples) {
        std::unique_ptr<FolderWorld>& world = worlds[scripts.size()];
        if (!world)
            world = std::make_unique<FolderWorld>(int(scripts.size()));
        runEveryOrder(
            [&](int) {
                // runEveryOrder asks for a world once per order, which makes this the place to
                // reset. The orders run one after another on this thread, since they share the
                // folders and the database.
                world->reset();
                // Not owned: the same folders serve the next order.
                return std::unique_ptr<World>(new Borrowed(*world));
            },
            scripts, tally);
    }
    report(tally, "orders on the server");
}

} // namespace
} // namespace pdvex::test
