/*
 * Carries a subcontractor's receipt from its draft lines to amounts and stock movements. The
 * draft's product and material lines are set up first, blank cells of a product line are proposed
 * from the notice, and materials are derived from the products through their bills. Subtotal, tax
 * and total are then worked out in that order, and again at save. The posting functions turn the
 * document into quantity changes: products come in with a plus at the notice, the firm and the
 * room, while materials leave the subcontractor's stock with a minus.
 */
#include "outsourcing/rules/supplier_receipts.h"

#include "outsourcing/rules/holdings.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/receipt_balance.h"
#include "products/rules/material_usage.h"
#include "products/rules/stock_postings.h"
#include "schema/counters.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

// Values of `taxmark`.
constexpr int kThreePartInvoice = 1;
constexpr int kZeroRated = 3;

/// A line that was numbered by hand is kept even without goods.
LineTest withoutGoodsAndNumber(const Text& goodno, const Number& lineNo) {
    // Both fields are captured by value, because the test is called long after this function has
    // returned.
    return [goodno, lineNo](const Record& line) { return line[goodno].isEmpty() && line[lineNo].isZero(); };
}

Posting intoLot(const Record& line) {
    Posting posting = toLotStock(line, line[outinpp.inpqty]);
    // The first receipt of a lot has no stock row yet that it could add to.
    posting.createsRow = true;
    posting.then = [line](Record& lot) {
        // The date of last receipt only moves forward: a receipt of the 3rd entered after one of
        // the 10th leaves the 10th. The make and limit dates come from this line whatever its
        // date.
        lot.set(bgoods.lastin, std::max(lot[bgoods.lastin], line[outinpp.datadate]))
            .assign(line, {bgoods.makedate, bgoods.limitdate});
    };
    return posting;
}

Posting intoFirmStock(const Record& line, bool setsCost) {
    Posting posting = toFirmStock(line[outinpp.goodno], line[outinpp.inpqty]);
    if (setsCost) {
        // The new cost is the processing price plus the material price of one unit, so 12 and 30
        // give 42. It replaces the old cost; quantities play no part in it.
        posting.then = [cost = line[outinpp.saleprice] + line[outinpp.salesprice]](Record& product) {
            product.set(goods.cost, cost);
        };
    }
    return posting;
}

} // namespace

const Numbering kSupplierReceiptNumbering{
    .places = Settings::kSupplierReceiptNumberingAt, .counter = &mseqno.outinpno, .period = &oiseqno.seqno};

// Products and materials count their serials in separate header fields, so a product line and a
// material line may carry the same serial. The supplier is stamped on the lines because the
// material postings read it from there.
SupplierReceiptLines::SupplierReceiptLines(Draft& draft)
    : products(draft.addLines(outinpp_v, {.isEmpty = without(outinpp.goodno),
                                          .serial = &outinpp.pkno,
                                          .lastSerial = &outinp.imaxno,
                                          .stamped = {outinpp.supno}})),
      materials(draft.addLines(outinpi_v, {.isEmpty = without(outinpi.goodno),
                                           .serial = &outinpi.pkno,
                                           .lastSerial = &outinp.imaxno2,
                                           .stamped = {outinpi.supno}})) {}

// Only the test for empty lines differs from the newer screen. Since it lets lines without goods
// through to the save, the postings of such a receipt have to skip them.
OlderReceiptLines::OlderReceiptLines(Draft& draft)
    : products(draft.addLines(outinpp_v, {.isEmpty = withoutGoodsAndNumber(outinpp.goodno, outinpp.line_no),
                                          .serial = &outinpp.pkno,
                                          .lastSerial = &outinp.imaxno,
                                          .stamped = {outinpp.supno}})),
      materials(draft.addLines(outinpi_v, {.isEmpty = withoutGoodsAndNumber(outinpi.goodno, outinpi.line_no),
                                           .serial = &outinpi.pkno,
                                           .lastSerial = &outinp.imaxno2,
                                           .stamped = {outinpi.supno}})) {}

void CostedLines::mark(const Record& line) {
    serials_.insert(line[outinpp.pkno]);
}

const std::set<int>& CostedLines::serials() {
    // A set of redrawn serials may be applied just once. With 5 redrawn as 6 and 6 as 7, a second
    // pass would wrongly turn the line that is now 6 into 7.
    if (products_.catchUps() != redrawnAt_) {
        redrawnAt_ = products_.catchUps();
        // The result goes into a second set, so that a serial already translated is not met again
        // in the loop. In the same example, marks on 5 and 6 become 6 and 7.
        std::set<int> now;
        for (const int serial : serials_) {
            const auto drawn = products_.redrawn().find(serial);
            now.insert(drawn == products_.redrawn().end() ? serial : drawn->second);
        }
        serials_ = std::move(now);
    }
    return serials_;
}

// A new receipt bears no tax and uses up materials of one bill level until the user chooses
// otherwise.
void startSupplierReceipt(Record& receipt) {
    receipt.set(outinp.taxmark, kZeroRated).set(outinp.bomtype, kSingleLevel);
}

