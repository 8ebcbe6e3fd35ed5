/*
 * Builds the small firm that the outsourcing stories share, and saves notices, issues and receipts
 * for it as a second workstation would. Each of these helpers fills a draft, stamps its lines and
 * saves it by the rules for its kind of document. Issues and receipts posted without lots are
 * noted in savedWithoutLots, which the balance check reads at the end of a test. A derived fixture
 * has to run SetUp here before it calls the helpers.
 */
#pragma once

#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "schema/bills.h"
#include "schema/currencies.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/resources.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "support/balances.h"
#include "support/print_story.h"

namespace pdvex::test {

using namespace db;

/// A firm that has gears finished outside. A GEAR takes 2 BLANK (5 % loss) and 1 PIN; a BLANK 3 STEEL.
class Workshop : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        // The first element spells out std::tuple so that the type of the list can be deduced; the
        // braced ones after it are converted to that type.
        for (const auto& [code, name, spec] : {std::tuple("GEAR", "傳動齒輪", "M2×40T"),
                                               {"BLANK", "齒輪毛胚", "S45C"},
                                               {"PIN", "定位銷", "φ6×20"},
                                               {"STEEL", "中碳鋼棒", "φ85"}})
            given({{goods.goodno, code}, {goods.goodname, name}, {goods.spec, spec}, {goods.unit, "個"}});
        // The bills have two levels: a GEAR takes 2 BLANK, and these take 2 × 3 = 6 STEEL before
        // loss.
        for (const auto& [parent, component, ratio, loss] :
             {std::tuple("GEAR", "BLANK", 2, 5), {"GEAR", "PIN", 1, 0}, {"BLANK", "STEEL", 3, 0}}) {
            given({{bitem.prodno, parent},
                   {bitem.goodno, component},
                   {bitem.bomqty, ratio},
                   {bitem.badrate, loss}});
        }
        given({{sup.supno, "S1"},
               {sup.supname, "永興精密工業股份有限公司"},
               {sup.tel1, "04-23456789"},
               {sup.attention, "林志明"}});
        given({{sup.supno, "S2"}, {sup.supname, "大安電鍍"}});
        given({{stock.stno, "RAW"}});
        given({{stock.stno, "FIN"}});
        given({{workno.work_no, "W1"}, {workno.workname, "滾齒"}});
        given({{currency.curtype, "USD"}, {currency.exrate, 31.5_d}});
    }
    // A fixture that overrides this has to call it, or its tests end without the balance check.
    void TearDown() override { expectBalanced(); }

    // The default argument is evaluated where the call stands, so a failure names the caller's
    // line and not this function.
    void expectBalanced(Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), int(where.line()), "");
        EXPECT_THAT(wrongBalances(store(), savedWithoutLots), IsEmpty());
    }

    /// The screen in front prints its document.
    Printout printed(const QString& picture) {
        click("列印");
        const Printout printout = printOut(*this, bench(), picture);
        // Leaves what 列印 opened, so that the next step of a test acts on the document's screen
        // again.
        click("exitbtn");
        return printout;
    }

    // What another workstation saves.

    /// Notice N1 has S1 make 10 GEAR at 2.5, of 20 BLANK and 10 PIN from RAW.
    void givenNotice() {
        Draft draft(workstation(2).store(), outwork_v);
        const NoticeLines lines(draft);
        draft.startNew();
        startNotice(
            draft.header().set(outwork.tradeno, "N1").set(outwork.supno, "S1").set(outwork.datadate, today));
        lines.products.append()
            .set(outworkp.line_no, 1)
            .set(outworkp.prodno, "GEAR")
            .set(outworkp.tradeqty, 10)
            .set(outworkp.saleprice, 2.5_d)
            .set(outworkp.salcno, "VERBAL");
        // The materials follow from the header and the product rows, so both have to be filled in
        // before this. RAW is put on afterwards, since no room is passed in.
        lines.materials.replaceWith(
            noticeMaterials(storedBills(store()), draft.header(), lines.products.rows(), 0));
        for (Record& material : lines.materials)
            material.set(outworki.stno, "RAW");
        // Stamped once all lines are in place. The product line gets pkno 1, which givenReceipt
        // names in wpkno.
        draft.stampLines();
        saveNotice(draft);
    }

    // The issue names N1 and its supplier S1, so givenNotice comes first.
    void givenIssue(const QString& number, const QString& material, const Decimal& quantity,
                    const QString& room = "RAW") {
        Draft draft(workstation(2).store(), outmop_v);
        const IssueLines lines(draft);
        draft.startNew();
        draft.header()
            .set(outmop.mopno, number)
            .set(outmop.tradeno, "N1")
            .set(outmop.supno, "S1")
            .set(outmop.datadate, today);
        lines.materials.append()
            .set(outmopi.line_no, 1)
            .set(outmopi.goodno, material)
            .set(outmopi.mopqty, quantity)
            .set(outmopi.stno, room);
        draft.stampLines();
        saveDocument(draft, [](const Document& issue) { return postingsOfIssue(issue, false); });
        // Without this note the check at the end would look for lot stock that was never booked.
        savedWithoutLots.issues << number;
    }

    /// The goods go into RAW. A GEAR counts for notice N1.
    void givenReceipt(const QString& number, const QString& goodno, const Decimal& quantity,
                      const QString& lot = {}) {
        Draft draft(workstation(2).store(), outinp_v);
        const SupplierReceiptLines lines(draft);
        draft.startNew();
        // The supplier is S2 whatever the goods, and the date is the day before today, 4 January
        // 2024. A test that needs another supplier has to change the saved row.
        draft.header()
            .set(outinp.inpno, number)
            .set(outinp.supno, "S2")
            .set(outinp.datadate, today.addDays(-1));
        Record& line = lines.products.append();
        line.set(outinpp.goodno, goodno)
            .set(outinpp.inpqty, quantity)
            .set(outinpp.stno, "RAW")
            .set(outinpp.lotno, lot);
        // Call givenNotice before receiving a GEAR, as this ties the line to the first line of N1.
        // Other goods come in without a notice.
        if (goodno == "GEAR")
            line.set(outinpp.tradeno, "N1").set(outinpp.wpkno, 1);
        draft.stampLines();
        // An empty lot switches lots off for the posting, and the number is then noted below so
        // that the balance check agrees with it.
        saveDocument(draft, [&](const Document& receipt) {
            return postingsOfSupplierReceipt(receipt, !lot.isEmpty());
        });
        if (lot.isEmpty())
            savedWithoutLots.receipts << number;
    }

    // A fixed date, so that what is stored does not depend on the day the tests run.
    const QDate today{2024, 1, 5};
    /// What the balances at the end leave out of lot stock.
    SavedWithoutLots savedWithoutLots;
};

} // namespace pdvex::test
