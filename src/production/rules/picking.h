#pragma once

#include "core/numbering.h"
#include "core/posting.h"

namespace pdvex {

extern const Numbering kPickingNumbering;

/// The value of `moptype` for material that leaves the stores. Any other is a return.
inline constexpr int kPicking = 1;

/// Adds its lines to a draft over `mop_v`.
Lines& addSlipLines(Draft& draft);

Postings postingsOfSlip(const Document& slip);

/// Slip lines for what is still to be picked of an order's materials.
RowSet outstandingLines(Store& store, const QString& tradeno);

/// The slip's lines for its picking quantity, worked out from the bill. Lines that are there keep all but
/// their quantity, unless the order is exploded to the last level.
RowSet recomputedLines(Store& store, const Record& slip, const RowSet& lines, int depthSetting);

/// How much of a slip line's need the order has not been issued yet.
Decimal outstandingFor(Store& store, const QString& tradeno, const Record& line);

} // namespace pdvex
