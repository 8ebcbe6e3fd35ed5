#pragma once

#include "platform/store/row_set.h"

#include <functional>
#include <vector>

/// Turns a quantity of a product into quantities of its components.
namespace pdvex {

class Store;

/// The value of `bomtype` for an explosion of one level. Any other goes down to the last.
inline constexpr int kSingleLevel = 1;

/// A product's rows of `bitem` in stored order; none for a goods that has no bill.
using BillOf = std::function<const RowSet&(const QString& product)>;

/// Reads each bill from the store once.
BillOf storedBills(Store& store);

/// The bills that a walk from `product` down to `levels` can ask for, read one level at a time. Any other
/// goods has none.
BillOf storedBillsBelow(Store& store, const QString& product, int levels);

struct Need {
    QString goodno;
    Decimal quantity;
    /// 1 for the product's own components.
    int level = 1;
    /// False for an assembly whose components follow in the walk.
    bool isMaterial = true;
    /// The row of `bitem` that asked for it. It lasts as long as the BillOf.
    const Record* line = nullptr;
};

using Needs = std::vector<Need>;

/// The uses differ on purpose in how deep they go and how they round.
struct Explosion {
    /// The deepest level in the result. An assembly there counts as a material, which also ends a bill that
    /// contains itself.
    int levels = 1;
    /// Whether each component is raised by its own loss rate.
    bool withLoss = false;
    /// Quantities are rounded to these at every level.
    int decimals = Decimal::kMaxDecimals;
};

/// Every component, level by level. Throws Refusal when there are more than anybody could use.
Needs explode(const BillOf& billOf, const QString& product, const Decimal& quantity, const Explosion& how);

/// The materials among them, one for each code, in code order.
Needs totalled(const Needs& needs);

/// What one unit of the parent takes of a bill's line.
Decimal usageOf(const Record& line, bool withLoss);

} // namespace pdvex
