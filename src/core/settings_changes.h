#pragma once

#include "core/setting_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pdvex {

class Settings;

/// Lists the positions of the first ten settings strings that differ, as in "<參2>  40:0/1,"; empty when
/// none does. While setting 107 is '!' the list also goes to `show`, as a `msgbox` text.
QString chksysMark(const Settings& before, const Settings& now,
                   const std::function<void(const QString&)>& show);

/// Two sides' settings, both changed since they were alike, made one setting by setting.
///
/// The unit is a setting of the table (setting_table.h): a position, or a run of positions with its width,
/// or one of the file's other values. A position that no setting takes is one of its own; a character of
/// two positions is never split, so that where one stands over two settings, they go together. A string
/// beyond the tenth whose length changed is one value.
///
///     SettingsChanges gaveWay;
///     Settings saved = SettingsChanges::merged(asRead, asSaved, Settings::load(path), Side::Ours, gaveWay);
class SettingsChanges {
public:
    enum class Side { Ours, Theirs };

    /// One setting as a merge meets it: a run of positions of a settings string, or another value of the
    /// file.
    struct Unit {
        std::optional<SettingPlace> place; ///< none for a value that is not taken by its positions
        QString variable;                  ///< that value's name; of a place, its string's
        bool oursChanged = false;
        bool theirsChanged = false;
        /// Both changed it to different things, so one must give way. A change of the blanks at the end of
        /// a value alone is not counted as a change where another side changed more.
        bool contested = false;
        /// Of a contested one: a change of more than blanks gives way, which is told.
        bool clash = false;

        /// The side whose value stands where it is not contested.
        Side natural() const { return oursChanged && !theirsChanged ? Side::Ours : Side::Theirs; }
        /// Where its time of change is kept: "k:p" for each position (k the string, " " the first), or the
        /// value's name.
        QStringList keys() const;
        /// How a record of it names it: "k:p" or "k:p-q" of a place, or the value's name.
        QString id() const;
    };
    /// Which side's value a merged setting takes. It is asked of every setting that either side changed.
    using Choice = std::function<Side(const Unit&)>;
    /// Each side keeps the settings that it alone changed; where both changed one setting to different
    /// things, the side that `wins` keeps it whole, and the other's goes to `gaveWay`. A change that only
    /// adds or takes off blanks at the end of a value gives way to any other change of it.
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs, Side wins,
                           SettingsChanges& gaveWay);
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs, Side wins);
    /// The same, with each setting's side chosen on its own.
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs,
                           const Choice& choose);

    /// What a setting holds in those settings, as text; empty where they have no such value.
    static QString valueOf(const Settings& settings, const Unit& unit);
    /// The settings that records name by Unit::id().
    static std::vector<Unit> unitsOf(const QStringList& ids);
    void add(const Unit& unit);
    bool isEmpty() const { return places_.empty() && variables_.empty(); }
    /// Their ids, as Unit::id() gives them.
    QStringList ids() const;
    /// Each setting as the administrator knows it: by its form and the caption of its field there
    /// ("系統參數設定 [06]單價小數", "公司抬頭設定 公司名稱"), and where no form shows it by its string
    /// and positions or by its variable ("_xsysmark 107", "_xsysmark2 401-402", "_xbkdir").
    QStringList names() const;

private:
    std::vector<SettingPlace> places_;
    std::vector<QString> variables_;
};

} // namespace pdvex
