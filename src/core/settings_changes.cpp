/*
 * Lists how two sets of settings differ, and merges two sides' changes to settings that were once
 * alike. A merge cuts a settings string into runs of positions that suit all three versions, so
 * that a run can come from either side without splitting a character; a value that cannot be cut
 * this way is taken whole. The merged() forms all end in the one that takes a Choice, and the
 * other forms supply that callback. A SettingsChanges object holds only places and variable names:
 * ids() writes them as text, unitsOf() reads such text back, and valueOf() looks up what given
 * settings hold there.
 */
#include "core/settings_changes.h"

#include "core/settings.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace pdvex {
namespace {

/// The character that starts at this position, be it one or two positions wide.
QString characterAt(const Settings& settings, char k, int pos) {
    // Both positions are read first, because a wide character comes out whole only when both are
    // asked for. If the first unit is plain ASCII, the pair is two separate characters and the
    // position is read alone.
    const QString wide = settings.at({k, pos, 2});
    return !wide.isEmpty() && wide[0].unicode() >= 0x80 ? wide : settings.at({k, pos});
}

QString changesIn(char k, const Settings& before, const Settings& now) {
    QString changes;
    for (int pos = 1; pos <= Settings::kLength; ++pos) {
        const QString old = characterAt(before, k, pos);
        // Position 107 going from 0 to 1 adds " 107:0/1,": the number is padded to four places and
        // a comma closes every entry.
        if (const QString current = characterAt(now, k, pos); current != old)
            changes += QString::number(pos).rightJustified(4) + u':' + old + u'/' + current + u',';
    }
    return changes;
}

} // namespace

QString chksysMark(const Settings& before, const Settings& now,
                   const std::function<void(const QString&)>& show) {
    QString list;
    for (const char k : Settings::kMainStrings) {
        // The first string and strings 2 and 3 keep the Chinese label even when the language is
        // English.
        const bool translated = now.english() && k != Settings::kFirst && k != '2' && k != '3';
        if (const QString changes = changesIn(k, before, now); !changes.isEmpty())
            list += QString(translated ? "<Parameter%1>" : "<參%1>").arg(QChar(k)) + changes;
    }
    if (now.settingChangesShown()) {
        // With the display on, an empty list is replaced by this sentence, which is then also what
        // the caller gets back. The leading S goes to `show` alone.
        if (list.isEmpty())
            list = now.english() ? "Parameter no change" : "參數無異動";
        show(u'S' + list);
    }
    return list;
}

} // namespace pdvex

namespace pdvex {
namespace {

constexpr QLatin1StringView kStringStem("_xsysmark");

/// The string that a variable of the settings is, if it is one.
std::optional<char> stringNamed(const QString& name) {
    if (!name.startsWith(kStringStem))
        return std::nullopt;
    // The bare stem is the first string; otherwise the last character names it, so "_xsysmark2"
    // gives '2'.
    return name.size() == kStringStem.size() ? Settings::kFirst : name.back().toLatin1();
}

/// A settings string by its positions, as the settings count them.
class Positions {
public:
    // Keeps a reference to the text, which must outlive this object and any view that of()
    // returns.
    explicit Positions(const QString& text) : text_(text) {
        for (qsizetype i = 0; i < text.size();) {
            // A surrogate pair is measured and stepped over as one character; an unpaired
            // surrogate counts as a unit of its own.
            const qsizetype units =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            // A wide character enters its index once per position. With a two-position character
            // between A and B, starts_ becomes 0, 1, 1, 2 and then the closing 3, and only
            // position 3 is a second half.
            for (int half = 0; half < textWidth(text.sliced(i, units)); ++half) {
                starts_.push_back(i);
                secondHalves_.push_back(half > 0);
            }
            i += units;
        }
        // The closing entry gives a run that ends at the last position an end to be cut at.
        starts_.push_back(text.size());
    }

