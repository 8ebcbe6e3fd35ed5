/*
 * Enters a deduction and a settlement through their dialogs, then follows the money into receipts,
 * cheques, deductions and the printed statement. The helpers share one open dialog: each starts
 * where the one before left the focus or the tab. One test saves a settlement that adds up and
 * later deletes it, the other changes the header after the details are written. The base fixture
 * checks the balances when a test ends.
 */
#include "guide/owed_subcontractor.h"

namespace pdvex::test {
namespace {

using testing::IsSupersetOf;

/// The guide's deduction, statement and settlement, as it tells them.
class SettlementGuide : public OwedSubcontractor {
protected:
    // Two legs at 15 make the deduction of 30.00. It is stored with clsmark 0, still open, which
    // is what lets the settlement offer it.
    void deduct() {
        menu("託工扣款管理系統");
        click("新增");
        EXPECT_EQ(text("tradeno"), "D00001");
        EXPECT_EQ(text("datadate"), "113.01.05");
        type("\nS00001\n");
        EXPECT_EQ(text("supname"), "永興金屬加工");
        press(Qt::Key_F6);
        type("\nLEG\n2\n15\n管徑不符\n");
        EXPECT_THAT(rows({"產品代號", "貨品名稱", "總計"}).first(), "LEG|Leg|30.00");
        EXPECT_EQ(text("amount"), "30.00");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        EXPECT_THAT(stored({outsub.tradeno, outsub.amount, outsub.clsmark}), ElementsAre("D00001|30|0"));
        click("離開");
    }

    /// Steps 1 and 2: the header and the fetch, with the refused date on the way.
    void startSettlement(bool refusesADate = false) {
        menu("應付沖帳管理系統");
        EXPECT_EQ(title(), "加工沖帳管理系統");
        click("新增");
        EXPECT_EQ(text("cashino"), "P00001");
        EXPECT_EQ(text("datadate"), "113.01.05");
        if (refusesADate) {
            fill("datadate", "1130230\n");
            EXPECT_EQ(boxIcon(), QMessageBox::Critical);
            screenshot("date-refused");
            answer("日期不正確");
            EXPECT_EQ(focus(), "datadate");
            fill("datadate", "1130105");
        }
        type("\nS00001\n");
        EXPECT_EQ(text("supname"), "永興金屬加工");
        // The period is the whole of January 2024, so that it takes in both receipts of the 5th.
        type("1130101\n1130131\n");
        EXPECT_EQ(focus(), "fetch");
        type("\n");
        EXPECT_EQ(focus(), "cashpay");
        expectGuideGrid("settlement-fetched");
    }

    /// Steps 4 and 5.
    void tickAndWriteTheCheque() {
        click("扣款沖帳明細");
        EXPECT_THAT(rows({"扣款單號", "扣款日期", "扣款金額", "是否沖帳"}),
                    ElementsAre("D00001|113.01.05|30.00|☐"));
        clickCell(0, "是否沖帳");
        click("票據明細");
        // Number, amount, due date and note. The 300 repeats the cheque amount in the header, and
        // nothing here ties the two together.
        type("AB1234567\n300\n1130305\n一月加工費\n");
        // Back to the receipts, because the guide's tables are compared with the grid in view.
        click("進貨沖帳明細");
    }

