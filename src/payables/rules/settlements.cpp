/*
 * Holds the rules for paying subcontractors: what is open, how a payment is spread over it, and
 * what saving changes elsewhere. `fetchOpenItems` fills a draft's receipt and deduction lines,
 * `addUpSettlement` forms the total, and `allocate` divides that total over the receipts. On
 * saving, the cheques are completed and `postingsOfSettlement` states the changes to receipts and
 * deductions. Throughout, the total and `tpay` include the allowance, while `tdis` is the
 * allowance alone.
 */
#include "payables/rules/settlements.h"

#include "core/ranges.h"
#include "platform/values/text.h"
#include "schema/cheques.h"
#include "schema/counters.h"
#include "schema/deductions.h"
#include "schema/parties.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

// One missing value is enough: a line with a number but no amount counts as empty as well.
LineTest withoutEither(const Field& number, const Field& amount) {
    return [number, amount](const Record& line) {
        return line.value(number).isEmpty() || line.value(amount).isEmpty();
    };
}

// Clearing `chksname` matters to `saveSettlement`, which fills in the payee only where there is
// none.
LineRules chequeRules() {
    // A copy is a new cheque: it has no payee yet, and nothing that the bank side has noted on the other.
    return {.isEmpty = withoutEither(checkout.checkno, checkout.amount),
            .posted = {checkout.chksname, checkout.indate, checkout.ckcond, checkout.gaaccno, checkout.bkdate,
                       checkout.bkmark, checkout.cashday, checkout.pcashdate},
            .stamped = {checkout.supno}};
}

// The store is not needed here; the parameter is there to match `markIfTicked`, as both serve as
// `derive`.
void markIfPaid(Store&, Record& receipt) {
    markOpenBalance(receipt);
}

// The mark is worked out afresh from the stored lines, not added to. Two ticked lines for a
// deduction still give 1, and with none left it returns to 0.
void markIfTicked(Store& store, Record& deduction) {
    const Condition ticksIt = cashotrb.tradeno == deduction[outsub.tradeno] && cashotrb.cshmark != 0;
    deduction.set(outsub.clsmark, store.count(cashotrb, ticksIt) > 0 ? 1 : 0);
}

} // namespace

const Numbering kSettlementNumbering{.places = Settings::kSettlementNumberingAt, .counter = &mseqno.cashdno};

// Members are initialised in the order of their declaration, so the draft gets receipts,
// deductions and cheques in that order, however this list is arranged.
SettlementLines::SettlementLines(Draft& draft)
    : receipts(draft.addLines(cashotra_v, {.isEmpty = withoutEither(cashotra.inpno, cashotra.tpay)})),
      deductions(draft.addLines(cashotrb_v, {.isEmpty = withoutEither(cashotrb.tradeno, cashotrb.cshmark)})),
      cheques(draft.addLines(checkout_v, chequeRules())) {}

// The allowance (`dispay`) is part of the total: 50 + 500 + 400 + 50 gives 1000, of which 950 is
// not allowance.
void addUpSettlement(Record& settlement) {
    settlement.set(cashout.totpay, settlement[cashout.subpay] + settlement[cashout.cashpay] +
                                       settlement[cashout.checkpay] + settlement[cashout.dispay]);
}

void fetchOpenItems(Store& store, const Record& settlement, const SettlementLines& lines) {
    const QString supplier = settlement[cashout.supno];
    const Period period{settlement[cashout.bday], settlement[cashout.eday]};

    RowSet receipts =
        store.select(from(outinp.inpn).where(outinp.supno == supplier && period.of(outinp.datadate)));
    // The balance comes from a function, so this filter runs on the rows in memory. Receipts paid
    // exactly or in excess are both dropped.
    receipts.removeIf([](const Record& receipt) { return openBalance(receipt) <= 0; });
    const RowSet deductions = store.select(
        from(outsub.traden)
            .where(outsub.supno == supplier && period.of(outsub.datadate) && outsub.clsmark == 0));

    lines.receipts.replaceWith(receipts);
    lines.deductions.replaceWith(deductions);
}

void allocate(Store& store, const Record& settlement, Lines& receipts) {
    Decimal allowanceLeft = settlement[cashout.dispay];
    Decimal totalLeft = settlement[cashout.totpay];
    // Cleared in a pass of its own because the loop below can return early, and lines after that
    // point must not keep old amounts.
    for (Record& line : receipts)
        line.set(cashotra.tdis, 0).set(cashotra.tpay, 0);

    // With an allowance of 100, a total of 500 and receipts open at 80, 300 and 400, `tdis`
    // becomes 80, 20, 0 and `tpay` 80, 300, 120. The columns add up to 100 and 500.
    for (Record& line : receipts) {
        const Decimal open = openBalance(store.findOrBlank(outinp.inpno, line[cashotra.inpno]));
        const Decimal allowed = std::min(allowanceLeft, open);
        // A receipt that the allowance covers entirely is booked in full; otherwise the total left
        // is the limit. Both remainders go down, since the booked amount contains the allowed one.
        const Decimal booked = allowed == open ? open : std::min(totalLeft, open);
        line.set(cashotra.tdis, allowed).set(cashotra.tpay, booked);
        allowanceLeft -= allowed;
        totalLeft -= booked;
        if (totalLeft <= 0)
            return;
    }
}

Postings postingsOfSettlement(const Document& settlement) {
    Postings postings;
    for (const Record& line : settlement.linesIn(cashotra)) {
        const Posting::Key receipt{{outinp.inpno, line[cashotra.inpno]}};
        // `tpay` contains the allowance, which is booked separately: with 300 and 20, `moneypay`
        // gets 280 and `discount` 20.
        postings.push_back({outinp.moneypay, receipt, line[cashotra.tpay] - line[cashotra.tdis]});
        // `markIfPaid` hangs on the second of the receipt's two postings, as the open balance
        // depends on both amounts.
        postings.push_back({.balance = outinp.discount,
                            .key = receipt,
                            .amount = line[cashotra.tdis],
                            .derive = markIfPaid});
    }
    for (const Record& line : settlement.linesIn(cashotrb)) {
        // Carries no amount: the posting names the deduction, and `markIfTicked` determines the
        // mark.
        postings.push_back({.balance = outsub.clsmark,
                            .key = {{outsub.tradeno, line[cashotrb.tradeno]}},
                            .derive = markIfTicked});
    }
    return postings;
}

RowId saveSettlement(Draft& draft, const SettlementLines& lines) {
    draft.checkKey(); // before the payee is set, who would stay if the user then chose another supplier
    const Record supplier = draft.store().findOrBlank(sup.supno, draft.header()[cashout.supno]);
    const QString payee = cutToWidth(supplier[sup.supname], checkout.chksname.width());
    // A payee already entered stays. The supplier's name is cut beforehand to what the cheque's
    // field can hold.
    for (Record& cheque : lines.cheques)
        cheque.set(checkout.outchk, 1).setIfEmpty(checkout.chksname, payee);
    return saveDocument(draft, postingsOfSettlement);
}

} // namespace pdvex
