#pragma once

#include <QString>

#include <functional>

namespace pdvex {

class Settings;

/// Lists the positions of the first ten settings strings that differ, as in "<參2>  40:0/1,"; empty when
/// none does. While setting 107 is '!' the list also goes to `show`, as a `msgbox` text.
QString chksysMark(const Settings& before, const Settings& now,
                   const std::function<void(const QString&)>& show);

} // namespace pdvex
