#include "core/exchange_rule.h"

#include <set>
#include <tuple>

namespace pdvex::exchange {

std::optional<GaveWay> recordFor(const std::vector<GaveWay>& records, const QString& us) {
    for (const GaveWay& record : records) {
        if (record.by == us)
            return record;
    }
    return std::nullopt;
}

void addRecord(std::vector<GaveWay>& records, const GaveWay& record) {
    for (GaveWay& held : records) {
        if (held.by == record.by) {
            for (const QString& setting : record.settings) {
                if (!held.settings.contains(setting))
                    held.settings << setting;
            }
            return;
        }
    }
    records.push_back(record);
}

FileDecision decide(const FileSides& sides) {
    using Action = FileDecision::Action;
    using Kind = GaveWay::Kind;
    FileDecision decision;
    decision.clearForUs = sides.forUs.has_value();
    if (!sides.atFirm) {
        decision.action = sides.hasCopy ? Action::Send : Action::Forget;
        return decision;
    }
    if (sides.isSettings) {
        // No workstation runs without one, and the settings merge setting by setting.
        const bool changedThere = sides.firmVersion != sides.seenVersion;
        if (!sides.hasCopy)
            decision.action = Action::Take;
        else if (sides.changedHere || changedThere || sides.forUs)
            decision.action = Action::Merge;
        return decision;
    }
    const bool changedThere = sides.firmVersion != sides.seenVersion;
    if (!changedThere) {
        if (sides.changedHere)
            decision.action = Action::Send; // made over the firm's: it replaces it untold
        return decision;
    }
    if (!sides.changedHere) {
        decision.action = Action::Take;
        // Where the version that this workstation sent gave way unseen, its copy still holds it.
        if (sides.forUs && sides.forUs->version == sides.seenVersion) {
            decision.told = sides.forUs->kind;
            decision.keepOurs = sides.hasCopy && sides.forUs->kind != Kind::CameBack;
        }
        return decision;
    }
    // Both changed, each without seeing the other.
    if (sides.hasCopy ? !sides.firmGone && sides.alike : sides.firmGone) {
        // The same change on both sides: nothing gives way, and the firm's takes the later time, so that a
        // change elsewhere that saw neither is weighed against it.
        decision.action = oursIsLater(sides.changedHereAt, sides.firmAt) ? Action::Send : Action::Take;
        return decision;
    }
    if (oursIsLater(sides.changedHereAt, sides.firmAt)) {
        decision.action = Action::Send;
        if (!sides.firmBy.isEmpty())
            decision.firmsGaveWay = sides.firmGone  ? Kind::CameBack
                                    : sides.hasCopy ? Kind::Replaced
                                                    : Kind::Deleted;
        return decision;
    }
    decision.action = Action::Take;
    decision.keepOurs = sides.hasCopy;
    decision.told = !sides.hasCopy ? Kind::CameBack : sides.firmGone ? Kind::Deleted : Kind::Replaced;
    return decision;
}

SettingDecision decideSetting(const SettingSides& sides) {
    using Side = SettingsChanges::Side;
    const SettingsChanges::Unit& unit = sides.unit;
    SettingDecision decision;
    if (!unit.contested) {
        decision.take = unit.natural();
        decision.oursTaken = decision.take == Side::Ours;
        // Both made it the same: the firm's keeps the later time.
        if (unit.oursChanged && unit.theirsChanged && oursIsLater(sides.oursAt, sides.theirsAt))
            decision.oursTaken = true;
        // What this workstation sent, and has not changed since, was replaced at the firm unseen.
        decision.toldForUs = sides.forUs && !unit.oursChanged && unit.theirsChanged;
        return decision;
    }
    if (oursIsLater(sides.oursAt, sides.theirsAt)) {
        decision.take = Side::Ours;
        decision.oursTaken = true;
        if (unit.clash && !sides.theirsBy.isEmpty() && sides.theirsBy != sides.us)
            decision.recordFor = sides.theirsBy;
        return decision;
    }
    decision.oursGaveWay = unit.clash;
    return decision;
}

SettingsDecision decideSettings(const SettingsSides& sides) {
    std::set<QString> forUs;
    for (const SettingsChanges::Unit& unit : SettingsChanges::unitsOf(sides.forUs)) {
        for (const QString& key : unit.keys())
            forUs.insert(key);
    }
    SettingsDecision decision;
    decision.merged =
        SettingsChanges::merged(sides.base, sides.ours, sides.theirs, [&](const SettingsChanges::Unit& unit) {
            SettingSides one{.unit = unit, .us = sides.us};
            for (const QString& key : unit.keys())
                one.forUs = one.forUs || forUs.contains(key);
            if (unit.oursChanged && unit.theirsChanged) {
                one.oursAt = sides.oursAt(unit);
                std::tie(one.theirsAt, one.theirsBy) = sides.theirsAt(unit);
            }
            const SettingDecision taken = decideSetting(one);
            if (taken.oursTaken)
                decision.oursTaken.push_back(unit);
            if (taken.oursGaveWay)
                decision.oursGaveWay.add(unit);
            if (!taken.recordFor.isEmpty())
                decision.theirsGaveWay[taken.recordFor].add(unit);
            if (taken.toldForUs)
                decision.toldForUs.add(unit);
            return taken.take;
        });
    return decision;
}

} // namespace pdvex::exchange
