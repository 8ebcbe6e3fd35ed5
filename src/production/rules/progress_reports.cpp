/*
 * Selects orders by their actual start and finish dates and writes a status word into each row for
 * printing. The conditions of having choose rows in the store, while statusWord reads the same two
 * dates from a fetched row, so a change to one must be matched in the other. Outsourced work has
 * no such dates here: appendOutsourcedWork derives its status from quantities and adds it to the
 * orders as rows of the same shape.
 */
#include "production/rules/progress_reports.h"

#include "platform/store/store.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/resources.h"
#include "schema/stock.h"

#include <QSet>

namespace pdvex {
namespace {

using namespace db;
using enum OrderStatus;

constexpr int kOutsourced = 4;

Condition isStarted() {
    return manucmd.fbegdate != QDate();
}

// `Any` sets no condition. The other three need a definite state of both dates, so an order with a
// finish date but no start date is found under `Any` alone.
Condition having(OrderStatus status) {
    if (status == Any)
        return {};
    return (status == NotStarted ? !isStarted() : isStarted()) &&
           (status == Finished ? manucmd.fenddate != QDate() : manucmd.fenddate == QDate());
}

// Whatever is not one of the first two gets the word for finished, so `Any` must be resolved to a
// real status before it comes here.
QString wordFor(OrderStatus status) {
    return status == NotStarted ? "未開工" : status == InProduction ? "生產中" : "已完工";
}

/// Empty for an order that ended without ever starting.
QString statusWord(const Record& order) {
    const bool ended = order[manucmd.fenddate].isValid();
    if (order[manucmd.fbegdate].isValid())
        return wordFor(ended ? Finished : InProduction);
    return ended ? QString() : wordFor(NotStarted);
}

report::Feed schedule(Store& store, const Period& ordered, OrderStatus status, const Condition& also = {}) {
    // A schedule counts whatever has no start date as waiting, even when it has a finish date.
    const Condition chosen = status == NotStarted ? !isStarted() : having(status);
    report::Feed feed{store.select(
        from(manucmd).where(ordered.of(manucmd.datadate) && chosen && also).orderBy({manucmd.datadate}))};
    // The word replaces `checkman` in the fetched rows. It is blank for an order that has only a
    // finish date, which can be listed among the waiting ones.
    for (Record& order : feed.rows)
        order.set(manucmd.checkman, statusWord(order));
    feed.relate(store, manucmd.goodno, goods.goodno).relate(store, manucmd.stno, stock.stno);
    return feed;
}

// Collects the notice numbers first and fetches their materials in one call. A single material
// line with an issued quantity is enough to mark the whole notice, and with it each of its product
// lines.
QSet<QString> noticesWithIssuedMaterial(Store& store, const RowSet& noticeLines) {
    std::vector<Value> numbers;
    for (const Record& line : noticeLines)
        numbers.push_back(line[outworkp.tradeno]);
    QSet<QString> issued;
    for (const Record& material : store.findAll(outworki.tradeno, std::move(numbers))) {
        if (material[outworki.fneedqty] > 0)
            issued.insert(material[outworki.tradeno]);
    }
    return issued;
}

void appendOutsourcedWork(RowSet& orders, Store& store, const Codes& salesOrders, OrderStatus wanted) {
    // The planned start is looked up in the notice's header, for the order row below to take over.
    const RowSet lines = store.select(from(outworkp)
                                          .lookUp(outwork.tradeno, outworkp.tradeno, {outwork.pbegdate})
                                          .where(salesOrders.of(outworkp.salcno)));
    const QSet<QString> supplied = noticesWithIssuedMaterial(store, lines);
    for (const Record& line : lines) {
        const Decimal received = line[outworkp.shipqty];
        // Receipts outweigh issued material. Of 100 ordered, 40 received means in production and
        // 100 means finished; with none received, the issued material decides between in
        // production and not started.
        OrderStatus status = supplied.contains(line[outworkp.tradeno]) ? InProduction : NotStarted;
        if (received > 0)
            status = received < line[outworkp.tradeqty] ? InProduction : Finished;
        // The status comes from two tables and is known only here, so the choice cannot be part of
        // the query.
        if (wanted != Any && wanted != status)
            continue;
        orders.append()
            .assign(line, {manucmd.tradeno, manucmd.datadate, manucmd.pbegdate, manucmd.penddate,
                           manucmd.salcno, manucmd.ctmno})
            .set(manucmd.datatype, kOutsourced)
            .set(manucmd.goodno, line[outworkp.prodno])
            .set(manucmd.pshipqty, line[outworkp.tradeqty])
            .set(manucmd.prodqty, received)
            .set(manucmd.rem, wordFor(status));
    }
}

} // namespace

PrintJob orderSchedule(Store& store, const Period& ordered, OrderStatus status) {
    return {"rpmplan", schedule(store, ordered, status), kNothingFound};
}

PrintJob lineSchedule(Store& store, const Period& ordered, const Codes& lines, OrderStatus status) {
    report::Feed feed = schedule(store, ordered, status, lines.of(manucmd.line_no));
    feed.relate(store, manucmd.line_no, workline.line_no);
    return {"rplplan", std::move(feed), kNothingFound};
}

PrintJob productSchedule(Store& store, const Codes& products, const Period& ordered, OrderStatus status) {
    report::Feed feed{store.select(
        from(manucmd).where(products.of(manucmd.goodno) && ordered.of(manucmd.datadate) && having(status)))};
    for (Record& order : feed.rows) {
        // An order without a status keeps the text that `rem` already has.
        if (const QString word = statusWord(order); !word.isEmpty())
            order.set(manucmd.rem, word);
    }
    feed.rows.sortBy({manucmd.goodno});
    feed.relate(store, manucmd.goodno, goods.goodno);
    return {"rppdgood", std::move(feed), kNothingFound};
}

PrintJob salesOrderProgress(Store& store, const Codes& salesOrders, OrderStatus status, WorkSource source) {
    // The rows start empty but with the shape of an order, so outsourced work can be appended even
    // when the plant's own orders are not wanted.
    report::Feed feed{.rows = RowSet(manucmd.shape()), .variables = salesOrders.as("lcBsalcno", "lcEsalcno")};
    feed.variables.set("lnOpkey", int(status)).set("lnOpkey2", int(source));
    if (source != WorkSource::Subcontractors)
        feed.rows = store.select(from(manucmd).where(salesOrders.of(manucmd.salcno) && having(status)));
    // This must run before the outsourced rows are added. Those carry their word in `rem` already
    // and have no actual dates, so statusWord would mark them all as not started.
    for (Record& order : feed.rows)
        order.set(manucmd.rem, statusWord(order));
    if (source != WorkSource::Plant)
        appendOutsourcedWork(feed.rows, store, salesOrders, status);
    // Sorting after both sources are in puts plant and outsourced work for the same sales order
    // together.
    feed.rows.sortBy({manucmd.salcno, manucmd.goodno});
    feed.relate(store, manucmd.ctmno, ctm.ctmno).relate(store, manucmd.goodno, goods.goodno);
    return {"rpdsalc", std::move(feed), kNothingFound};
}

} // namespace pdvex
