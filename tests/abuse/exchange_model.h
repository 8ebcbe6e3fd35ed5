/*
 * Plays stations that share one layout and two settings through a firm, all in memory. A step on a
 * station first alters its own copy; exchange() then compares that copy, what the station last saw
 * and what the firm holds, lets the exchange rule decide, and applies the answer to both sides.
 * Saving a setting exchanges at once, while a layout change waits for the next exchange(). Where
 * another station's work gives way, a record under that station's id stays at the firm until its
 * own exchange picks it up.
 */
#pragma once

#include "abuse/exchange_orders.h"
#include "core/exchange_rule.h"

/// The folders and the firm kept in memory, exchanged by the program's own rule (exchange_rule.h), so that
/// the rule can be tried over every order of steps in little time.
namespace pdvex::test::orders {

/// The firm's rows.
struct ModelFirm {
    // In milliseconds. It moves only through ModelWorld::later(), so steps between two such calls
    // happen at the same moment.
    qint64 now = 1'800'000'000'000; ///< the server's clock
    // Empty content means that the layout was deleted, which counts as a version like any other.
    // The starting version and content match a new station's seenLayout_, so a first exchange
    // finds nothing changed.
    struct {
        int version = 1;
        std::optional<QByteArray> content = layoutOf(0);
        qint64 at = 0;
        QString by = "A";
        std::vector<exchange::GaveWay> records;
    } layout;
    // Both settings share one version, but each has its own time and station, so that they can be
    // decided separately.
    struct {
        int version = 1;
        std::array<QString, 2> values{valueOf(Setting, 0), valueOf(Neighbour, 0)};
        std::array<std::pair<qint64, QString>, 2> times{{{0, "A"}, {0, "A"}}};
        std::vector<exchange::GaveWay> records;
    } settings;

    static std::optional<exchange::GaveWay> recordFor(const std::vector<exchange::GaveWay>& records,
                                                      const QString& of) {
        return exchange::recordFor(records, of);
    }
    // A record's `by` is the station whose work gave way, so this drops all that the firm still
    // had to tell that station.
    static void clear(std::vector<exchange::GaveWay>& records, const QString& of) {
        std::erase_if(records, [&](const exchange::GaveWay& record) { return record.by == of; });
    }
};

class ModelStation final : public Station {
public:
    ModelStation(ModelFirm& firm, QString id, qint64 ahead)
        : firm_(firm), id_(std::move(id)), ahead_(ahead) {}

    void changeLayout(const QByteArray& content) override {
        layout_ = content;
        layoutAt_ = localNow();
    }
    // The deletion is timed in folderAt_, apart from the layout's own time; exchangeLayout() uses
    // it while there is no copy.
    void deleteLayout() override {
        layout_.reset();
        folderAt_ = localNow();
    }
    // Out of reach, the exchange does nothing and the save stays pending with its own time. A
    // later save of the other setting does not make this one look newer.
    void save(Item setting, const QString& value) override {
        settings_[size_t(setting - 1)] = value;
        settingsAt_ = saves_[size_t(setting - 1)].emplace(localNow());
        saved_ = settings_;
        exchange();
    }
    void exchange() override {
        if (!reaches_)
            return;
        // Brings local times to the firm's clock, so it must come before both exchanges. A station
        // 300000 ahead gets -300000: its change stamped now + 300000 counts as made now, and does
        // not beat one that another station makes 2000 later.
        offset_ = firm_.now - localNow();
        exchangeLayout();
        exchangeSettings();
    }
    void reach(bool reaches) override { reaches_ = reaches; }

    std::optional<QByteArray> layout() const override { return layout_; }
    QString setting(Item setting) const override { return settings_[size_t(setting - 1)]; }
    QList<QByteArray> keptLayouts() const override { return keptLayouts_; }
    QStringList keptSettings(Item setting) const override { return keptSettings_[size_t(setting - 1)]; }
    QStringList told() const override { return told_; }

private:
    qint64 localNow() const { return firm_.now + ahead_; }

    void exchangeLayout() {
        auto& firm = firm_.layout;
        // A copy, so it outlives the clearing of the records below.
        const std::optional<exchange::GaveWay> forUs = ModelFirm::recordFor(firm.records, id_);
        // A missing copy counts as a change only if the station last saw a layout; one that was
        // already seen as deleted is no news.
        exchange::FileSides sides{.seenVersion = seenLayout_.version,
                                  .seenGone = !seenLayout_.content,
                                  .hasCopy = layout_.has_value(),
                                  .changedHere =
                                      layout_ ? !seenLayout_.content || *layout_ != *seenLayout_.content
                                              : seenLayout_.content.has_value(),
                                  .changedHereAt = (layout_ ? layoutAt_ : folderAt_) + offset_,
                                  .atFirm = true,
                                  .firmVersion = firm.version,
                                  .firmGone = !firm.content,
                                  .firmAt = firm.at,
                                  .firmBy = firm.by,
                                  .alike = layout_ && firm.content && *layout_ == *firm.content,
                                  .forUs = forUs};
        const exchange::FileDecision decision = exchange::decide(sides);
        using Action = exchange::FileDecision::Action;
        if (decision.action == Action::Send) {
            ModelFirm::clear(firm.records, id_);
            // Must run before the firm's version and station are overwritten: if A replaces B's
            // version 3, the record names B and 3, and the firm moves to version 4 by A. A station
            // gets no record for replacing its own work.
            if (decision.firmsGaveWay && firm.by != id_)
                exchange::addRecord(firm.records,
                                    {.by = firm.by, .version = firm.version, .kind = *decision.firmsGaveWay});
            firm.version += 1;
            // Empty when the station deleted its layout, which sends the deletion.
            firm.content = layout_;
            firm.at = sides.changedHereAt;
            firm.by = id_;
            seenLayout_ = {firm.version, firm.content};
            return;
        }
        if (decision.action == Action::Take) {
            // Our copy is put aside before the firm's replaces it. This reads *layout_, so the
            // rule may ask for it only where there is a copy.
            if (decision.keepOurs) {
                keptLayouts_ << *layout_;
                told_ << kLayoutName;
            }
            layout_ = firm.content;
            seenLayout_ = {firm.version, firm.content};
            if (decision.told == exchange::GaveWay::Kind::CameBack)
                told_ << kLayoutName;
        }
        if (decision.clearForUs)
            ModelFirm::clear(firm.records, id_);
    }

