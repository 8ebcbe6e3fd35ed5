#pragma once

#include "lots_labels/rules/movements.h"

namespace pdvex {

/// Makes all lot stock what the movements add up to: our own, and those that `linked` totals. Ours are read
/// in the transaction that writes, so that no document saved meanwhile is lost. `reached` hears of every lot
/// as its turn comes, and must show no box.
void recomputeLotStock(Store& store, LotTotals linked, const std::function<void(const Lot&)>& reached);

} // namespace pdvex
