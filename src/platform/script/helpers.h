#pragma once

#include "platform/script/script_object.h"

namespace pdvex {

/// The function of this lower-case name that every program and every layout has, or undefined:
///
///     formatDate(date)                         in the program's date form
///     makeDate(year, month, day)               makeDate(text) reads that form; makeDate() is the empty date
///     formatNumber(number, decimals, commas)   with commas unless `commas` is false
///     round(number, decimals)                  half away from zero
///     toNumber(text)                           the number that the text begins with, or 0
///     trim(text)  padRight(text, width)        widths count a Chinese character as 2
///     empty(value)                             blank, 0, the empty date or false
ScriptValue scriptHelper(const QString& name);

} // namespace pdvex
