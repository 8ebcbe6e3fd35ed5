/*
 * Turns production receipts into postings and works out the materials that they used up. A receipt
 * line names its own order, so one receipt can serve several orders: takeDefaultsFromOrder fills
 * the line from that order, and postingsOfReceipt posts the good quantity back to it. Rework runs
 * through the same code with its quantities negated.
 */
#include "production/rules/receipts.h"

#include "production/rules/orders.h"
#include "products/rules/material_usage.h"
#include "products/rules/stock_postings.h"
#include "schema/counters.h"
#include "schema/orders.h"
#include "schema/receipts.h"

namespace pdvex {

using namespace db;

const Numbering kReceiptNumbering{
    .places = Settings::kReceiptNumberingAt, .counter = &mseqno.inpseqno, .period = &inpseqno.seqno};

ReceiptLines::ReceiptLines(Draft& draft)
    : products(draft.addLines(inpitem_v, {.isEmpty = without(inpitem.goodno)})),
      usage(draft.addLines(inpitem2_v, {.isEmpty = without(inpitem2.goodno)})) {}

Postings postingsOfReceipt(const Document& receipt) {
    const int sign = receipt.header[finp.inptype] == kIntoStock ? 1 : -1;
    Postings postings;
    for (const Record& line : receipt.linesIn(inpitem)) {
        // Dates the order as finished when the line declares it so or nothing is left to make:
        // with 100 planned and 60 made, a line of 40 does it. A finish date that is already there
        // is kept.
        const auto finishOrder = [declared = line[inpitem.clsmark],
                                  date = receipt.header[finp.datadate]](Record& order) {
            if (!order[manucmd.fenddate].isValid() && (declared || unproduced(order).isZero()))
                order.set(manucmd.fenddate, date);
        };
        const QString product = line[inpitem.goodno];
        const Decimal good = sign * line[inpitem.inpqty];
        postings.push_back({.balance = manucmd.prodqty,
                            .key = {{manucmd.tradeno, line[inpitem.tradeno]}},
                            .amount = good,
                            .then = finishOrder});
        postings.push_back(toFirmStock(product, good));
        postings.push_back(toRoomStock(line[inpitem.stno], product, good));
        // Bad goods are in a room, but not in the firm's stock.
        postings.push_back(toRoomStock(line[inpitem.badstno], product, sign * line[inpitem.badqty]));
    }
    return postings;
}

// An order that is not found reads as a blank record, so the line gets no product or room from it.
// What the user has entered stays.
void takeDefaultsFromOrder(Store& store, Record& line) {
    const Record order = store.findOrBlank(manucmd.tradeno, line[inpitem.tradeno]);
    line.setIfEmpty(inpitem.goodno, order[manucmd.goodno]);
    line.setIfEmpty(inpitem.inpqty, unproduced(order));
    line.setIfEmpty(inpitem.stno, order[manucmd.stno]);
}

RowSet usageLines(const BillOf& billOf, const Record& receipt, const RowSet& lines, int depthSetting) {
    std::vector<Received> received;
    for (const Record& line : lines) {
        // With 95 good and 5 bad pieces, materials are worked out for 100 when `badadd` is set and
        // for 95 otherwise.
        const Decimal made = line[inpitem.inpqty] + (receipt[finp.badadd] ? line[inpitem.badqty] : 0);
        received.push_back({line[inpitem.tradeno], line[inpitem.goodno], made});
    }
    return materialUsage(billOf, received, inpitem2.tradeqty,
                         {.singleLevel = receipt[finp.bomtype] == kSingleLevel,
                          .withLoss = receipt[finp.badmark],
                          .depthSetting = depthSetting,
                          .decimals = 3});
}

} // namespace pdvex