Postings postingsOfSupplierReceipt(const Document& receipt, bool withLots, const std::set<int>& costed) {
    Postings postings;
    for (const Record& line : receipt.linesIn(outinpp)) {
        // The notice line is found by its serial, so two lines of one notice with the same product
        // keep separate returned quantities.
        postings.push_back({outworkp.shipqty,
                            {{outworkp.tradeno, line[outinpp.tradeno]}, {outworkp.pkno, line[outinpp.wpkno]}},
                            line[outinpp.inpqty]});
        postings.push_back(intoFirmStock(line, costed.contains(line[outinpp.pkno])));
        postings.push_back(toRoomStock(line[outinpp.stno], line[outinpp.goodno], line[outinpp.inpqty]));
        if (withLots)
            postings.push_back(intoLot(line));
    }
    // Materials used up leave the stock held at the subcontractor: a usage of 8 is posted as -8.
    for (const Record& line : receipt.linesIn(outinpi))
        postings.push_back(toSupplierStock(line[outinpi.supno], line[outinpi.goodno], -line[outinpi.mopqty]));
    return postings;
}

// Posts as the newer receipt does, but finds the notice line by product and leaves lots alone.
Postings postingsOfOlderReceipt(const Document& receipt, const std::set<int>& costed) {
    // A line that is kept without goods moves nothing: it would only make stock rows of no goods.
    Postings postings;
    for (const Record& line : receipt.linesIn(outinpp)) {
        if (line[outinpp.goodno].isEmpty())
            continue;
        postings.push_back(
            {outworkp.shipqty,
             {{outworkp.tradeno, line[outinpp.tradeno]}, {outworkp.prodno, line[outinpp.goodno]}},
             line[outinpp.inpqty]});
        postings.push_back(intoFirmStock(line, costed.contains(line[outinpp.pkno])));
        postings.push_back(toRoomStock(line[outinpp.stno], line[outinpp.goodno], line[outinpp.inpqty]));
    }
    for (const Record& line : receipt.linesIn(outinpi)) {
        if (!line[outinpi.goodno].isEmpty())
            postings.push_back(
                toSupplierStock(line[outinpi.supno], line[outinpi.goodno], -line[outinpi.mopqty]));
    }
    return postings;
}

Record firstNoticeLineOf(Store& store, const Record& line) {
    const Condition isIt =
        outworkp.tradeno == line[outinpp.tradeno] && outworkp.prodno == line[outinpp.goodno];
    // A blank record stands in for a missing notice line, so callers can read its fields without a
    // test.
    return store.first(from(outworkp).where(isIt)).value_or(Record(outworkp));
}

Record noticeLineOf(Store& store, const Record& line) {
    const Condition isIt = outworkp.tradeno == line[outinpp.tradeno] && outworkp.pkno == line[outinpp.wpkno];
    return store.first(from(outworkp).where(isIt)).value_or(Record(outworkp));
}

// What the user has typed stays. Quantity and price are rounded to the decimals of their masks, so
// that the line holds just what the screen shows: 12.346 becomes 12.35 with two decimals.
void proposeFromNotice(const Record& noticeLine, const Settings& settings, Record& line) {
    line.setIfEmpty(outinpp.goodno, noticeLine[outworkp.prodno])
        .setIfEmpty(outinpp.penddate, noticeLine[outworkp.penddate])
        .setIfEmpty(outinpp.inpqty, unreturned(noticeLine).rounded(settings.quantityMask().decimals))
        .setIfEmpty(outinpp.saleprice, noticeLine[outworkp.saleprice].rounded(settings.priceMask().decimals));
}

RowSet materialsUsedUp(const BillOf& billOf, const Record& receipt, const RowSet& products,
                       int depthSetting) {
    std::vector<Received> received;
    for (const Record& line : products)
        received.push_back({line[outinpp.tradeno], line[outinpp.goodno], line[outinpp.inpqty]});
    return materialUsage(billOf, received, outinpi.mopqty,
                         {.singleLevel = receipt[outinp.bomtype] == kSingleLevel,
                          .withLoss = receipt[outinp.badmark],
                          .depthSetting = depthSetting});
}

// Charges the processing price alone; the material price counts towards a product's cost but not
// towards what is owed.
Pricing processingCharge(const Settings& settings) {
    return {outinpp.inpqty, outinpp.saleprice, settings.amountMask().decimals};
}

void addTax(Record& receipt) {
    const Decimal rate = receipt[outinp.taxmark] == kThreePartInvoice ? 0.05_d : 0;
    receipt.set(outinp.tax, receipt[outinp.amount] * rate); // the field keeps whole numbers
    // The total adds the tax as stored, not as multiplied, so the three amounts agree even where
    // the field dropped a fraction. A subtotal of 1000 gives 50 and 1050.
    receipt.set(outinp.tamount, receipt[outinp.amount] + receipt[outinp.tax]);
}

// The order matters: the subtotal must stand before the tax is taken from it, and the total before
// payments are set against it.
void completeSupplierReceipt(Record& receipt, const SupplierReceiptLines& lines, const Settings& settings) {
    lines.products.renumber();
    lines.materials.renumber();
    addTax(receipt.set(outinp.amount, processingCharge(settings).total(lines.products)));
    followPayments(receipt);
}

// The draft and the settings are captured by reference and must outlive the work at save. The
// lines are copied, but that copy still refers to the draft's own rows.
void completeAtSave(Draft& draft, const SupplierReceiptLines& lines, const Settings& settings) {
    // What is owed is worked out at the save as well, over what settlements have paid meanwhile.
    draft.workOutAtSave(
        {outinp.amount, outinp.tax, outinp.tamount, outinp.unpay, outinp.clsmark},
        [&draft, lines, &settings] { completeSupplierReceipt(draft.header(), lines, settings); });
}

} // namespace pdvex
