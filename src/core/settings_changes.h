#pragma once

#include "platform/values/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pdvex {

class Settings;

/// Lists the positions of the first ten settings strings that differ, as in "<參2>  40:0/1,"; empty when
/// none does. While setting 107 is '!' the list also goes to `show`, as a `msgbox` text.
QString chksysMark(const Settings& before, const Settings& now,
                   const std::function<void(const QString&)>& show);

/// What one side changed of the settings since they were as `before`: each run of positions of a settings
/// string that differs, widened so that it splits no character on either side, and each other value that
/// differs. Put over settings that someone else has changed meanwhile, they keep what that one changed
/// elsewhere.
///
///     SettingsChanges ours = SettingsChanges::between(asRead, asSaved);
///     Settings now = Settings::load(path); // with what another workstation has saved since
///     ours.applyTo(now);
class SettingsChanges {
public:
    static SettingsChanges between(const Settings& before, const Settings& after);

    enum class Side { Ours, Theirs };
    /// Ours and theirs, both changed since `base`, as one: each keeps the values that it alone changed, and
    /// where both changed one value to different things, the side that `wins` keeps it. The other side's
    /// changes that gave way go to `gaveWay`.
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs, Side wins,
                           SettingsChanges& gaveWay);

    bool isEmpty() const { return runs_.empty() && values_.empty(); }
    /// Puts these changes over the settings. A value of which only blanks at its end were added or taken
    /// off is left as it is where someone else has changed it.
    void applyTo(Settings& settings) const;
    /// These changes but those that change a value which `other` changes too, to something else; the
    /// clashing ones go to `clashes`.
    SettingsChanges without(const SettingsChanges& other, SettingsChanges& clashes) const;
    /// Each change by its string and positions, or by its variable: "_xsysmark 250", "_xsysmark2 180-187",
    /// "_xtitle".
    QStringList names() const;

private:
    /// Positions counted from 1 as the settings count them; `now` is what they hold after.
    struct Run {
        char string;
        int at;
        int length;
        QString now;
    };
    struct Changed {
        QString name;
        Value was;
        Value now;
    };

    bool clashes(const Run& run, const SettingsChanges& other) const;
    bool clashes(const Changed& value, const SettingsChanges& other) const;

    std::vector<Run> runs_;
    std::vector<Changed> values_;
};

} // namespace pdvex
