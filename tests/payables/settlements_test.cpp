/*
 * Follows the money owed to subcontractors from open receipts through a settlement and back,
 * mostly on screen and for some rules on drafts directly. A settlement spreads its total over
 * receipts, ticks deductions and holds cheques; saving it changes what the receipts have paid and
 * still owe, and deleting it has to undo just that. Several tests save another settlement while a
 * screen is open, because more than one document can change the same receipt.
 */
#include "payables/creditors.h"
#include "platform/store/maintenance.h"

namespace pdvex::test {
namespace {

using testing::IsSupersetOf;

/// S1 is owed 1,000 from November, and 100, 315 (300 and tax) and 800 from December.
class Settlements : public Creditors {
protected:
    void SetUp() override {
        Creditors::SetUp();
        setmark(262, "0");
        setmark(249, "P");
        // R0, R3, R1, R2 is neither the order of the numbers nor that of the dates, so the lists
        // on screen show their own sorting.
        givenReceipt("R0", "S1", {2023, 11, 30}, {{"GEAR", 400, 2.5_d}});
        givenReceipt("R3", "S1", december(1), {{"GEAR", 200, 2.5_d}, {"SHAFT", 25, 12}});
        givenReceipt("R1", "S1", december(31), {{"GEAR", 40, 2.5_d}});
        givenReceipt("R2", "S1", december(15), {{"SHAFT", 25, 12}}, true);
        givenReceipt("R9", "S10", december(15), {{"GEAR", 10, 7}});
        givenRows(store(), {outsub.tradeno, outsub.supno, outsub.datadate, outsub.amount},
                  {{"D0", "S1", QDate(2023, 11, 30), 5},
                   {"D2", "S1", december(21), 20},
                   {"D1", "S1", december(20), 50},
                   {"D9", "S10", december(20), 9}});
        givenRows(store(), {account.accno, account.accname}, {{"B1", "第一銀行台中分行"}});
    }
    // Runs after the failed save too, so a settlement booked by halves would show up here.
    void TearDown() override { EXPECT_THAT(wrongBalances(store()), IsEmpty()); }

    // The mark is blank until a settlement touches the receipt, and then Y or N. An empty list
    // therefore means that nothing was booked, while a receipt taken back to 0 still shows, with
    // N.
    QStringList receiptsOfS1() const {
        return stored({outinp.inpno, outinp.moneypay, outinp.discount, outinp.unpay, outinp.clsmark},
                      outinp.supno == "S1" && outinp.clsmark != "");
    }
    QStringList closedDeductions() const { return stored({outsub.tradeno}, outsub.clsmark == 1); }
    QStringList booked() const { return rows({"進貨單號", "本筆折讓金額", "沖帳總額(含折讓)"}); }

    // Both end dates count, as R3 is of the 1st and R1 of the 31st. R0 of 30 November stays out.
    void fetchDecember() {
        click("新增");
        fill("supno", "S1");
        fill("bday", "1121201");
        fill("eday", "1121231");
        click("fetch");
    }

