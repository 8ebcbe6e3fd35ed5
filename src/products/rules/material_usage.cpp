/*
 * Works out which components went into received products. Each receipt is exploded on its own, and
 * its needs become rows that carry the product and order number. Unless a single level is asked
 * for, the rows are then totalled across receipts, and line numbers are given last.
 */
#include "products/rules/material_usage.h"

namespace pdvex {

RowSet materialUsage(const BillOf& billOf, const std::vector<Received>& received, const Number& used,
                     const UsageRule& rule) {
    const Integer lineNo("line_no");
    const Text material("goodno", 20);
    const Text product("prodno", 20);
    const Text tradeno("tradeno", 10);
    const Number productQuantity("inpqty", 14, 4);
    // A depth setting of zero or less still explodes one level.
    const Explosion how{.levels = rule.singleLevel ? 1 : std::max(1, rule.depthSetting),
                        .withLoss = rule.withLoss,
                        .decimals = rule.decimals};

    RowSet usage({lineNo, material, used, product, tradeno, productQuantity});
    for (const Received& made : received) {
        if (made.product.isEmpty())
            continue;
        const Needs needs = explode(billOf, made.product, made.quantity, how);
        for (const Need& need : rule.singleLevel ? needs : totalled(needs)) {
            usage.append()
                .set(material, need.goodno)
                .set(used, need.quantity)
                .set(product, made.product)
                .set(tradeno, made.tradeno)
                .set(productQuantity, rule.singleLevel ? made.quantity : 0);
        }
    }
    // Two receipts of one product under the same number that used 4 and 6 of a material end as one
    // line of 10. Numbering has to follow, because this replaces the rows.
    if (!rule.singleLevel)
        usage = usage.totalledBy({product, material, tradeno}, {used});
    for (int position = 0; Record & line : usage)
        line.set(lineNo, ++position);
    return usage;
}

} // namespace pdvex
