#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace pdvex {

/// How a number is typed and shown. The width counts sign, digits and point, but no commas.
struct Mask {
    int width = 0;
    int decimals = 0;
    bool commas = false;

    /// From a picture such as "99999.9999" or "9,999,999.99".
    static Mask fromPicture(QStringView picture);

    /// Characters left of the point, the sign among them.
    int wholeWidth() const { return decimals > 0 ? width - decimals - 1 : width; }
    /// Whether the number, once rounded, is narrow enough.
    bool fits(const Decimal& number) const;
    /// Rounded and without blanks; never cut, even when it does not fit.
    QString format(const Decimal& number) const;

    bool operator==(const Mask&) const = default;
};

} // namespace pdvex
