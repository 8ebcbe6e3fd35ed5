#pragma once

#include "abuse/interleavings.h"
#include "core/settings.h"
#include "core/settings_changes.h"
#include "sample/dice.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

/// Workstations of one firm that change its files in every order, and the three checks of what the exchange
/// made of it: every copy is the firm's, each file and setting is its latest change's, and each change that
/// gave way to one made without seeing it is kept and told where it was made, and nothing else is told.
namespace pdvex::test::orders {

/// What the steps change: one layout, and two neighbouring settings, the first of several characters.
enum Item { Layout, Setting, Neighbour };
constexpr int kItems = 3;
inline const QString kLayoutName = QStringLiteral("rpt/rpmanucmd.frx");
/// The picture folder and the logo's name beside it, as the records of the firm name them.
inline const QStringList kSettingIds = {SettingsChanges::Unit{.place = Settings::kPictureFolderAt}.id(),
                                        SettingsChanges::Unit{.place = Settings::pictureFileAt(0)}.id()};

enum class Step { Change, Delete, Save, SaveNeighbour, Exchange, Lose, Regain };
constexpr Step kSteps[] = {Step::Change,   Step::Delete, Step::Save,  Step::SaveNeighbour,
                           Step::Exchange, Step::Lose,   Step::Regain};

inline QString nameOf(Step step) {
    static const char* names[] = {"changes the layout",  "deletes the layout", "saves the folder",
                                  "saves the logo",      "exchanges",          "loses the server",
                                  "gets the server back"};
    return names[int(step)];
}

/// One workstation as the orders drive it and the checks read it, in memory or for real. Its clock may be
/// off the server's: it stamps its own files and saves by its own.
class Station {
public:
    virtual ~Station() = default;
    virtual void changeLayout(const QByteArray& content) = 0;
    virtual void deleteLayout() = 0;
    /// Through the one way of saving settings, which exchanges at once where the server can be reached.
    virtual void save(Item setting, const QString& value) = 0;
    /// Nothing where the server cannot be reached.
    virtual void exchange() = 0;
    virtual void reach(bool reaches) = 0;

