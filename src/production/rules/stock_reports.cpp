/*
 * Lists stock by goods or by room, in the unit that the user chose. Both reports select their rows
 * and hand them to stockFeed, which converts, filters and sorts them in that order. Room rows must
 * therefore carry the goods' unit, factor and discontinued fields too.
 */
#include "production/rules/stock_reports.h"

#include "platform/store/store.h"
#include "products/rules/kinds.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;
using enum StockUnit;

// The unit's name goes into `gwunit` for every choice, but a base quantity stays as it is. With 12
// to the large unit, 120 pieces become 10. A factor of zero gives 0 and avoids the division.
void convert(Record& row, StockUnit unit) {
    row.set(goods.gwunit, row[unit == Large ? goods.punit1 : unit == Middle ? goods.punit2 : goods.unit]);
    if (unit == Base)
        return;
    const Decimal factor = row[unit == Large ? goods.pquan1 : goods.pquan2];
    row.set(goods.quantity, factor.isZero() ? 0 : row[goods.quantity] / factor);
}

/// `rows` have the goods' fields, under their names.
report::Feed stockFeed(RowSet rows, const StockChoice& choice) {
    // Converting comes before filtering, so goods without a factor for the chosen unit count as
    // zero and vanish when zero stock is not wanted.
    for (Record& row : rows)
        convert(row, choice.unit);
    rows.removeIf([&](const Record& row) {
        return (!choice.withZero && row[goods.quantity].isZero()) ||
               (!choice.withDiscontinued && row[goods.stopmark] == 1);
    });
    rows.sortBy({goods.goodno});

    report::Feed feed{std::move(rows), choice.goods.as("xBeginno", "xEndno")};
    feed.variables.set("cKindno", asStoredByGoods(choice.kind))
        .set("cUnit", choice.unit == Large    ? "大單位"
                      : choice.unit == Middle ? "中單位"
                                              : "單位");
    return feed;
}

} // namespace

PrintJob goodsStock(Store& store, const StockChoice& choice) {
    RowSet rows = store.select(from(goods)
                                   .lookUp(sup.supno, goods.supno, {sup.supname})
                                   .where(choice.goods.of(goods.goodno) &&
                                          equalsIfGiven(goods.kindno, asStoredByGoods(choice.kind))));
    // This is settled before stockFeed removes rows, to tell a choice that matches no goods from
    // one whose goods are all hidden.
    const QString whenEmpty = rows.empty() ? kNothingFound : QString();
    // The sums are taken before the rows are moved away, so they cover goods that the filter then
    // hides.
    const Scope sums{{"nTotcost", rows.sum(goods.cost)}, {"nTotprice", rows.sum(goods.listprice)}};
    report::Feed feed = stockFeed(std::move(rows), choice);
    feed.variables.merge(sums);
    return {"rpgqty", std::move(feed), whenEmpty};
}

PrintJob roomStock(Store& store, const StockChoice& choice, const Codes& rooms) {
    const QString kindno = asStoredByGoods(choice.kind);
    // `quantity` is not looked up from the goods: it is the room's own, which stockFeed reads
    // under the same name.
    const Query held = from(dgoods)
                           .lookUp(goods.goodno, dgoods.goodno,
                                   {goods.goodname, goods.kindno, goods.unit, goods.gwunit, goods.punit1,
                                    goods.punit2, goods.pquan1, goods.pquan2, goods.stopmark})
                           .where(choice.goods.of(dgoods.goodno) && rooms.of(dgoods.stno) &&
                                  equalsIfGiven(goods.kindno, kindno));
    report::Feed feed = stockFeed(store.select(held), choice);
    feed.variables.merge(rooms.as("xBstno", "xEstno"))
        .set("cK", kindno.isEmpty() ? "全部" : kindno)
        .set("nOptype", choice.withZero ? 2 : 1);
    feed.relate(store, dgoods.stno, stock.stno);
    return {"rpdgqty", std::move(feed), kNothingFound};
}

} // namespace pdvex