    /// Whether a character that began before position p, counted from 1, takes it too.
    bool isSecondHalf(int p) const { return p <= int(secondHalves_.size()) && secondHalves_[size_t(p - 1)]; }
    /// What a run of positions holds, which splits no character.
    QStringView of(SettingPlace place) const {
        // The run must lie within the text, counted from 1, as nothing is checked here. A run that
        // begins on a second half gets the whole character, and one that ends on a first half gets
        // none of it, so runs from settingsOf() do neither.
        const qsizetype from = starts_[size_t(place.at - 1)];
        return QStringView(text_).sliced(from, starts_[size_t(place.last())] - from);
    }

private:
    const QString& text_;
    std::vector<qsizetype> starts_;
    std::vector<bool> secondHalves_;
};

/// The settings of one string, each as a run of positions: those of the table, a position that none takes
/// as one of its own, and runs that a character of any of the versions stands over joined.
std::vector<SettingPlace> settingsOf(char k, int width, std::initializer_list<const Positions*> versions) {
    // joined[p]: position p + 1 belongs to the same setting as position p.
    std::vector<bool> joined(size_t(width) + 1, false);
    for (const SettingEntry& entry : kSettingTable) {
        if (entry.variable.empty() && entry.place.string == k) {
            // The bound on `width` keeps a table setting that reaches past the end of the string
            // from writing outside `joined`.
            for (int p = entry.place.at; p < entry.place.last() && p < width; ++p)
                joined[size_t(p)] = true;
        }
    }
    // One version with a character across two positions is enough to join them for all three. With
    // a table setting at 2-3 and a character over 3-4 in a string of width 5, the runs are 1, 2-4
    // and 5.
    for (int p = 1; p < width; ++p) {
        for (const Positions* version : versions)
            joined[size_t(p)] = joined[size_t(p)] || version->isSecondHalf(p + 1);
    }
    std::vector<SettingPlace> settings;
    for (int from = 1; from <= width;) {
        int to = from;
        while (to < width && joined[size_t(to)])
            ++to;
        settings.push_back({k, from, to - from + 1});
        from = to + 1;
    }
    return settings;
}

bool onlyBlanksApart(const Value& one, const Value& other) {
    return one.kind() == Value::Kind::Text && other.kind() == Value::Kind::Text &&
           trimmedRight(one.text()) == trimmedRight(other.text());
}

QString stringName(char k) {
    // The first string is named by a blank, which trimming removes, so this undoes stringNamed().
    return (QString(kStringStem) + QChar(k)).trimmed();
}

/// A value of the file that is merged whole, with how each side changed it.
SettingsChanges::Unit wholeValue(const QString& name, const Value& base, const Value& ours,
                                 const Value& theirs, bool blanksCount) {
    // `blanksCount` is set for a settings string, where a blank at the end is the value of a
    // position. For other values a side that differs from the base only in trailing blanks does
    // not count as changed here.
    const auto changed = [&](const Value& side) {
        return blanksCount ? side != base : !(side == base || onlyBlanksApart(side, base));
    };
    SettingsChanges::Unit unit{.variable = name};
    const bool oursReally = changed(ours), theirsReally = changed(theirs);
    const bool alike =
        ours == theirs || (!blanksCount && oursReally && theirsReally && onlyBlanksApart(ours, theirs));
    // From base "AB", ours "AB " and theirs "CD" count as a change by theirs alone, so the blank
    // gives way without a clash.
    if (oursReally || theirsReally) {
        unit.oursChanged = oursReally;
        unit.theirsChanged = theirsReally;
        unit.contested = unit.clash = oursReally && theirsReally && !alike;
    } else {
        // Only blanks at the end: such a change is kept where the other side made none.
        unit.oursChanged = ours != base;
        unit.theirsChanged = theirs != base;
        // `clash` stays false: if ours is "AB " and theirs "AB  ", the caller's choice decides,
        // but nothing is recorded as having given way.
        unit.contested = unit.oursChanged && unit.theirsChanged && ours != theirs;
    }
    return unit;
}

} // namespace

QStringList SettingsChanges::Unit::keys() const {
    if (!place)
        return {variable};
    // One key per position, not per run, because runs depend on the characters in the versions
    // merged: a time stored under "2:3" is still found when a later merge joins position 3 to its
    // neighbours.
    QStringList keys;
    for (int p = place->at; p <= place->last(); ++p)
        keys << QString("%1:%2").arg(QChar(place->string)).arg(p);
    return keys;
}

QString SettingsChanges::Unit::id() const {
    if (!place)
        return variable;
    return place->length == 1
               ? QString("%1:%2").arg(QChar(place->string)).arg(place->at)
               : QString("%1:%2-%3").arg(QChar(place->string)).arg(place->at).arg(place->last());
}

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 Side wins) {
    SettingsChanges gaveWay;
    return merged(base, ours, theirs, wins, gaveWay);
}

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 Side wins, SettingsChanges& gaveWay) {
    return merged(base, ours, theirs, [&](const Unit& unit) {
        // Recorded whichever side wins. `gaveWay` is added to and not cleared first.
        if (unit.clash)
            gaveWay.add(unit);
        return unit.contested ? wins : unit.natural();
    });
}

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 const Choice& choose) {
    // Starting from theirs means that only what is taken from ours has to be written for a value
    // merged whole.
    Settings merged = theirs;
    const auto baseValues = base.variables();
    const auto ourValues = ours.variables();
    const auto theirValues = theirs.variables();
    // The three lists are paired by index, so variables() has to give the same names in the same
    // order for all three settings.
    for (size_t i = 0; i < baseValues.size(); ++i) {
        const QString& name = baseValues[i].first;
        const Value &old = baseValues[i].second, &our = ourValues[i].second, &their = theirValues[i].second;
        if (old == our && old == their)
            continue;
        const std::optional<char> string = stringNamed(name);
        const int width = string ? textWidth(old.text()) : 0;
        // Positions can be compared only if they mean the same in all three versions, hence the
        // equal widths. A string of another width on one side, or one wider than kLength, goes
        // whole.
        const bool bySetting = string && width <= Settings::kLength && textWidth(our.text()) == width &&
                               textWidth(their.text()) == width;
        if (!bySetting) {
            const Unit unit = wholeValue(name, old, our, their, string.has_value());
            if (choose(unit) == Side::Ours)
                merged.setVariable(name, our);
            continue;
        }
        const QString &oldText = old.text(), &ourText = our.text(), &theirText = their.text();
        const Positions was(oldText), mine(ourText), others(theirText);
        QString joined;
        joined.reserve(theirText.size());
        for (const SettingPlace& setting : settingsOf(*string, width, {&was, &mine, &others})) {
            const QStringView before = was.of(setting), ourOwn = mine.of(setting),
                              theirOwn = others.of(setting);
            // `contested` and `clash` are the same here, as a blank in a position is a value like
            // any other.
            const Unit unit{.place = setting,
                            .variable = name,
                            .oursChanged = ourOwn != before,
                            .theirsChanged = theirOwn != before,
                            .contested = ourOwn != before && theirOwn != before && ourOwn != theirOwn,
                            .clash = ourOwn != before && theirOwn != before && ourOwn != theirOwn};
            // The callback may have effects of its own, such as noting times, so it is not called
            // for a run that neither side changed. With single positions, base "000", ours "100"
            // and theirs "002" join to "102".
            const bool takeOurs = (unit.oursChanged || unit.theirsChanged) && choose(unit) == Side::Ours;
            joined += takeOurs ? ourOwn : theirOwn;
        }
        merged.setVariable(name, joined);
    }
    return merged;
}

