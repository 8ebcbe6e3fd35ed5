// The documents of the plant.

#include "production/rules/orders.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "sample/clerk.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/sales_orders.h"
#include "schema/stock.h"

namespace pdvex::sample {

using namespace db;

Clerk::Clerk(Store& store, const Settings& settings, Catalogue catalogue, Dice& dice)
    : store_(store), settings_(settings), catalogue_(std::move(catalogue)), dice_(dice) {}

Record& Clerk::start(Draft& draft, const Numbering& numbering, QDate date) {
    draft.startNew();
    return draft.header()
        .set(draft.key(), numbering.take(store_, settings_, date))
        .set(Date("datadate"), date);
}

QString Clerk::salesOrder(QDate date, const QString& customer) {
    const QString number = "SO" + date.toString("yyMMdd");
    if (!store_.contains(salc.salcno, number)) {
        // Without the dice, which would give every later document of the firm other numbers.
        store_.insert(Record(salc)
                          .set(salc.salcno, number)
                          .set(salc.datadate, date.addDays(-7))
                          .set(salc.ctmno, customer)
                          .set(salc.tamount, 1000 * (20 + date.dayOfYear() % 40))
                          .set(salc.salesno, store_.findOrBlank(ctm.ctmno, customer)[ctm.salesno]));
    }
    return number;
}

Record Clerk::save(Draft& draft) {
    draft.stampLines();
    draft.header().setId(draft.save());
    return draft.header();
}

Record Clerk::post(Draft& draft, const PostingRule& postingsOf) {
    draft.stampLines();
    draft.header().setId(saveDocument(draft, postingsOf));
    return draft.header();
}

Record Clerk::enterOrder(QDate date) {
    Draft draft(store_, manucmd_v);
    Lines& materials = draft.addLines(manucmdi_v, {});
    Record& order = start(draft, kOrderNumbering, date);
    order.set(manucmd.goodno, dice_.oneOf(catalogue_.products))
        .set(manucmd.pshipqty, 10 * dice_.between(2, 30));
    order.set(manucmd.datatype, 1).set(manucmd.bomtype, kSingleLevel).set(manucmd.badmark, dice_.percent(30));
    order.set(manucmd.pbegdate, date.addDays(3))
        .set(manucmd.penddate, date.addDays(17))
        .set(manucmd.pshipdate, date.addDays(24));
    order.set(manucmd.stno, kProductRoom).set(manucmd.line_no, dice_.oneOf(catalogue_.lines));
    order.set(manucmd.ctmno, dice_.oneOf(catalogue_.customers));
    order.set(manucmd.salcno, salesOrder(date, order[manucmd.ctmno]));

    materials.replaceWith(materialLines(storedBills(store_), order, settings_.explosionDepth(), 0));
    for (Record& line : materials)
        line.set(manucmdi.stno, kMaterialRoom).set(manucmdi.work_no, dice_.oneOf(catalogue_.steps));
    order.set(manucmd.imaxno, materials.size());
    return save(draft);
}

Record Clerk::pick(const Record& order, QDate date) {
    Draft draft(store_, mop_v);
    Lines& lines = draft.addLines(mopitem_v, {});
    Record& slip =
        start(draft, kPickingNumbering, date).assign(order, {mop.tradeno, mop.goodno, mop.line_no});
    slip.set(mop.moptype, kPicking).set(mop.goodqty, unpicked(order));
    lines.replaceWith(outstandingLines(store_, order[manucmd.tradeno]));
    return post(draft, postingsOfSlip);
}

Record Clerk::returnMaterial(const Record& order, QDate date) {
    Draft draft(store_, mop_v);
    Lines& lines = draft.addLines(mopitem_v, {});
    start(draft, kPickingNumbering, date)
        .assign(order, {mop.tradeno, mop.goodno, mop.line_no})
        .set(mop.moptype, 2);
    if (const auto material = store_.first(manucmdi_v.query(order[manucmd.tradeno]).backwards()))
        lines.append().assign(*material).set(mopitem.mopqty, dice_.between(1, 9));
    return post(draft, postingsOfSlip);
}

Record Clerk::receive(const Record& order, QDate date) {
    Draft draft(store_, finp_v);
    Lines& lines = draft.addLines(inpitem_v, {});
    Lines& usage = draft.addLines(inpitem2_v, {});
    Record& receipt = start(draft, kReceiptNumbering, date).set(finp.line_no, order[manucmd.line_no]);
    receipt.set(finp.inptype, kIntoStock).set(finp.bomtype, kSingleLevel);

    Record& line = lines.append().set(inpitem.line_no, 1).set(inpitem.tradeno, order[manucmd.tradeno]);
    takeDefaultsFromOrder(store_, line);
    line.set(inpitem.badstno, kBadGoodsRoom);
    if (dice_.percent(20)) {
        line.set(inpitem.badqty, dice_.between(1, 5))
            .set(inpitem.reason, dice_.percent(50) ? "烤漆刮傷" : "孔位偏移");
    }
    usage.replaceWith(usageLines(storedBills(store_), receipt, lines.rows(), settings_.explosionDepth()));
    return post(draft, postingsOfReceipt);
}

Record Clerk::countIn(const RowSet& stock, QDate date) {
    Draft draft(store_, finp_v);
    Lines& lines = draft.addLines(inpitem_v, {});
    Record& receipt = start(draft, kReceiptNumbering, date).set(finp.line_no, catalogue_.lines.first());
    receipt.set(finp.inptype, kIntoStock).set(finp.bomtype, kSingleLevel).set(finp.rem, "期初盤點");
    for (const Record& row : stock) {
        Record& line = lines.append().assign(row, {inpitem.stno, inpitem.goodno});
        line.set(inpitem.inpqty, row[dgoods.quantity]).set(inpitem.badstno, row[dgoods.stno]);
    }
    lines.renumber();
    return post(draft, postingsOfReceipt);
}

} // namespace pdvex::sample