    void exchangeSettings() {
        auto& firm = firm_.settings;
        const std::optional<exchange::GaveWay> forUs = ModelFirm::recordFor(firm.records, id_);
        // Nothing to do only if our values, the firm's version and the records all bring no news.
        if (settings_ == seen_ && firm.version == seenVersion_ && !forUs)
            return;
        ModelFirm::clear(firm.records, id_);
        // Starts from the firm's values, so a setting changed only there is taken over without
        // further steps.
        std::array<QString, 2> merged = firm.values;
        bool keep = false, changed = false;
        for (size_t i = 0; i < 2; ++i) {
            const bool oursChanged = settings_[i] != seen_[i], theirsChanged = firm.values[i] != seen_[i];
            if (!oursChanged && !theirsChanged)
                continue;
            // The same change on both sides is no contest: with 0 seen, 1 here and 1 at the firm
            // agree, while 1 here and 2 there contend.
            const bool contested = oursChanged && theirsChanged && settings_[i] != firm.values[i];
            const qint64 oursAt =
                (saves_[i] && saved_[i] == settings_[i] ? *saves_[i] : settingsAt_) + offset_;
            const exchange::SettingDecision decision =
                exchange::decideSetting({.unit = {.oursChanged = oursChanged,
                                                  .theirsChanged = theirsChanged,
                                                  .contested = contested,
                                                  .clash = contested},
                                         .oursAt = oursAt,
                                         .theirsAt = firm.times[i].first,
                                         .theirsBy = firm.times[i].second,
                                         .us = id_,
                                         .forUs = forUs && forUs->settings.contains(kSettingIds[i])});
            if (decision.take == SettingsChanges::Side::Ours)
                merged[i] = settings_[i];
            if (decision.oursTaken)
                firm.times[i] = {oursAt, id_};
            if (decision.oursGaveWay || decision.toldForUs) {
                keep = true;
                told_ << toldNameOf(Item(i + 1));
            }
            if (!decision.recordFor.isEmpty()) {
                exchange::addRecord(firm.records, {.by = decision.recordFor,
                                                   .version = firm.version,
                                                   .kind = exchange::GaveWay::Kind::Settings,
                                                   .settings = {kSettingIds[i]}});
                // Makes the version rise even if the firm's values end up the same.
                changed = true;
            }
        }
        // One setting that gives way keeps both values, as the station had them together. This
        // must come before settings_ takes the merged ones.
        if (keep) {
            for (size_t i = 0; i < 2; ++i)
                keptSettings_[i] << settings_[i];
        }
        if (merged != firm.values || changed) {
            firm.values = merged;
            firm.version += 1;
        }
        // The merged values become the base against which the next exchange finds changes on
        // either side.
        settings_ = seen_ = merged;
        seenVersion_ = firm.version;
        // No save is pending any more, so old times must not count for later changes.
        saves_ = {};
    }

    ModelFirm& firm_;
    const QString id_;
    const qint64 ahead_;
    bool reaches_ = true;
    qint64 offset_ = 0;

    std::optional<QByteArray> layout_ = layoutOf(0);
    qint64 layoutAt_ = 0, folderAt_ = 0;
    struct {
        int version = 1;
        std::optional<QByteArray> content = layoutOf(0);
    } seenLayout_;

    std::array<QString, 2> settings_{valueOf(Setting, 0), valueOf(Neighbour, 0)};
    // Initialised from settings_, so it has to be declared after it.
    std::array<QString, 2> seen_ = settings_;
    std::array<QString, 2> saved_ = settings_; ///< as the last save wrote them
    int seenVersion_ = 1;
    std::array<std::optional<qint64>, 2> saves_;
    qint64 settingsAt_ = 0;

    QList<QByteArray> keptLayouts_;
    std::array<QStringList, 2> keptSettings_;
    QStringList told_;
};

/// One firm and its stations, the second's clock five minutes ahead.
class ModelWorld final : public World {
public:
    explicit ModelWorld(int stations) {
        // Stations are named A, B and so on by position. Only position 1 gets the lead of 5 *
        // 60'000 = 300000 ms.
        for (int at = 0; at < stations; ++at)
            stations_.push_back(
                std::make_unique<ModelStation>(firm_, QString(QChar('A' + at)), at == 1 ? 5 * 60'000 : 0));
    }
    Station& station(int at) override { return *stations_[size_t(at)]; }
    std::optional<QByteArray> firmsLayout() const override { return firm_.layout.content; }
    int firmsLayoutVersion() const override { return firm_.layout.version; }
    QString firmsSetting(Item setting) const override { return firm_.settings.values[size_t(setting - 1)]; }
    void later() override { firm_.now += 2000; }

private:
    // The stations hold references to this firm, so it is declared before them and destroyed after
    // them.
    ModelFirm firm_;
    std::vector<std::unique_ptr<ModelStation>> stations_;
};

} // namespace pdvex::test::orders