    QStringList decemberStatement(const QString& picture = {}) {
        menu("加工對帳明細報表");
        fill("esupno", "S1");
        fill("bdatadate", "1121201");
        const Printout statement = printOut(*this, bench(), picture);
        click("結束離開");
        return statement.lines();
    }
};

TEST_F(Settlements, AMonthIsPaidCorrectedAndTakenBack) {
    Settings firm = session().settings();
    firm.title = "大成傳動機械股份有限公司";
    firm.address = "台中市大雅區中清路三段 100 號";
    firm.tel = "04-25601234";
    session().saveSettings(firm);
    // Leaves 600 on R0, which the statements carry forward from before December.
    givenSettlement("OLD", "S1", december(5), "R0", 400);
    menu("應付沖帳管理系統");
    fetchDecember();
    EXPECT_EQ(text("cashino"), "P00001");
    EXPECT_EQ(focus(), "cashpay");
    EXPECT_THAT(rows({"進貨單號", "進貨日期", "目前未付額"}),
                ElementsAre("R1|112.12.31|100.00", "R2|112.12.15|315.00", "R3|112.12.01|800.00"));
    // With the 50 for deductions typed next, the total is 300 + 500 + 150 + 50 = 1,000. The 150 is
    // the allowance.
    type("300\n500\n150\n");
    fill("subpay", "50");
    click("扣款沖帳明細");
    EXPECT_EQ(text("totpay"), "1000.00");
    EXPECT_THAT(rows({"扣款單號", "扣款金額"}), ElementsAre("D1|50.00", "D2|20.00"));
    clickCell(0, "是否沖帳");
    screenshot("settlement-deductions");
    click("票據明細");
    type("AB1234567\n500\n1130305\n十二月加工費\n \n");
    select("accno", "B1");
    // A second cheque with a number but no amount. It is not among the stored ones below.
    type("\nVOID\n");
    screenshot("settlement-cheques");
    click("allocate");
    // The total goes down the lines until it is used up: 100, 315 and the remaining 585. The
    // allowance is spent the same way, 100 and then 50, and is part of the total.
    EXPECT_THAT(booked(), ElementsAre("R1|100.00|100.00", "R2|50.00|315.00", "R3|0.00|585.00"));
    screenshot("settlement");
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");

    // Paid is the booked total less the allowance, 315 - 50 = 265 for R2. R3 still owes 800 - 585
    // = 215 and stays open.
    EXPECT_THAT(receiptsOfS1(),
                ElementsAre("R0|400|0|600|N", "R3|585|0|215|N", "R1|0|100|0|Y", "R2|265|50|0|Y"));
    EXPECT_THAT(closedDeductions(), ElementsAre("D1"));
    const Fields cheque{checkout.cashino, checkout.checkno, checkout.amount, checkout.outplace,
                        checkout.accno,   checkout.outchk,  checkout.supno,  checkout.chksname};
    // The payee is the supplier's name cut to 20 characters.
    EXPECT_THAT(stored(cheque, checkout.datadate == QDate(2024, 1, 5)),
                ElementsAre("P00001|AB1234567|500|T|B1|1|S1|永興精密工業股份有限公司台中第二加工廠區"));
    EXPECT_THAT(rows({"目前未付額"}), ElementsAre("0.00", "0.00", "215.00"));
    EXPECT_THAT(decemberStatement(),
                IsSupersetOf({"台中市大雅區中清路三段 100 號　電話 04-25601234|第 1 頁 / 共 1 頁",
                              "本期未付|215.00", "應付總額|815.00"}));

    // R2 is taken off, R3 overpaid, the other deduction ticked, and the supplier changed.
    click("修改");
    // Neither works on a saved settlement, so its lines are changed by hand.
    EXPECT_FALSE(isEnabled("fetch") || isEnabled("allocate"));
    fill("supno", "S2");
    fillCell(1, "沖帳總額(含折讓)", "0");
    fillCell(2, "沖帳總額(含折讓)", "900");
    click("扣款沖帳明細");
    fillCell(0, "扣款單號", "D2");
    press(Qt::Key_F3);
    // R3 is now at 800 - 900 = -100, which does not close it. R2 gets back its allowance as well
    // as its cash.
    EXPECT_THAT(receiptsOfS1(),
                ElementsAre("R0|400|0|600|N", "R3|900|0|-100|N", "R1|0|100|0|Y", "R2|0|0|315|N"));
    EXPECT_THAT(closedDeductions(), ElementsAre("D2"));
    // The cheque moves to S2 but keeps the payee it was written with.
    EXPECT_THAT(stored({checkout.supno, checkout.chksname}),
                ElementsAre("S2|永興精密工業股份有限公司台中第二加工廠區"));
    EXPECT_THAT(wrongBalances(store()), IsEmpty());
    // December comes to 215 again, now as the 315 of R2 less the 100 overpaid on R3.
    EXPECT_THAT(decemberStatement("statement"),
                IsSupersetOf(
                    {"小計 300.00　＋ 稅額 15.00　＝ 總計 315.00　－ 已付 0.00　－ 折讓 0.00|本單未付|315.00",
                     "本期未付|215.00", "應付總額|815.00"}));

    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // The 400 on R0 stays, since it belongs to the settlement OLD.
    EXPECT_THAT(receiptsOfS1(),
                ElementsAre("R0|400|0|600|N", "R3|0|0|800|N", "R1|0|0|100|N", "R2|0|0|315|N"));
    EXPECT_THAT(closedDeductions(), IsEmpty());
    EXPECT_THAT(stored({checkout.checkno}), IsEmpty());
    EXPECT_THAT(decemberStatement(),
                IsSupersetOf({"前期未付|600.00", "本期未付|1,215.00", "應付總額|1,815.00"}));
}

TEST_F(Settlements, TheFetchTakesOnlyWhatIsOpenAndAsksBeforeItReplacesLines) {
    menu("應付沖帳管理系統");
    fetchDecember();
    // Saved after the fetch, so the lines on screen are out of date. 400 on the 315 of R2 leaves
    // -85, which is nothing to offer, although overpaying does not set the mark to Y.
    givenSettlement("X1", "S1", december(31), "R1", 100, "D1");
    givenSettlement("X2", "S1", december(31), "R2", 400);
    click("fetch");
    answer("此沖帳貨單已有資料,是否刪除重新抓入", "No");
    EXPECT_THAT(rows({"進貨單號"}), ElementsAre("R1", "R2", "R3"));
    click("fetch");
    answer("此沖帳貨單已有資料,是否刪除重新抓入", "Yes");
    EXPECT_THAT(rows({"進貨單號"}), ElementsAre("R3"));
    click("扣款沖帳明細");
    EXPECT_THAT(rows({"扣款單號"}), ElementsAre("D2"));
}

TEST_F(Settlements, EachAllocationBooksItsOwnTotalAndNoMore) {
    Draft draft(store(), cashout_v);
    const SettlementLines lines(draft);
    draft.startNew();
    for (const char* inpno : {"R1", "GONE", "R2", "R3"})
        lines.receipts.append().set(cashotra.inpno, inpno);

    // Each case is allowance, total, and tdis|tpay for each line. With 450 and 500, R1 takes 100
    // of both and R2 315 of both, which leaves 35 and 85 for R3. Of 2,000 only the 1,215 owed is
    // booked. GONE is no receipt, so it gets nothing and the lines after it still get theirs.
    const std::tuple<int, int, QStringList> cases[] = {
        {0, 2000, {"0|100", "0|0", "0|315", "0|800"}},
        {450, 500, {"100|100", "0|0", "315|315", "35|85"}},
        {30, 150, {"30|100", "0|0", "0|50", "0|0"}},
        {0, 0, {"0|0", "0|0", "0|0", "0|0"}},
    };
    // The lines are the same in all cases, so each allocation has to replace the amounts of the
    // one before.
    for (const auto& [allowance, total, expected] : cases) {
        allocate(store(), draft.header().set(cashout.dispay, allowance).set(cashout.totpay, total),
                 lines.receipts);
        EXPECT_EQ(columnsOf(lines.receipts.rows(), {"tdis", "tpay"}), expected) << total;
    }
}

TEST_F(Settlements, AReceiptEditedWhileAnotherWorkstationPaysItKeepsBoth) {
    menu("託工進料管理系統");
    click("首筆");
    ASSERT_EQ(text("inpno"), "R0");
    click("修改");
    click("備註");
    fill("rem", "十一月份對帳完成");
    // The screen loaded R0 before this payment. Its save has to keep the 100 and work out 900 from
    // it; writing back the amounts it loaded would lose the payment.
    givenSettlement("X1", "S1", december(31), "R0", 100, "D0", 2);
    press(Qt::Key_F3);
    EXPECT_EQ(box(), "");
    EXPECT_THAT(stored({outinp.inpno, outinp.moneypay, outinp.unpay, outinp.rem}, outinp.inpno == "R0"),
                ElementsAre("R0|100|900|十一月份對帳完成"));
}

TEST_F(Settlements, AReceiptRaisedAfterItWasPaidInFullIsOwedTheRestAndOfferedAgain) {
    givenSettlement("X1", "S1", december(31), "R2", 315);
    menu("託工進料管理系統");
    click("首筆");
    click("下筆");
    click("下筆");
    ASSERT_EQ(text("inpno"), "R2");
    click("修改");
    fillCell(0, "入庫數量", "30\n");
    givenSettlement("X2", "S1", december(31), "R2", 10, {}, 2); // another workstation pays meanwhile
    press(Qt::Key_F3);
    EXPECT_EQ(box(), "");
    screenshot("receipt-raised");
    // 30 × 12 = 360, or 378 with tax. Paid are 315 + 10 = 325, so 53 is owed and the mark goes
    // back to N.
    EXPECT_THAT(stored({outinp.tamount, outinp.moneypay, outinp.unpay, outinp.clsmark}, outinp.inpno == "R2"),
                ElementsAre("378|325|53|N"));
    click("離開");

    menu("應付沖帳管理系統");
    fetchDecember();
    EXPECT_THAT(rows({"進貨單號", "目前未付額"}), ElementsAre("R1|100.00", "R2|53.00", "R3|800.00"));
    screenshot("settlement-offers-raised-receipt");
}

TEST_F(Settlements, ADeleteTakesBackWhatIsStoredAndLeavesWhatOthersTick) {
    givenSettlement("X1", "S1", december(31), "R3", 100, "D1");
    givenSettlement("X2", "S1", december(31), "R3", 700, "D1");
    menu("應付沖帳管理系統");

    // Another workstation changes the settlement that is on screen.
    Draft other(store(), cashout_v);
    const SettlementLines lines(other);
    other.cursor().first();
    other.loadLines();
    // X1 now has its 100 stored against R1, while the screen still shows R3.
    lines.receipts[0].set(cashotra.inpno, "R1");
    saveSettlement(other, lines);

    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // Taking back the line on screen instead would have left R1 paid and R3 at 600.
    EXPECT_THAT(receiptsOfS1(), ElementsAre("R3|700|0|100|N", "R1|0|0|100|N"));
    // X2 ticks D1 as well, so it stays closed until that settlement is deleted too.
    EXPECT_THAT(closedDeductions(), ElementsAre("D1"));
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    EXPECT_THAT(closedDeductions(), IsEmpty());
}

TEST_F(Settlements, AChequeThatCannotBeWrittenUndoesTheWholeSave) {
    Draft draft(store(), cashout_v);
    const SettlementLines lines(draft);
    draft.startNew();
    draft.header().set(cashout.cashino, "X1");
    lines.receipts.append().set(cashotra.inpno, "R3").set(cashotra.tpay, 700);
    lines.deductions.append().set(cashotrb.tradeno, "D1").set(cashotrb.cshmark, 1);
    lines.cheques.append().set(checkout.checkno, "C1").set(checkout.amount, 700);
    draft.stampLines();
    // Dropped once the draft is filled, so that the save is what fails.
    Maintenance(store()).run("DROP TABLE checkout");

    EXPECT_THROW(saveSettlement(draft, lines), StoreError);
    // Joins three queries in one list: no receipt touched, no header and no deduction line left
    // behind.
    EXPECT_THAT(receiptsOfS1() + stored({cashout.cashino}) + stored({cashotrb.tradeno}), IsEmpty());
}

TEST_F(Settlements, AreFoundByNumberPeriodOrList) {
    givenSettlement("X1", "S10", december(20), "R9", 70);
    givenSettlement("X2", "S1", december(31), "R1", 100);
    givenSettlement("X3", "S1", december(5), "R0", 400);
    menu("應付沖帳管理系統");

    click("查詢");
    fill("xbeginno", "1121201");
    fill("supno", "S1");
    screenshot("settlement-query");
    click("確定");
    // X3 is of 5 December and X2 of the 31st, so this list goes by date, while the picker opened
    // below goes by number.
    EXPECT_THAT(rows({"付款單號", "沖帳金額"}), ElementsAre("X3|400.00", "X2|100.00"));
    type("\n");
    EXPECT_EQ(text("cashino"), "X3");

    click("查詢");
    doubleClick("cashino");
    EXPECT_THAT(rows({"沖款單號", "沖抵帳款額"}), ElementsAre("X1|70.00", "X2|100.00", "X3|400.00"));
    clickCell(1, "沖款單號");
    type("\n");
    click("確定");
    EXPECT_THAT(booked(), ElementsAre("R1|0.00|100.00"));

    click("browbtn");
    screenshot("settlement-browse");
    // Enter takes the first row, X1, which is a settlement of S10.
    type("\n");
    EXPECT_EQ(text("supname"), "大安電鍍有限公司");
}

} // namespace
} // namespace pdvex::test
