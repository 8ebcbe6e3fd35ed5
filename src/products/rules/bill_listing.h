#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

class Store;

/// Numbered as layouts know them.
enum class BillListing {
    SingleLevel = 1, ///< the product's own lines, by line number
    AllLevels,       ///< assemblies and materials, by level and parent
    LastLevel,       ///< of those, the materials
};

/// Rows like those of `bitem`, with `goodname` and `unit`. `bomqty` is what one unit of the product takes,
/// without losses, and nothing is totalled. No row is deeper than `levels`.
RowSet billRows(Store& store, const QString& product, BillListing listing, int levels);

} // namespace pdvex
