#pragma once

#include "core/draft.h"
#include "core/numbering.h"
#include "outsourcing/rules/line_rules.h"

namespace pdvex {

extern const Numbering kDeductionNumbering;

/// Adds its lines to a draft over `outsub_v`.
Lines& addDeductionLines(Draft& draft);

/// The total over its lines is a deduction's `amount`.
Pricing deductionCharge(const Settings& settings);

/// Every save works out the amount from the lines that it writes.
void addUpAtSave(Draft& draft, const Lines& lines, const Settings& settings);

} // namespace pdvex
