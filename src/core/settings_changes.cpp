#include "core/settings_changes.h"

#include "core/settings.h"
#include "platform/values/text.h"

#include <algorithm>
#include <optional>

namespace pdvex {
namespace {

/// The character that starts at this position, be it one or two positions wide.
QString characterAt(const Settings& settings, char k, int pos) {
    const QString wide = settings.at({k, pos, 2});
    return !wide.isEmpty() && wide[0].unicode() >= 0x80 ? wide : settings.at({k, pos});
}

QString changesIn(char k, const Settings& before, const Settings& now) {
    QString changes;
    for (int pos = 1; pos <= Settings::kLength; ++pos) {
        const QString old = characterAt(before, k, pos);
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
        const bool translated = now.english() && k != Settings::kFirst && k != '2' && k != '3';
        if (const QString changes = changesIn(k, before, now); !changes.isEmpty())
            list += QString(translated ? "<Parameter%1>" : "<參%1>").arg(QChar(k)) + changes;
    }
    if (now.settingChangesShown()) {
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
    return name.size() == kStringStem.size() ? Settings::kFirst : name.back().toLatin1();
}

/// For each position of a text as the settings count them, counted from 0, whether a character that
/// began before it takes it too.
std::vector<bool> secondHalves(const QString& text) {
    std::vector<bool> halves;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        for (int half = 0; half < textWidth(text.sliced(i, units)); ++half)
            halves.push_back(half > 0);
        i += units;
    }
    return halves;
}

/// The settings of one string, each as a run of positions: those of the table, a position that none takes
/// as one of its own, and runs that a character of any of the versions stands over joined.
std::vector<SettingPlace> settingsOf(char k, int width, std::initializer_list<QString> versions) {
    // joined[p]: position p + 1 belongs to the same setting as position p.
    std::vector<bool> joined(size_t(width) + 1, false);
    for (const SettingEntry& entry : kSettingTable) {
        if (entry.variable.empty() && entry.place.string == k) {
            for (int p = entry.place.at; p < entry.place.last() && p < width; ++p)
                joined[size_t(p)] = true;
        }
    }
    for (const QString& version : versions) {
        const std::vector<bool> halves = secondHalves(version);
        for (size_t p = 1; p < halves.size() && p < size_t(width); ++p) {
            if (halves[p])
                joined[p] = true;
        }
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

/// Which side's value a merged setting takes, and whether the other's gave way.
struct Outcome {
    bool takeOurs;
    bool clash;
};

Outcome outcome(const Value& base, const Value& ours, const Value& theirs, SettingsChanges::Side wins,
                bool blanksCount) {
    const auto changed = [&](const Value& side) {
        return blanksCount ? side != base : !(side == base || onlyBlanksApart(side, base));
    };
    const bool oursChanged = changed(ours), theirsChanged = changed(theirs);
    const bool oursWin = wins == SettingsChanges::Side::Ours;
    if (oursChanged && theirsChanged) {
        const bool alike = ours == theirs || (!blanksCount && onlyBlanksApart(ours, theirs));
        return {oursWin, !alike};
    }
    if (oursChanged || theirsChanged)
        return {oursChanged, false};
    // Neither changed more than blanks at the end: that change is kept where the other made none.
    return {ours != base && (theirs == base || oursWin), false};
}

} // namespace

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 Side wins) {
    SettingsChanges gaveWay;
    return merged(base, ours, theirs, wins, gaveWay);
}

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 Side wins, SettingsChanges& gaveWay) {
    Settings merged = theirs;
    const auto was = base.variables();
    const auto mine = ours.variables();
    const auto others = theirs.variables();
    for (size_t i = 0; i < was.size(); ++i) {
        const QString& name = was[i].first;
        const Value &old = was[i].second, &our = mine[i].second, &their = others[i].second;
        if (old == our && old == their)
            continue;
        const std::optional<char> string = stringNamed(name);
        const int width = string ? textWidth(old.text()) : 0;
        const bool bySetting = string && width <= Settings::kLength && textWidth(our.text()) == width &&
                               textWidth(their.text()) == width;
        if (!bySetting) {
            const Outcome taken = outcome(old, our, their, wins, string.has_value());
            if (taken.takeOurs)
                merged.setVariable(name, our);
            if (taken.clash)
                gaveWay.variables_.push_back(name);
            continue;
        }
        for (const SettingPlace& setting :
             settingsOf(*string, width, {old.text(), our.text(), their.text()})) {
            const Outcome taken = outcome(base.at(setting), ours.at(setting), theirs.at(setting), wins, true);
            if (taken.takeOurs)
                merged.set(setting, ours.at(setting));
            if (taken.clash)
                gaveWay.places_.push_back(setting);
        }
    }
    return merged;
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
            if (entry.variable.empty() && entry.place.string == place.string &&
                entry.place.at <= place.last() && place.at <= entry.place.last())
                shown << shownName(entry);
        }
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
        add(entry && !entry->form.empty() ? shownName(*entry) : variable);
    }
    return names;
}

} // namespace pdvex
