#pragma once

#include "core/setting_table.h"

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
    /// Each side keeps the settings that it alone changed; where both changed one setting to different
    /// things, the side that `wins` keeps it whole, and the other's goes to `gaveWay`. A change that only
    /// adds or takes off blanks at the end of a value gives way to any other change of it.
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs, Side wins,
                           SettingsChanges& gaveWay);
    static Settings merged(const Settings& base, const Settings& ours, const Settings& theirs, Side wins);

    bool isEmpty() const { return places_.empty() && variables_.empty(); }
    /// Each setting as the administrator knows it: by its form and the caption of its field there
    /// ("系統參數設定 [06]單價小數", "公司抬頭設定 公司名稱"), and where no form shows it by its string
    /// and positions or by its variable ("_xsysmark 107", "_xsysmark2 401-402", "_xbkdir").
    QStringList names() const;

private:
    std::vector<SettingPlace> places_;
    std::vector<QString> variables_;
};

} // namespace pdvex
