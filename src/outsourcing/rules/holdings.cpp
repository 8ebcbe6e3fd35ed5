/*
 * Describes changes of the stock held by subcontractors and of the firm's stock by lot, and
 * queries the latter. The two posting functions only build a description; the caller gives the
 * sign and has it carried out.
 */
#include "outsourcing/rules/holdings.h"

#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/stock.h"

namespace pdvex {

using namespace db;

Posting toSupplierStock(const QString& supno, const QString& goodno, const Decimal& quantity) {
    return {.balance = ssgoods.quantity,
            .key = {{ssgoods.supno, supno}, {ssgoods.goodno, goodno}},
            .amount = quantity,
            .createsRow = true};
}

// Unlike toSupplierStock(), this does not ask for a missing row to be created. isLotOnFile() tests
// for the same three keys.
Posting toLotStock(const Record& line, const Decimal& quantity) {
    return {bgoods.quantity,
            {{bgoods.lotno, line[bgoods.lotno]},
             {bgoods.goodno, line[bgoods.goodno]},
             {bgoods.stno, line[bgoods.stno]}},
            quantity};
}

bool isLotOnFile(Store& store, const Record& line) {
    // The lot number alone is not enough: the same lot of the same goods under another stno is a
    // different row.
    return store.count(bgoods, bgoods.lotno == line[bgoods.lotno] && bgoods.goodno == line[bgoods.goodno] &&
                                   bgoods.stno == line[bgoods.stno]) > 0;
}

// Rows at zero or below are left out.
RowSet lotsInStock(Store& store, const Codes& goodsRange, const Codes& lotRange, const QString& kindno) {
    return store.select(from(bgoods)
                            .lookUp(goods.goodno, bgoods.goodno, {goods.goodname})
                            .where(goodsRange.of(bgoods.goodno) && lotRange.of(bgoods.lotno) &&
                                   bgoods.quantity > 0 && equalsIfGiven(goods.kindno, kindno))
                            .orderBy({bgoods.goodno, bgoods.lotno}));
}

} // namespace pdvex
