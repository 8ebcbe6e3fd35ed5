#pragma once

#include "core/draft.h"
#include "core/numbering.h"
#include "products/rules/explosion.h"

namespace pdvex {

extern const Numbering kOrderNumbering;

/// Adds its material lines to a draft over `manucmd_v`.
Lines& addOrderLines(Draft& draft);

/// The material lines that an order's bill calls for, with serials that follow `lastSerial`.
RowSet materialLines(const BillOf& billOf, const Record& order, int depthSetting, int lastSerial);

/// The serial after which new material lines start. They start again from 1 only while no stored slip
/// can point at the old ones.
int serialsInUse(Store& store, const Record& order);

Decimal unproduced(const Record& order);
Decimal unpicked(const Record& order);

} // namespace pdvex
