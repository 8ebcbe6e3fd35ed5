/*
 * Reports receipt lines either one by one for a product or added up by product and production
 * line. Both selections end in receiptFeed, which ties the rows to room, goods and order and
 * passes the period on. The detail leaves quantities as entered, while the totals first negate
 * what went back, so that the sums are net.
 */
#include "production/rules/result_reports.h"

#include "platform/store/store.h"
#include "production/rules/receipts.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

report::Feed receiptFeed(Store& store, RowSet lines, const Period& received) {
    report::Feed feed{std::move(lines), received.as("lcBdayno", "lcEdayno")};
    feed.relate(store, inpitem.stno, stock.stno)
        .relate(store, inpitem.goodno, goods.goodno)
        .relate(store, inpitem.tradeno, manucmd.tradeno);
    return feed;
}

} // namespace

PrintJob productionDetail(Store& store, const ProductReceipts& wanted) {
    const Query lines =
        from(inpitem)
            .lookUp(finp.inpno, inpitem.inpno, {finp.inptype})
            .where(wanted.received.of(inpitem.datadate) && inpitem.goodno == wanted.product &&
                   equalsIfGiven(inpitem.tradeno, wanted.order) && equalsIfGiven(inpitem.stno, wanted.room))
            .orderBy({inpitem.datadate});
    // A product that is not on file gives a blank record, and so an empty name in the heading.
    const Record product = store.findOrBlank(goods.goodno, wanted.product);
    report::Feed feed = receiptFeed(store, store.select(lines), wanted.received);
    feed.variables.set("lcGoodno", wanted.product)
        .set("lcGoodname", QString(product[goods.goodname].trimmed() + product[goods.spec].trimmed()))
        .set("lcEtradeno", wanted.order)
        .set("lcStock", wanted.room)
        .set("lcStname", store.findOrBlank(stock.stno, wanted.room)[stock.stname]);
    return {"rpdinps", std::move(feed), kNothingFound};
}

PrintJob productionTotals(Store& store, const Period& received, const Codes& lines) {
    // The production line stands in the receipt's header. It gets a column name of its own, by
    // which the rows are grouped, sorted and related below.
    const Text receiptLine("line_no2", 10);
    const Fields quantities{inpitem.inpqty, inpitem.badqty};
    Query query = from(inpitem)
                      .require(finp.inpno, inpitem.inpno)
                      .also(finp.line_no, receiptLine)
                      .where(received.of(inpitem.datadate) && lines.of(finp.line_no));
    // The shape is taken before `inptype` joins the query. A total can mix both types, so it has
    // no column for one.
    RowSet totals(query.shape());

    RowSet receipts = store.select(query.also(finp.inptype, finp.inptype));
    // Returns are negated before the adding up: 100 received and 10 sent back for rework give 90.
    // The bad quantity is treated alike.
    for (Record& line : receipts) {
        if (line[finp.inptype] == kIntoStock)
            continue;
        for (const Field& quantity : quantities)
            line.set(quantity, -line.value(quantity).number());
    }
    // Each total is copied into a row of the full receipt line's shape, which the feed's relations
    // need for room and order.
    for (const Record& total : receipts.totalledBy({inpitem.goodno, receiptLine}, quantities))
        totals.append(total);
    totals.sortBy({inpitem.goodno, receiptLine});

    report::Feed feed = receiptFeed(store, std::move(totals), received);
    feed.variables.merge(lines.as("lcBline", "lcEline"));
    feed.relate(store, receiptLine, workline.line_no);
    return {"rpdtotinp", std::move(feed), kNothingFound};
}

} // namespace pdvex
