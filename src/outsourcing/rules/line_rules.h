#pragma once

#include "core/lines.h"

/// What the lines of all outsourcing documents have in common.
namespace pdvex {

/// The test for a line that a save drops: it has no goods, or the user set its number to 0.
LineTest withoutGoodsOrNumber(const Text& goodno, const Number& lineNo);

/// How a line is priced. Each line is rounded before the lines are added up.
struct Pricing {
    const Number& quantity;
    const Number& price;
    int decimals;

    Decimal of(const Record& line) const { return (line[quantity] * line[price]).rounded(decimals); }
    Decimal total(const Lines& lines) const;
};

} // namespace pdvex