    virtual std::optional<QByteArray> layout() const = 0;
    virtual QString setting(Item setting) const = 0;
    /// The copies of the layout, and the settings files, under `bak/overtaken-…`.
    virtual QList<QByteArray> keptLayouts() const = 0;
    virtual QStringList keptSettings(Item setting) const = 0;
    /// Every line of every box that its exchanges have shown.
    virtual QStringList told() const = 0;
};

/// The firm, and its workstations, all as they were first: each has exchanged everything once.
class World {
public:
    virtual ~World() = default;
    virtual Station& station(int at) = 0;
    virtual std::optional<QByteArray> firmsLayout() const = 0;
    /// One more with each change of the firm's layout that a workstation sends.
    virtual int firmsLayoutVersion() const = 0;
    virtual QString firmsSetting(Item setting) const = 0;
    /// The server's clock moves on two seconds.
    virtual void later() = 0;
};

/// A world that another owns, for one order.
class Borrowed final : public World {
public:
    explicit Borrowed(World& world) : world_(world) {}
    Station& station(int at) override { return world_.station(at); }
    std::optional<QByteArray> firmsLayout() const override { return world_.firmsLayout(); }
    int firmsLayoutVersion() const override { return world_.firmsLayoutVersion(); }
    QString firmsSetting(Item setting) const override { return world_.firmsSetting(setting); }
    void later() override { world_.later(); }

private:
    World& world_;
};

/// The values that the steps write, each naming the change that wrote it; the first are change 0.
inline QByteArray layoutOf(int change) {
    return QString(R"({"name": "c%1"})").arg(change).toUtf8();
}
inline QString valueOf(Item setting, int change) {
    return QString(setting == Setting ? "c%1\\" : "n%1").arg(change);
}
inline int changeIn(const QString& value) {
    static const QRegularExpression number(R"([cn](\d+))");
    const QRegularExpressionMatch found = number.match(value);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

/// As the boxes name each thing.
inline QString toldNameOf(Item item) {
    if (item == Layout)
        return kLayoutName;
    SettingsChanges changes;
    changes.add(SettingsChanges::unitsOf({kSettingIds[item - 1]}).at(0));
    return changes.names().at(0);
}

/// Runs one order of the stations' scripts in a world, then lets every station reach the server and exchange
/// twice, and checks. Gives what failed, or nothing; `lost` counts the changes that gave way and were told.
class Order {
public:
    Order(World& world, const std::vector<std::vector<Step>>& scripts) : world_(world), scripts_(scripts) {
        stations_ = int(scripts.size());
        copies_.assign(size_t(stations_), {0, 0, 0});
        reaches_.assign(size_t(stations_), true);
        sinceExchange_.resize(size_t(stations_));
        exchangedGone_.assign(size_t(stations_), false);
    }

    QString run(const std::vector<int>& order, int& lost) {
        std::vector<Part> parts;
        for (int at = 0; at < stations_; ++at) {
            Part part{.name = QString(QChar('A' + at))};
            for (const Step step : scripts_[size_t(at)])
                part.steps.emplace_back(nameOf(step), [this, at, step] { take(at, step); });
            parts.push_back(std::move(part));
        }
        firmsVersion_ = world_.firmsLayoutVersion();
        ran_ = meet(parts, order).order();
        for (int at = 0; at < stations_; ++at) {
            world_.station(at).reach(true);
            reaches_[size_t(at)] = true;
        }
        for (int round = 0; round < 2; ++round) {
            for (int at = 0; at < stations_; ++at) {
                world_.later();
                world_.station(at).exchange();
                follow(at, true);
            }
        }
        return check(lost);
    }

private:
    /// Each is later than those before it.
    struct Change {
        int station;
        Item item;
        bool deletion;
    };

    void take(int at, Step step) {
        world_.later();
        Station& station = world_.station(at);
        switch (step) {
        case Step::Change:
            station.changeLayout(layoutOf(made(at, Layout, false)));
            break;
        case Step::Delete:
            if (!station.layout())
                return; // nothing to delete
            made(at, Layout, true);
            station.deleteLayout();
            // Where it had none when it last exchanged, it has changed nothing since.
            if (exchangedGone_[size_t(at)]) {
                for (const int id : sinceExchange_[size_t(at)])
                    withdrawn_.insert(id);
                withdrawn_.insert(int(changes_.size()));
            }
            break;
        case Step::Save:
        case Step::SaveNeighbour: {
            const Item setting = step == Step::Save ? Setting : Neighbour;
            station.save(setting, valueOf(setting, made(at, setting, false)));
            break;
        }
        case Step::Exchange:
            station.exchange();
            break;
        case Step::Lose:
        case Step::Regain:
            reaches_[size_t(at)] = step == Step::Regain;
            station.reach(reaches_[size_t(at)]);
            return;
        }
        follow(at, step != Step::Change && step != Step::Delete && reaches_[size_t(at)]);
    }

    /// A change at this station, made over what its copy holds.
    int made(int at, Item item, bool deletion) {
        const int id = int(changes_.size()) + 1;
        changes_.push_back({at, item, deletion});
        if (item == Layout)
            sinceExchange_[size_t(at)].push_back(int(changes_.size()));
        std::set<int>& knows = known_[id];
        knows = known_[copies_[size_t(at)][item]];
        knows.insert(id);
        copies_[size_t(at)][item] = id;
        return id;
    }

    /// Two deletions that meet are one, held where they met: it knows both, and each of the two stays as
    /// it was where it is held alone.
    int joined(int one, int other) {
        const int id = --lastJoined_;
        std::set<int>& knows = known_[id];
        knows = known_[one];
        knows.insert(known_[other].begin(), known_[other].end());
        knows.insert(id);
        std::set<int> members = joinedWith(one);
        members.merge(joinedWith(other));
        joined_[id] = members;
        return id;
    }
    /// The deletions that one is made of.
    std::set<int> joinedWith(int id) const {
        const auto found = joined_.find(id);
        return found == joined_.end() ? std::set<int>{id} : found->second;
    }

    bool isDeletion(int id) const { return id < 0 || (id > 0 && changes_[size_t(id) - 1].deletion); }

    /// Which change each copy and the firm now hold, after a step of this station.
    void follow(int at, bool exchanged) {
        std::array<int, kItems>& copy = copies_[size_t(at)];
        const std::array<int, kItems> copyWas = copy, firmWas = firm_;
        Station& station = world_.station(at);
        const std::optional<QByteArray> firmsLayout = world_.firmsLayout();
        const std::optional<QByteArray> layout = station.layout();
        const int version = world_.firmsLayoutVersion();
        if (firmsLayout) {
            firm_[Layout] = changeIn(QString::fromUtf8(*firmsLayout));
        } else if (version != firmsVersion_) {
            // This station's deletion reached the firm; over another deletion, it is one with it.
            firm_[Layout] = copy[Layout] = isDeletion(firm_[Layout]) && firm_[Layout] != copy[Layout]
                                               ? joined(firm_[Layout], copy[Layout])
                                               : copy[Layout];
        }
        firmsVersion_ = version;
        if (layout) {
            copy[Layout] = changeIn(QString::fromUtf8(*layout));
        } else if (exchanged && copy[Layout] != firm_[Layout]) {
            // It took the firm's deletion; where it had deleted the file too, it holds both.
            copy[Layout] = isDeletion(copy[Layout]) ? joined(firm_[Layout], copy[Layout]) : firm_[Layout];
        }
        if (exchanged) {
            sinceExchange_[size_t(at)].clear();
            exchangedGone_[size_t(at)] = !layout;
        }
        for (const Item setting : {Setting, Neighbour}) {
            firm_[setting] = changeIn(world_.firmsSetting(setting));
            copy[setting] = changeIn(station.setting(setting));
        }
        // A change replaced by one that was not made over it gave way, here or at the firm.
        for (int item = 0; item < kItems; ++item) {
            for (const auto& [was, is] :
                 {std::pair(copyWas[item], copy[item]), std::pair(firmWas[item], firm_[item])}) {
                if (was == is)
                    continue;
                for (const int each : joinedWith(was)) {
                    if (each > 0 && !known_[is].contains(each)) {
                        gaveWay_.insert(each);
                        owed_[changes_[size_t(each) - 1].station].insert(Item(item));
                    }
                }
            }
        }
    }

    QString check(int& lost) {
        const auto fail = [&](const QString& what) { return ran_ + ": " + what; };
        for (int item = 0; item < kItems; ++item) {
            for (int at = 0; at < stations_; ++at) {
                const bool alike = item == Layout ? world_.station(at).layout() == world_.firmsLayout()
                                                  : world_.station(at).setting(Item(item)) ==
                                                        world_.firmsSetting(Item(item));
                if (!alike)
                    return fail(
                        QString("%1 differs from the firm's at %2").arg(toldNameOf(Item(item))).arg(at));
            }
            // The latest change stays, a deletion included.
            int latest = 0;
            for (size_t i = 0; i < changes_.size(); ++i) {
                if (changes_[i].item == item && !withdrawn_.contains(int(i) + 1))
                    latest = int(i) + 1;
            }
            const bool gone = latest > 0 && changes_[size_t(latest) - 1].deletion;
            const bool stands = item == Layout
                                    ? gone ? !world_.firmsLayout() : world_.firmsLayout() == layoutOf(latest)
                                    : world_.firmsSetting(Item(item)) == valueOf(Item(item), latest);
            if (!stands)
                return fail(
                    QString("%1 is not its latest change's, %2").arg(toldNameOf(Item(item))).arg(latest));
        }
        // What gave way without having been seen since is kept and told where it was made; and a box tells
        // only of what gave way.
        std::set<int> owedNotice = gaveWay_;
        for (size_t i = 0; i < changes_.size(); ++i) {
            if (!known_[firm_[changes_[i].item]].contains(int(i) + 1))
                owedNotice.insert(int(i) + 1); // not in the end: it gave way somewhere
        }
        for (const int id : owedNotice) {
            if (id < 0 || withdrawn_.contains(id))
                continue;
            const Change& change = changes_[size_t(id) - 1];
            bool seen = false;
            for (const auto& [other, knows] : known_)
                seen = seen || (other != id && knows.contains(id));
            if (seen)
                continue;
            ++lost;
            Station& station = world_.station(change.station);
            const QString name = toldNameOf(change.item);
            if (!station.told().contains(name))
                return fail(
                    QString("change %1 of %2 at %3 gave way untold").arg(id).arg(name).arg(change.station));
            const bool kept = change.deletion ||
                              (change.item == Layout
                                   ? station.keptLayouts().contains(layoutOf(id))
                                   : station.keptSettings(change.item).contains(valueOf(change.item, id)));
            if (!kept)
                return fail(QString("change %1 of %2 at %3 gave way and is not kept")
                                .arg(id)
                                .arg(name)
                                .arg(change.station));
        }
        for (int at = 0; at < stations_; ++at) {
            for (int item = 0; item < kItems; ++item) {
                if (world_.station(at).told().contains(toldNameOf(Item(item))) &&
                    !owed_[at].contains(Item(item)))
                    return fail(QString("%1 told of %2, of which nothing of its own gave way")
                                    .arg(at)
                                    .arg(toldNameOf(Item(item))));
            }
        }
        return {};
    }

    World& world_;
    const std::vector<std::vector<Step>>& scripts_;
    int stations_ = 0;
    std::vector<bool> reaches_;
    QString ran_;
    std::vector<Change> changes_;
    std::map<int, std::set<int>> known_; ///< of each change, the changes that it was made over, itself too
    std::vector<std::array<int, kItems>> copies_;
    std::array<int, kItems> firm_{0, 0, 0};
    std::set<int> gaveWay_;               ///< the changes that gave way to one not made over them
    std::map<int, std::set<int>> joined_; ///< of each deletion held where two met, the two
    int lastJoined_ = 0;                  ///< they count down from -1
    std::vector<std::vector<int>>
        sinceExchange_;                  ///< by station, its changes of the layout since it exchanged
    std::vector<bool> exchangedGone_;    ///< by station, whether it had no layout then
    std::set<int> withdrawn_;            ///< changes that a station's own deletion undid
    std::map<int, std::set<Item>> owed_; ///< by station, what it made of which something gave way
    int firmsVersion_ = -1;
};

/// Every script of up to `most` steps.
inline std::vector<std::vector<Step>> scriptsUpTo(int most) {
    std::vector<std::vector<Step>> scripts{{}};
    std::vector<std::vector<Step>> all;
    for (int length = 1; length <= most; ++length) {
        std::vector<std::vector<Step>> longer;
        for (const auto& script : scripts) {
            for (const Step step : kSteps) {
                longer.push_back(script);
                longer.back().push_back(step);
            }
        }
        scripts = longer;
        all.insert(all.end(), scripts.begin(), scripts.end());
    }
    return all;
}

/// What a run of orders found.
struct Tally {
    std::atomic<qint64> orders = 0;
    std::atomic<qint64> lost = 0;
    std::mutex failing;
    QStringList failures;
};

/// Runs every order of these stations' scripts, each in a world of its own.
inline void runEveryOrder(const std::function<std::unique_ptr<World>(int stations)>& worlds,
                          const std::vector<std::vector<Step>>& scripts, Tally& tally) {
    std::vector<int> lengths;
    for (const auto& script : scripts)
        lengths.push_back(int(script.size()));
    for (const std::vector<int>& order : interleavings(lengths, 100'000)) {
        const std::unique_ptr<World> world = worlds(int(scripts.size()));
        int lost = 0;
        const QString failure = Order(*world, scripts).run(order, lost);
        ++tally.orders;
        tally.lost += lost;
        if (!failure.isEmpty()) {
            const std::lock_guard lock(tally.failing);
            if (tally.failures.size() < 20)
                tally.failures << failure;
        }
    }
}

/// The tuples of scripts: of two stations of up to three steps each, and three of up to two; all of them,
/// or a sample of `most` drawn with the seed. Each tuple is then run in every order.
inline std::vector<std::vector<std::vector<Step>>> scriptTuples(std::optional<int> most, quint32 seed = 1) {
    const std::vector<std::vector<Step>> threeSteps = scriptsUpTo(3), twoSteps = scriptsUpTo(2);
    std::vector<std::vector<std::vector<Step>>> tuples;
    sample::Dice dice(seed);
    const auto pick = [&](const std::vector<std::vector<Step>>& from) {
        return from[size_t(dice.between(0, int(from.size()) - 1))];
    };
    if (most) {
        for (int i = 0; i < *most; ++i) {
            if (i % 2 == 0)
                tuples.push_back({pick(threeSteps), pick(threeSteps)});
            else
                tuples.push_back({pick(twoSteps), pick(twoSteps), pick(twoSteps)});
        }
        return tuples;
    }
    for (const auto& a : threeSteps) {
        for (const auto& b : threeSteps)
            tuples.push_back({a, b});
    }
    for (const auto& a : twoSteps) {
        for (const auto& b : twoSteps) {
            for (const auto& c : twoSteps)
                tuples.push_back({a, b, c});
        }
    }
    return tuples;
}

/// Runs the tuples on as many threads as the machine has, each with worlds of its own.
inline void runTuples(const std::function<std::unique_ptr<World>(int stations)>& worlds,
                      const std::vector<std::vector<std::vector<Step>>>& tuples, Tally& tally, int threads) {
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (size_t at = next++; at < tuples.size(); at = next++)
                runEveryOrder(worlds, tuples[at], tally);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace pdvex::test::orders
