#include "core/exchange_rule.h"

namespace pdvex::exchange {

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
        decision.action = Action::Take; // the same change on both sides: nothing gives way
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

SettingsDecision decideSettings(const SettingsSides& sides) {
    using Side = SettingsChanges::Side;
    SettingsDecision decision;
    decision.merged =
        SettingsChanges::merged(sides.base, sides.ours, sides.theirs, [&](const SettingsChanges::Unit& unit) {
            if (!unit.contested) {
                if (unit.natural() == Side::Ours)
                    decision.oursTaken.push_back(unit);
                return unit.natural();
            }
            const auto [theirsAt, by] = sides.theirsAt(unit);
            if (oursIsLater(sides.oursAt(unit), theirsAt)) {
                decision.oursTaken.push_back(unit);
                if (unit.clash && !by.isEmpty() && by != sides.us)
                    decision.theirsGaveWay[by].add(unit);
                return Side::Ours;
            }
            if (unit.clash)
                decision.oursGaveWay.add(unit);
            return Side::Theirs;
        });
    for (const SettingsChanges::Unit& unit : SettingsChanges::unitsOf(sides.forUs)) {
        const QString own = SettingsChanges::valueOf(sides.ours, unit);
        if (own == SettingsChanges::valueOf(sides.base, unit) &&
            own != SettingsChanges::valueOf(decision.merged, unit))
            decision.toldForUs.add(unit);
    }
    return decision;
}

} // namespace pdvex::exchange
