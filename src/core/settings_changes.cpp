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

/// Each position of a text, as the settings count them: the character that takes it, and which of its
/// positions this is.
std::vector<std::pair<QString, int>> positionsOf(const QString& text) {
    std::vector<std::pair<QString, int>> positions;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.sliced(i, units);
        for (int half = 0; half < textWidth(character); ++half)
            positions.emplace_back(character, half);
        i += units;
    }
    return positions;
}

bool onlyBlanksAtTheEnd(const Value& was, const Value& now) {
    return was.kind() == Value::Kind::Text && now.kind() == Value::Kind::Text &&
           trimmedRight(was.text()) == trimmedRight(now.text());
}

Value valueOf(const Settings& settings, const QString& name) {
    for (auto& [known, value] : settings.variables()) {
        if (known == name)
            return value;
    }
    return {};
}

} // namespace

SettingsChanges SettingsChanges::between(const Settings& before, const Settings& after) {
    SettingsChanges changes;
    const auto was = before.variables();
    const auto now = after.variables();
    for (size_t i = 0; i < was.size(); ++i) {
        const auto& [name, old] = was[i];
        const Value& current = now[i].second;
        if (old == current)
            continue;
        const std::optional<char> string = stringNamed(name);
        const auto oldPositions = string ? positionsOf(old.text()) : decltype(positionsOf({})){};
        const auto newPositions = string ? positionsOf(current.text()) : oldPositions;
        // A string that has grown or shrunk, which only those beyond the tenth may, changes as a whole.
        if (!string || oldPositions.size() != newPositions.size() ||
            int(newPositions.size()) > Settings::kLength) {
            changes.values_.push_back({name, old, current});
            continue;
        }
        const int width = int(newPositions.size());
        const auto splitsAt = [&](int p) { // whether a character runs on from position p into p + 1
            return p + 1 < width && (oldPositions[p + 1].second > 0 || newPositions[p + 1].second > 0);
        };
        for (int p = 0; p < width; ++p) {
            if (oldPositions[p] == newPositions[p])
                continue;
            int first = p;
            while (first > 0 && (oldPositions[first].second > 0 || newPositions[first].second > 0))
                --first;
            int last = p;
            while (last + 1 < width && (oldPositions[last + 1] != newPositions[last + 1] || splitsAt(last)))
                ++last;
            changes.runs_.push_back(
                {*string, first + 1, last - first + 1, after.at({*string, first + 1, last - first + 1})});
            p = last;
        }
    }
    return changes;
}

Settings SettingsChanges::merged(const Settings& base, const Settings& ours, const Settings& theirs,
                                 Side wins, SettingsChanges& gaveWay) {
    const SettingsChanges mine = between(base, ours);
    Settings merged = theirs;
    if (wins == Side::Ours) {
        between(base, theirs).without(mine, gaveWay);
        mine.applyTo(merged);
    } else {
        mine.without(between(base, theirs), gaveWay).applyTo(merged);
    }
    return merged;
}

void SettingsChanges::applyTo(Settings& settings) const {
    for (const Run& run : runs_)
        settings.set({run.string, run.at, run.length}, run.now);
    for (const Changed& value : values_) {
        if (onlyBlanksAtTheEnd(value.was, value.now) &&
            !onlyBlanksAtTheEnd(value.was, valueOf(settings, value.name)))
            continue;
        settings.setVariable(value.name, value.now);
    }
}

bool SettingsChanges::clashes(const Run& run, const SettingsChanges& other) const {
    for (const Run& theirs : other.runs_) {
        const int from = std::max(run.at, theirs.at);
        const int to = std::min(run.at + run.length, theirs.at + theirs.length);
        if (theirs.string != run.string || from >= to)
            continue;
        // Each as it would leave the string, over the positions that both change.
        Settings ours, others;
        ours.set({run.string, run.at, run.length}, run.now);
        others.set({run.string, theirs.at, theirs.length}, theirs.now);
        if (const SettingPlace both{run.string, from, to - from}; ours.at(both) != others.at(both))
            return true;
    }
    // A string that the other changed as a whole.
    for (const Changed& theirs : other.values_) {
        if (stringNamed(theirs.name) == run.string)
            return true;
    }
    return false;
}

bool SettingsChanges::clashes(const Changed& value, const SettingsChanges& other) const {
    for (const Changed& theirs : other.values_) {
        if (theirs.name == value.name)
            return theirs.now != value.now && !onlyBlanksAtTheEnd(theirs.now, value.now);
    }
    const std::optional<char> string = stringNamed(value.name);
    return string && std::any_of(other.runs_.begin(), other.runs_.end(),
                                 [&](const Run& theirs) { return theirs.string == *string; });
}

SettingsChanges SettingsChanges::without(const SettingsChanges& other, SettingsChanges& clashing) const {
    SettingsChanges kept;
    for (const Run& run : runs_)
        (clashes(run, other) ? clashing : kept).runs_.push_back(run);
    for (const Changed& value : values_)
        (clashes(value, other) ? clashing : kept).values_.push_back(value);
    return kept;
}

QStringList SettingsChanges::names() const {
    QStringList names;
    for (const Run& run : runs_) {
        const QString name = QString(kStringStem) + QChar(run.string);
        names << (run.length == 1
                      ? QString("%1 %2").arg(name.trimmed()).arg(run.at)
                      : QString("%1 %2-%3").arg(name.trimmed()).arg(run.at).arg(run.at + run.length - 1));
    }
    for (const Changed& value : values_)
        names << value.name;
    return names;
}

} // namespace pdvex