QString SettingsChanges::valueOf(const Settings& settings, const Unit& unit) {
    for (const auto& [name, value] : settings.variables()) {
        if (name != unit.variable)
            continue;
        if (!unit.place)
            return value.toString();
        const QString& text = value.text();
        // A string too short for the run has no such value; going on would read past the end of
        // the positions.
        if (textWidth(text) < unit.place->last())
            return {};
        return Positions(text).of(*unit.place).toString();
    }
    return {};
}

void SettingsChanges::add(const Unit& unit) {
    if (unit.place)
        places_.push_back(*unit.place);
    else
        variables_.push_back(unit.variable);
}

QStringList SettingsChanges::ids() const {
    QStringList ids;
    // Places come first and variables after them, whatever order they were added in. Duplicates
    // are kept.
    for (const SettingPlace& place : places_)
        ids << Unit{.place = place, .variable = stringName(place.string)}.id();
    for (const QString& variable : variables_)
        ids << variable;
    return ids;
}

std::vector<SettingsChanges::Unit> SettingsChanges::unitsOf(const QStringList& ids) {
    std::vector<Unit> units;
    static const QRegularExpression place(R"(^(.):(\d+)(?:-(\d+))?$)");
    for (const QString& id : ids) {
        if (const QRegularExpressionMatch run = place.match(id); run.hasMatch()) {
            const char k = run.captured(1)[0].toLatin1();
            const int at = run.captured(2).toInt();
            const int last = run.captured(3).isEmpty() ? at : run.captured(3).toInt();
            // "2:401-402" becomes string 2, position 401, length 2. An id of this form with
            // position 0, a reversed range or a number too large for int is dropped, not read as a
            // variable name; toInt() gives 0 for the last.
            if (at >= 1 && last >= at)
                units.push_back({.place = SettingPlace{k, at, last - at + 1}, .variable = stringName(k)});
        } else if (!id.isEmpty()) {
            units.push_back({.variable = id});
        }
    }
    return units;
}

QStringList SettingsChanges::names() const {
    QStringList names;
    const auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    };
    for (const SettingPlace& place : places_) {
        QStringList shown;
        for (const SettingEntry& entry : kSettingTable) {
            // Overlap is enough, since a joined run can cover several settings: a run at 2-4 also
            // names a setting at 4-6.
            if (entry.variable.empty() && entry.place.string == place.string &&
                entry.place.at <= place.last() && place.at <= entry.place.last())
                shown << shownName(entry);
        }
        // Settings without a shown name drop out here, so string and positions are given only when
        // no setting in the run has one.
        shown.removeAll(QString());
        if (shown.isEmpty()) {
            const QString string = (QString(kStringStem) + QChar(place.string)).trimmed();
            add(place.length == 1 ? QString("%1 %2").arg(string).arg(place.at)
                                  : QString("%1 %2-%3").arg(string).arg(place.at).arg(place.last()));
        }
        for (const QString& name : shown)
            add(name);
    }
    for (const QString& variable : variables_) {
        const SettingEntry* entry = settingEntry(variable.toStdString());
        // A variable that the table lacks, or lists without a form, goes by its own name.
        add(entry && !entry->form.empty() ? shownName(*entry) : variable);
    }
    return names;
}

} // namespace pdvex
