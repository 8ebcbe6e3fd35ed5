#pragma once

#include "products/rules/explosion.h"

namespace pdvex {

/// A quantity of a product that came in, for an order or a notice.
struct Received {
    QString tradeno;
    QString product;
    Decimal quantity;
};

struct UsageRule {
    bool singleLevel = true;
    bool withLoss = false;
    int depthSetting = 0;
    /// As in Explosion.
    int decimals = Decimal::kMaxDecimals;
};

/// The materials that went into the products, as numbered lines with `goodno`, `prodno`, `tradeno` and a
/// quantity named like `used`. A single level gives each line of each bill, with the product's quantity in
/// `inpqty`; the last level gives totals by product, material and number.
RowSet materialUsage(const BillOf& billOf, const std::vector<Received>& received, const Number& used,
                     const UsageRule& rule);

} // namespace pdvex
