/*
 * Builds print jobs on picking and on the material of production orders. Each report selects rows
 * for a period or a range of codes, passes the limits on as named variables, sorts the rows and
 * relates them to other tables. The two picking reports share pickingFeed and the two on a range
 * of orders share materialsOf, so a change there reaches both.
 */
#include "production/rules/material_reports.h"

#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

// Targets for mop.line_no and manucmd.goodno, which stand in one row with mopitem.line_no and
// manucmdi.goodno and need names apart from them.
const Text slipLine("line_no2", 10);
const Text product("prodno", 20);

/// Every material line beside its order. Orders come first, so that their indexes find the lines.
Query ordersWithMaterials() {
    return from(manucmd).join(manucmdi, manucmdi.tradeno == manucmd.tradeno);
}

/// The columns that both reports on a range of orders begin with, and then `more`.
Query materialsOf(const Codes& orders, const Fields& more) {
    // The join already makes both order numbers equal. Repeating the range on the lines leaves the
    // result as it is and gives both tables a limit of their own.
    Query query = ordersWithMaterials()
                      .where(orders.of(manucmd.tradeno) && orders.of(manucmdi.tradeno))
                      .only({manucmd.tradeno, manucmd.salcno})
                      .also(manucmd.goodno, product);
    // The second argument of also() is the column that receives the value, so these fields keep
    // their own names.
    for (const Fields& fields : {Fields{manucmd.pshipqty, manucmd.prodqty, manucmd.fbegdate}, more}) {
        for (const Field& field : fields)
            query.also(field, field);
    }
    return query;
}

/// `lines` has each picking line beside its slip.
report::Feed pickingFeed(Store& store, Query lines, const Period& picked, const std::vector<SortKey>& order) {
    // Some columns carry another field's value: mopitem.batchno holds mop.goodno, mop.checkman
    // holds manucmd.salcno and mop.rem holds manucmd.mtradeno. Read the rows by these target
    // names. The query must already include mop, since its fields are used here.
    lines.where(picked.of(mopitem.datadate))
        .lookUp(manucmd.tradeno, mop.tradeno, {})
        .only({mopitem.mopno, mopitem.datadate, mopitem.line_no, mopitem.goodno, mopitem.needqty,
               mopitem.mopqty, mopitem.stno})
        .also(mop.goodno, mopitem.batchno)
        .also(mopitem.pkno, mopitem.pkno)
        .also(mop.tradeno, mop.tradeno)
        .also(manucmd.salcno, mop.checkman)
        .also(manucmd.mtradeno, mop.rem)
        .also(mop.line_no, slipLine)
        .also(mop.moptype, mop.moptype);
    report::Feed feed{store.select(lines), picked.as("lcBdayno", "lcEdayno")};
    // The slip's goods code is cut to the width of the field that carries it.
    for (Record& line : feed.rows)
        line.set(mopitem.batchno, cutToWidth(line[mopitem.batchno], mopitem.batchno.width()));
    feed.rows.sortBy(order);
    feed.relate(store, mopitem.stno, stock.stno)
        .relate(store, mopitem.goodno, goods.goodno)
        .relate(store, slipLine, workline.line_no);
    return feed;
}

/// By order and material.
QHash<std::pair<QString, QString>, Decimal> usageOf(Store& store, const Codes& orders) {
    QHash<std::pair<QString, QString>, Decimal> usage;
    // The grouping uses the same two fields as the key, so one sum does not overwrite another. An
    // order and material without usage get no entry.
    for (const Record& sum :
         store.select(from(inpitem2)
                          .where(orders.of(inpitem2.tradeno))
                          .groupBy({inpitem2.tradeno, inpitem2.goodno})
                          .total(Query::Total::Sum, inpitem2.tradeqty, inpitem2.tradeqty)))
        usage.insert({sum[inpitem2.tradeno], sum[inpitem2.goodno]}, sum[inpitem2.tradeqty]);
    return usage;
}

/// Fills `name` and `unit` from the goods that `code` names.
void describeGoods(Store& store, RowSet& rows, const Field& code, const Text& name, const Text& unit) {
    // Codes are collected first so that the store is asked once for the whole set and not once per
    // row.
    std::vector<Value> codes;
    for (const Record& row : rows)
        codes.push_back(row.value(code));
    const report::Relation related({}, code, store.findAll(goods.goodno, std::move(codes)), goods.goodno);
    for (Record& row : rows) {
        const Record& item = related.of(row);
        // Name and specification are joined with no blank between them, then cut by display width:
        // 30 columns hold 15 Chinese characters.
        row.set(name, cutToWidth(QString(item[goods.goodname].trimmed() + item[goods.spec].trimmed()),
                                 name.width()))
            .set(unit, item[goods.unit]);
    }
}

} // namespace

