/*
 * Lists the components of a product in one of three ways. A single level is one query that looks
 * up the names itself. The other two read the bills down to the given depth, explode one unit of
 * the product over them, keep the components that the listing asks for, and then add names and
 * sort.
 */
#include "products/rules/bill_listing.h"

#include "platform/store/store.h"
#include "products/rules/explosion.h"
#include "schema/bills.h"
#include "schema/goods.h"

#include <map>

namespace pdvex {
namespace {

using namespace db;

// Fetches the goods of all rows in one call instead of one for each row. byCode points into found,
// which must stay unchanged until the loop ends. A row whose goods is not found is left as it is.
void addNames(Store& store, RowSet& rows) {
    std::vector<Value> codes;
    for (const Record& row : rows)
        codes.push_back(row[bitem.goodno]);
    const RowSet found = store.findAll(goods.goodno, std::move(codes));
    std::map<QString, const Record*> byCode;
    for (const Record& item : found)
        byCode.emplace(item[goods.goodno], &item);
    for (Record& row : rows) {
        if (const auto item = byCode.find(row[bitem.goodno]); item != byCode.end())
            row.assign(*item->second, {goods.goodname, goods.unit});
    }
}

} // namespace

RowSet billRows(Store& store, const QString& product, BillListing listing, int levels) {
    if (listing == BillListing::SingleLevel)
        return store.select(
            bitem_v.query(product).lookUp(goods.goodno, bitem.goodno, {goods.goodname, goods.unit}));

    // Ratios multiplied down a path outgrow the stored field.
    const Number quantity(bitem.bomqty.name(), 19, bitem.bomqty.decimals());
    RowSet rows({bitem.prodno, bitem.goodno, quantity, bitem.unitcost, bitem.desc2, bitem.badrate,
                 bitem.line_no, bitem.bomlevel, bitem.bomfinal, goods.goodname, goods.unit});
    // Must live until the rows are copied, because each need.line points into these bills.
    const BillOf bills = storedBillsBelow(store, product, levels);
    // Starting from 1 gives the usage per unit: 2 of an assembly that takes 3 of a part lists the
    // part with 6.
    for (const Need& need : explode(bills, product, 1, {.levels = levels, .decimals = quantity.decimals()})) {
        if (need.isMaterial || listing == BillListing::AllLevels) {
            rows.append(*need.line)
                .set(quantity, need.quantity)
                .set(bitem.bomlevel, need.level)
                .set(bitem.bomfinal, need.isMaterial ? "*" : "");
        }
    }
    addNames(store, rows);
    rows.sortBy({bitem.bomlevel, bitem.prodno});
    return rows;
}

} // namespace pdvex
