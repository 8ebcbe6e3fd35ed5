// Paying the subcontractors.

#include "payables/rules/settlements.h"
#include "sample/clerk.h"
#include "schema/cheques.h"
#include "schema/deductions.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex::sample {

using namespace db;

std::optional<Record> Clerk::settle(const QString& subcontractor, QDate date) {
    Draft draft(store_, cashout_v);
    const SettlementLines lines(draft);
    Record asked(cashout);
    asked.set(cashout.supno, subcontractor).set(cashout.eday, date.addDays(-date.day()));
    fetchOpenItems(store_, asked, lines);

    Decimal owed;
    QDate oldest = date;
    for (const Record& line : lines.receipts) {
        const Record receipt = store_.findOrBlank(outinp.inpno, line[cashotra.inpno]);
        owed += openBalance(receipt);
        oldest = std::min(oldest, receipt[outinp.datadate]);
    }
    Decimal deducted;
    for (Record& line : lines.deductions) {
        deducted += store_.findOrBlank(outsub.tradeno, line[cashotrb.tradeno])[outsub.amount];
        line.set(cashotrb.cshmark, 1);
    }
    const qint64 due = (owed - deducted).toInt();
    if (due <= 0)
        return std::nullopt;

    const RowSet receipts = lines.receipts.rows();
    const RowSet deductions = lines.deductions.rows();
    Record& settlement =
        start(draft, kSettlementNumbering, date).assign(asked, {cashout.supno, cashout.eday});
    lines.receipts.replaceWith(receipts);
    lines.deductions.replaceWith(deductions);

    // The thousands go by cheque and the rest in cash, but for the odd dollars, which are waived.
    settlement.set(cashout.bday, oldest.addDays(1 - oldest.day())).set(cashout.subpay, deducted);
    settlement.set(cashout.checkpay, due / 1000 * 1000).set(cashout.cashpay, due % 1000 / 10 * 10);
    settlement.set(cashout.dispay, owed - deducted - due / 10 * 10);
    addUpSettlement(settlement);
    allocate(store_, settlement, lines.receipts);

    Record& cheque = lines.cheques.append().set(checkout.amount, settlement[cashout.checkpay]);
    cheque.set(checkout.checkno, QString("AK%1").arg(dice_.between(1'000'000, 9'999'999)));
    cheque.set(checkout.cashdate, date.addMonths(2)).set(checkout.accno, kBankAccount);
    cheque.set(checkout.paybank, QString("%1月份加工費").arg(settlement[cashout.eday].month()));

    draft.dropEmptyLines();
    draft.stampLines();
    settlement.setId(saveSettlement(draft, lines));
    return settlement;
}

} // namespace pdvex::sample