    void save() {
        press(Qt::Key_F3);
        // Answering No keeps the dialog on the saved settlement, where its grid can still be read.
        answer("存檔完成,是否繼續", "No");
    }
};

TEST_F(SettlementGuide, PaysTwoReceiptsWithCashAChequeADeductionAndAnAllowance) {
    deduct();
    EXPECT_THAT(statement(),
                IsSupersetOf(guideTable("statement-before") +
                             QStringList{"小計 375.00　＋ 稅額 19.00　＝ 總計 394.00　－ 已付 0.00　－ 折讓 "
                                         "0.00|本單未付|394.00"}));

    startSettlement(true);
    // Cash, cheque and allowance; with the deduction of 30 the total is 100 + 300 + 22 + 30 = 452.
    type("100\n300\n22\n");
    EXPECT_EQ(focus(), "allocate");
    fill("subpay", "30\n");
    EXPECT_EQ(text("totpay"), "452.00");
    tickAndWriteTheCheque();
    click("allocate");
    expectGuideGrid("settlement-allocated");
    screenshot("settlement");
    save();
    expectGuideGrid("settlement-saved");
    // R00001 is closed by 372 paid and 22 allowed, 394 in all. The remaining 452 - 394 = 58 goes
    // to R00002, which stays open with 100.
    EXPECT_THAT(receipts(), ElementsAre("R00001|372|22|0|Y", "R00002|58|0|100|N"));
    EXPECT_THAT(setOff(), ElementsAre("D00001"));
    EXPECT_THAT(
        stored({checkout.cashino, checkout.checkno, checkout.amount, checkout.cashdate, checkout.chksname}),
        ElementsAre("P00001|AB1234567|300|113.03.05|永興金屬加工"));
    click("修改");
    EXPECT_FALSE(isEnabled("fetch") || isEnabled("allocate"));
    press(Qt::Key_F4);
    click("離開");
    EXPECT_THAT(statement(),
                IsSupersetOf(guideTable("statement-after") +
                             QStringList{"小計 150.00　＋ 稅額 8.00　＝ 總計 158.00　－ 已付 58.00　－ 折讓 "
                                         "0.00|本單未付|100.00"}));

    // A second settlement ticks the deduction by hand, and outlives the first.
    menu("應付沖帳管理系統");
    click("新增");
    type("\nS00001\n");
    click("扣款沖帳明細");
    fillCell(0, "扣款單號", "D00001");
    clickCell(0, "是否沖帳");
    save();
    click("首筆");
    // Stops the test if another settlement is in view, since the next click deletes the one shown.
    ASSERT_EQ(text("cashino"), "P00001");
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // The second settlement still ticks D00001, so the deduction stays set off. The receipts go
    // back to their full amounts, and the cheque goes with its settlement.
    EXPECT_THAT(setOff(), ElementsAre("D00001"));
    EXPECT_THAT(stored({outinp.inpno, outinp.unpay}), ElementsAre("R00001|394", "R00002|158"));
    EXPECT_THAT(stored({checkout.checkno}), IsEmpty());
}

/// The warning of the guide, and a second press of `...` that starts from cleared lines.
TEST_F(SettlementGuide, AChequeAndATickThatTheHeaderLeavesOutAreStillWritten) {
    deduct();
    startSettlement();
    type("100\n300\n22\n");
    fill("subpay", "30\n");
    tickAndWriteTheCheque();
    click("allocate");
    expectGuideGrid("settlement-allocated");

    fill("checkpay", "0\n");
    fill("subpay", "0\n");
    // Without cheque and deduction, 100 + 22 = 122 is left. The new allocation gives it all to
    // R00001, and nothing remains of the earlier 394 and 58.
    EXPECT_EQ(text("totpay"), "122.00");
    click("allocate");
    EXPECT_THAT(rows({"進貨單號", "本筆折讓金額", "沖帳總額(含折讓)"}),
                ElementsAre("R00001|22.00|122.00", "R00002|0.00|0.00"));
    save();
    EXPECT_THAT(stored({checkout.checkno, checkout.amount}), ElementsAre("AB1234567|300"));
    EXPECT_THAT(setOff(), ElementsAre("D00001"));
    click("離開");
    // 394 - 122 = 272 and the untouched 158 make 430: the cheque and the deduction are stored, yet
    // do not lower what is owed.
    EXPECT_THAT(statement(), IsSupersetOf({"本期未付|430.00", "應付總額|430.00"}));
}

} // namespace
} // namespace pdvex::test
