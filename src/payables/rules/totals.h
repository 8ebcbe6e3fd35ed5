#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

/// The same rows, with room in these fields for totals that a single document could never reach.
RowSet widened(const RowSet& rows, const Fields& amounts);

/// Sorts the rows by the amount, the largest first, and numbers them 1, 2, 3 in `rank`. Equal amounts keep
/// their order.
void rankBy(RowSet& rows, const Field& amount, const Field& rank);

} // namespace pdvex