PrintJob expectedPicking(Store& store, const Period& plannedStart) {
    Fields columns = manucmdi.fields();
    // Puts the order's stno in the place of the line's own, in a copy of the field list. The
    // relation to stock below therefore goes by manucmd.stno.
    columns[manucmdi.shape()->find(manucmdi.stno)] = manucmd.stno;
    columns.insert(columns.end(), {manucmd.pbegdate, manucmd.salcno, manucmd.mtradeno});
    report::Feed feed{
        store.select(ordersWithMaterials().where(plannedStart.of(manucmd.pbegdate)).only(columns)),
        plannedStart.as("xBeginno", "xEndno")};
    feed.rows.sortBy({manucmdi.goodno});
    feed.relate(store, manucmdi.goodno, goods.goodno).relate(store, manucmd.stno, stock.stno);
    return {"rpgpqty", std::move(feed), kNothingFound};
}

PrintJob pickingByMaterial(Store& store, const Period& picked) {
    const Query lines = from(mopitem).lookUp(mop.mopno, mopitem.mopno, {});
    return {"rpdmopd", pickingFeed(store, lines, picked, {mopitem.goodno}), kNothingFound};
}

PrintJob pickingByLine(Store& store, const Period& picked, const Codes& lines) {
    // The range applies to the line on the slip, not to mopitem.line_no, so mop is joined before
    // the condition is added.
    const Query ofLines = from(mopitem).require(mop.mopno, mopitem.mopno).where(lines.of(mop.line_no));
    report::Feed feed = pickingFeed(store, ofLines, picked, {slipLine, mopitem.goodno});
    // pickingFeed has already stored the period's limits, so these are merged in beside them.
    feed.variables.merge(lines.as("lcBlineno", "lcElineno"));
    return {"rpdlined", std::move(feed), kNothingFound};
}

PrintJob materialInProgress(Store& store, const Codes& orders) {
    const Number used("useqty", 13, 3);
    const Query lines = materialsOf(
        orders, {manucmd.mtradeno, manucmd.stno, manucmd.line_no, manucmdi.goodno, manucmdi.fneedqty});
    report::Feed feed{store.select(lines).withFields({used}), orders.as("lcBtradeno", "lcEtradeno")};
    auto usage = usageOf(store, orders);
    // take() removes a sum as it hands it out. If an order lists a material twice and 30 were
    // used, the first row gets 30 and the second 0, so a total counts the usage once. A plain
    // lookup would show 30 twice. Usage of a material that is not among the order's lines stays in
    // the hash and does not appear.
    for (Record& line : feed.rows)
        line.set(used, usage.take({line[manucmd.tradeno], line[manucmdi.goodno]}));
    feed.rows.sortBy({manucmdi.goodno});
    feed.relate(store, manucmdi.goodno, goods.goodno)
        .relate(store, manucmd.stno, stock.stno)
        .relate(store, manucmd.line_no, workline.line_no);
    return {"rpduninp", std::move(feed), kNothingFound};
}

PrintJob materialAnalysis(Store& store, const Codes& orders) {
    const Text productName("pname", 30);
    const Text materialName("gname", 30);
    const Text productUnit("punit", 4);
    const Text materialUnit("gunit", 4);
    const Text materialRoom("gstno", 10);

    Query lines = materialsOf(
        orders, {manucmd.fenddate, manucmd.stno, manucmdi.goodno, manucmdi.needqty, manucmdi.fneedqty});
    // The shape is taken before materialRoom is added to the query below, because withFields
    // supplies that column along with the four that describeGoods fills.
    report::Feed feed{RowSet(lines.shape())
                          .withFields({productName, materialName, productUnit, materialUnit, materialRoom}),
                      orders.as("lcBtradeno", "lcEtradeno")};
    for (const Record& line : store.select(lines.also(manucmdi.stno, materialRoom)))
        feed.rows.append(line);
    // Runs once for the product and once for the material, since a row names two goods and needs a
    // name and unit for both.
    describeGoods(store, feed.rows, product, productName, productUnit);
    describeGoods(store, feed.rows, manucmdi.goodno, materialName, materialUnit);
    feed.rows.sortBy({manucmd.tradeno});
    // Stock is related twice, by the order's stno and by the material's. The second relation gets
    // its own name, "gstock", to keep them apart.
    feed.relate(store, manucmd.stno, stock.stno).relate(store, materialRoom, stock.stno, "gstock");
    return {"rpdmanug", std::move(feed), kNothingFound};
}

} // namespace pdvex
