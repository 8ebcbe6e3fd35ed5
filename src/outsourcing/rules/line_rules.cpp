/*
 * Supplies the test for lines to drop and the sum of line prices.
 */
#include "outsourcing/rules/line_rules.h"

namespace pdvex {

LineTest withoutGoodsOrNumber(const Text& goodno, const Number& lineNo) {
    return [goodno, lineNo](const Record& line) { return line[goodno].isEmpty() || line[lineNo].isZero(); };
}

Decimal Pricing::total(const Lines& lines) const {
    Decimal sum;
    // Two lines of 0.4 at 0 decimals total 0, not 1.
    for (const Record& line : lines)
        sum += of(line);
    return sum;
}

} // namespace pdvex
