#include "production/rules/receipts.h"

#include "production/rules/orders.h"
#include "products/rules/stock_postings.h"
#include "schema/counters.h"
#include "schema/orders.h"
#include "schema/receipts.h"

namespace pdvex {

using namespace db;

const Numbering kReceiptNumbering{
    .modeAt = 247, .prefixAt = 248, .counter = &mseqno.inpseqno, .period = &inpseqno.seqno};

Postings postingsOfReceipt(const Document& receipt) {
    const int sign = receipt.header[finp.inptype] == kIntoStock ? 1 : -1;
    Postings postings;
    for (const Record& line : receipt.linesIn(inpitem)) {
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

void takeDefaultsFromOrder(Store& store, Record& line) {
    const Record order = store.findOrBlank(manucmd.tradeno, line[inpitem.tradeno]);
    line.setIfEmpty(inpitem.goodno, order[manucmd.goodno]);
    line.setIfEmpty(inpitem.inpqty, unproduced(order));
    line.setIfEmpty(inpitem.stno, order[manucmd.stno]);
}

RowSet usageLines(const BillOf& billOf, const Record& receipt, const RowSet& lines, int depthSetting) {
    const bool isSingleLevel = receipt[finp.bomtype] == kSingleLevel;
    const Explosion how{.levels = isSingleLevel ? 1 : std::max(1, depthSetting),
                        .withLoss = receipt[finp.badmark],
                        .decimals = 3};

    RowSet usage(inpitem2.shape());
    for (const Record& line : lines) {
        if (line[inpitem.goodno].isEmpty())
            continue;
        const Decimal base = line[inpitem.inpqty] + (receipt[finp.badadd] ? line[inpitem.badqty] : 0);
        const Needs needs = explode(billOf, line[inpitem.goodno], base, how);
        for (const Need& need : isSingleLevel ? needs : totalled(needs)) {
            usage.append()
                .set(inpitem2.goodno, need.goodno)
                .set(inpitem2.tradeqty, need.quantity)
                .set(inpitem2.tradeno, line[inpitem.tradeno])
                .set(inpitem2.prodno, line[inpitem.goodno])
                .set(inpitem2.inpqty, isSingleLevel ? base : 0);
        }
    }
    if (!isSingleLevel)
        usage = usage.totalledBy({inpitem2.prodno, inpitem2.goodno, inpitem2.tradeno}, {inpitem2.tradeqty});
    for (int position = 0; Record & line : usage)
        line.set(inpitem2.line_no, ++position);
    return usage;
}

} // namespace pdvex
