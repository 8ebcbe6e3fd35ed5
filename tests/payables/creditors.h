/*
 * Gives the payables tests three subcontractors, two products, and helpers that save receipts and
 * settlements as finished documents. A receipt goes in first and has its totals worked out from
 * its lines; a settlement then names it by number and books cash against it.
 */
#pragma once

#include "core/session.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "payables/rules/settlements.h"
#include "schema/cheques.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "support/balances.h"
#include "support/print_story.h"
#include "support/rows.h"

namespace pdvex::test {

using namespace db;

// The screens count years from 1911, so december(1) is typed there as 1121201.
inline QDate december(int day) {
    return {2023, 12, day};
}

/// A firm that owes three subcontractors. Its amounts have two decimals.
class Creditors : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        setmark(250, "022");
        // S1 is also the beginning of S10, so a search that matches beginnings instead of whole
        // codes shows up. As text the order is S1, S10, S2. The name of S1 has 21 characters, one
        // more than a cheque keeps of it.
        givenRows(store(), {sup.supno, sup.supname, sup.tel1, sup.fax1, sup.addresss},
                  {{"S1", "永興精密工業股份有限公司台中第二加工廠區部", "04-23456789", "04-23456780",
                    "台中市西屯區工業區三十八路 210 號"},
                   {"S10", "大安電鍍有限公司", "04-7654321", "", ""},
                   {"S2", "金山熱處理", "", "", ""}});
        givenRows(store(), {goods.goodno, goods.goodname, goods.spec, goods.unit},
                  {{"GEAR", "傳動齒輪", "M2×40T", "個"}, {"SHAFT", "減速機輸出軸", "φ25×180", "支"}});
        givenRows(store(), {stock.stno, stock.stname}, {{"FIN", "成品倉"}});
    }

    // The tests' braces and the structured binding below both rely on the order of these fields.
    struct Received {
        QString goodno;
        Decimal quantity;
        Decimal price;
    };

    void givenReceipt(const QString& number, const QString& supno, QDate date,
                      const std::vector<Received>& products, bool taxed = false) {
        Draft draft(store(), outinp_v);
        const SupplierReceiptLines lines(draft);
        draft.startNew();
        Record& receipt = draft.header();
        // Mark 1 adds tax and 3 does not: 25 pieces at 12 come to 300, or to 315 when taxed.
        receipt.set(outinp.inpno, number)
            .set(outinp.supno, supno)
            .set(outinp.datadate, date)
            .set(outinp.taxmark, taxed ? 1 : 3);
        for (const auto& [goodno, quantity, price] : products) {
            Record& line = lines.products.append().set(outinpp.tradeno, "W00012").set(outinpp.stno, "FIN");
            line.set(outinpp.goodno, goodno).set(outinpp.inpqty, quantity).set(outinpp.saleprice, price);
        }
        // Needs all the lines, and has to come before the save.
        completeSupplierReceipt(receipt, lines, session().settings());
        draft.stampLines();
        saveDocument(draft, [](const Document& saved) { return postingsOfSupplierReceipt(saved, false); });
    }

    /// What another workstation saves: cash for one receipt, and a tick for one deduction. Workstation 1
    /// is the one that the story works.
    void givenSettlement(const QString& number, const QString& supno, QDate date, const QString& inpno,
                         const Decimal& cash, const QString& deduction = {}, int at = 1) {
        Draft draft(at == 1 ? store() : workstation(at).store(), cashout_v);
        const SettlementLines lines(draft);
        draft.startNew();
        draft.header().set(cashout.cashino, number).set(cashout.supno, supno).set(cashout.datadate, date);
        // Takes the header alone, so the total can be added up before there are lines.
        addUpSettlement(draft.header().set(cashout.cashpay, cash));
        // The cash is not compared with what is owed, so a test can overpay a receipt.
        lines.receipts.append().set(cashotra.inpno, inpno).set(cashotra.tpay, cash);
        lines.deductions.append().set(cashotrb.tradeno, deduction).set(cashotrb.cshmark, 1);
        // Without a deduction the line above has a blank number. Dropping comes before stamping,
        // so that a dropped line uses up no number.
        draft.dropEmptyLines();
        draft.stampLines();
        saveSettlement(draft, lines);
    }
};

} // namespace pdvex::test
