#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace pdvex {

/// `ntop`: the amount rounded to `decimals`, written in a cost code of thirteen characters that stand
/// for the digits 0 to 9, the point, the plus and the minus sign. A code that is shorter leaves blanks
/// for the symbols it has no character for. Each symbol is replaced once.
QString ntop(const Decimal& amount, const QString& code, int decimals);

/// `capprice`: a whole amount of money in capital numerals, such as 壹仟貳佰參拾圓整; a negative one
/// begins with ＜負＞. Throws Error for an amount of a hundred million or more, which has no place.
QString capprice(const Decimal& amount);

} // namespace pdvex
