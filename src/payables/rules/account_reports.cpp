/*
 * Gathers the rows and heading values for three payables reports: a supplier's statement of open
 * receipts, receipt totals by supplier, and payments made. Each function queries the store and
 * returns a print job; none of them writes to the store.
 */
#include "payables/rules/account_reports.h"

#include "payables/rules/settlements.h"
#include "payables/rules/totals.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

// The sums keep the names of the fields they add up, so openBalance can read the one summed row as
// if it were a single receipt. They are widened to 20 digits to leave room for many receipts.
Decimal owedOn(Store& store, const Condition& receipts) {
    Query sums = from(outinp).where(receipts);
    for (const Field& amount : Fields{outinp.tamount, outinp.moneypay, outinp.discount})
        sums.total(Query::Total::Sum, amount, Number(amount.name(), 20, amount.decimals()));
    return openBalance(store.select(sums)[0]);
}

} // namespace

std::optional<PrintJob> statementFor(Store& store, const Record& supplier, const Period& received) {
    const Condition theirs = outinp.supno == supplier[sup.supno];
    const Condition inPeriod = theirs && received.of(outinp.datadate);
    // The join puts the receipt's own amounts on each of its lines. The balance tested below is
    // therefore that of the whole receipt, and a settled receipt drops out with all its lines.
    RowSet lines = store.select(from(outinpp)
                                    .join(outinp, outinp.inpno == outinpp.inpno,
                                          {outinp.tax, outinp.taxmark, outinp.tamount, outinp.moneypay,
                                           outinp.discount, outinp.amount})
                                    .where(inPeriod)
                                    .orderBy({outinpp.inpno, outinpp.line_no}));
    lines.removeIf([](const Record& line) { return openBalance(line).isZero(); });
    // Without open receipts in the period there is no statement, even if older ones are still
    // owed.
    if (lines.empty())
        return std::nullopt;

    // The two balances do not overlap: a receipt dated the day before received.first counts in
    // lnPredebt only.
    report::Feed feed{std::move(lines),
                      {{"lcSupno", supplier[sup.supno]},
                       {"lcSupname", supplier[sup.supname]},
                       {"lcTel", supplier[sup.tel1]},
                       {"lcFax", supplier[sup.fax1]},
                       {"lcAddresss", supplier[sup.addresss]},
                       {"lnPredebt", owedOn(store, theirs && outinp.datadate < received.first)},
                       {"lnPredent", owedOn(store, inPeriod)}}};
    feed.relate(store, outinpp.goodno, goods.goodno);
    return PrintJob{"rposupde", std::move(feed)};
}

PrintJob receiptTotals(Store& store, const Codes& suppliers, const Period& received) {
    const RowSet receipts =
        store.select(from(outinp)
                         .lookUp(sup.supno, outinp.supno, {sup.supname})
                         .where(suppliers.of(outinp.supno) && received.of(outinp.datadate)));
    // tamount is widened before the totalling, so a supplier's total may outgrow the width of one
    // receipt's amount.
    RowSet totals = widened(receipts, {outinp.tamount}).totalledBy({outinp.supno}, {outinp.tamount});
    rankBy(totals, outinp.tamount, outinp.tax);
    const Scope variables{{"lnTotal", totals.sum(outinp.tamount)}};
    return {"rpototde", {std::move(totals), variables}, kNoSuchRows};
}

PrintJob payments(Store& store, const QString& supno, const Period& paid) {
    // A blank supno sets no condition on the supplier, so the payments of all suppliers in the
    // period are listed.
    report::Feed feed{
        store.select(
            from(cashout.cashdoutd).where(paid.of(cashout.datadate) && equalsIfGiven(cashout.supno, supno))),
        {{"lcSupname", store.findOrBlank(sup.supno, supno)[sup.supname]}}};
    feed.relate(store, cashout.supno, sup.supno);
    return {"rpdayso", std::move(feed)};
}

} // namespace pdvex
