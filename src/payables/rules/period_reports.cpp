/*
 * Builds the print jobs for the lines issued, expected, received and deducted in a period, for the
 * material held, and for two rankings. The line reports grow one query in steps: `namedRows` joins
 * the names and filters by code, `datedLines` adds the period and the order, and the report adds
 * conditions or rooms of its own. The rankings instead price the received lines in memory, total
 * them, number the totals and then relate them to a master table.
 */
#include "payables/rules/period_reports.h"

#include "outsourcing/rules/line_rules.h"
#include "payables/rules/totals.h"
#include "platform/store/store.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

/// The rows of `goodno`'s table, which also has a `supno`.
Query namedRows(const Field& goodno, const Codes& suppliers, const Codes& goodsRange) {
    // The table is taken from the field, so one function serves tables that call their goods field
    // `goodno` or `prodno`. The table must have a `supno`.
    const Field& supno = goodno.table()->field("supno");
    return from(*goodno.table())
        .lookUp(sup.supno, supno, {sup.supname})
        .lookUp(goods.goodno, goodno, {goods.goodname, goods.unit, goods.spec})
        .where(suppliers.of(supno) && goodsRange.of(goodno));
}

// The table of `goodno` must also have a `datadate` and a `tradeno`. Callers may add a further
// `where`, as `expectedLines` does.
Query datedLines(const Field& goodno, const LineSelection& wanted) {
    const Field& date = goodno.table()->field("datadate");
    return namedRows(goodno, wanted.suppliers, wanted.goods)
        .where(wanted.period.of(date))
        .orderBy({date, goodno.table()->field("tradeno")});
}

// For tables with a `stno`; the reports on expected and deducted lines do without this step.
report::Feed withRooms(Store& store, const Query& lines) {
    report::Feed feed{store.select(lines)};
    feed.relate(store, lines.table().field("stno"), stock.stno);
    return feed;
}

/// One row for each value of `by`, related to the master row that has it as its `key`.
report::Feed ranking(Store& store, const Query& received, const Field& by, const Field& key,
                     const Field& rank, int decimals) {
    // These two fields are widened before anything is added up, since the totals are written into
    // the same fields.
    const Fields amounts{outinpp.saleprice, outinpp.inpqty};
    const Pricing charge{outinpp.inpqty, outinpp.saleprice, decimals};
    RowSet lines = widened(store.select(received), amounts);
    // From here on `saleprice` holds the line's amount and no longer a unit price. Rounding comes
    // before adding: with 0 decimals, two lines of 3 at 1.4 give 4 + 4 = 8, not 8.4.
    for (Record& line : lines)
        line.set(outinpp.saleprice, charge.of(line));

    report::Feed feed{lines.totalledBy({by}, amounts), {{"lnTotal", lines.sum(outinpp.saleprice)}}};
    // `rank` is an existing field that gets overwritten, so it must be one whose total the report
    // can spare. This has to follow the totalling, which would otherwise add up the ranks.
    rankBy(feed.rows, outinpp.saleprice, rank);
    feed.relate(store, by, key);
    return feed;
}

} // namespace

PrintJob issuedLines(Store& store, const LineSelection& wanted) {
    return {"rpdomop", withRooms(store, datedLines(outmopi.goodno, wanted))};
}

PrintJob expectedLines(Store& store, const LineSelection& wanted) {
    // A line of 100 with 99 back is still expected; with 100 or more back it is left out.
    return {"rpdpinp",
            {store.select(datedLines(outworkp.prodno, wanted).where(outworkp.tradeqty > outworkp.shipqty))}};
}

PrintJob receivedLines(Store& store, const LineSelection& wanted) {
    return {"rpdinp", withRooms(store, datedLines(outinpp.goodno, wanted))};
}

PrintJob deductedLines(Store& store, const LineSelection& wanted) {
    return {"rpdsa", {store.select(datedLines(ositem.goodno, wanted))}};
}

PrintJob heldMaterial(Store& store, const Codes& suppliers, const Codes& materials) {
    // There is no period here: the quantities are those held now, and rows at zero or below are
    // dropped.
    const Query held = namedRows(ssgoods.goodno, suppliers, materials)
                           .where(ssgoods.quantity > 0)
                           .orderBy({ssgoods.goodno, ssgoods.supno});
    return {"rpdsgio", {store.select(held)}};
}

PrintJob supplierRanking(Store& store, const Codes& suppliers, const Period& received, int decimals) {
    const Query lines = from(outinpp)
                            .lookUp(sup.supno, outinpp.supno, {sup.supname})
                            .where(suppliers.of(outinpp.supno) && received.of(outinpp.datadate));
    return {"rpstotinp", ranking(store, lines, outinpp.supno, sup.supno, outinpp.inpqty, decimals),
            kNothingFound};
}

PrintJob productRanking(Store& store, const Codes& products, const Period& received, int decimals) {
    const Query lines = from(outinpp).where(products.of(outinpp.goodno) && received.of(outinpp.datadate));
    // The rank goes into `line_no`, so unlike in the ranking of suppliers the totalled `inpqty`
    // survives.
    return {"rpgtotinp", ranking(store, lines, outinpp.goodno, goods.goodno, outinpp.line_no, decimals),
            kNothingFound};
}

} // namespace pdvex
