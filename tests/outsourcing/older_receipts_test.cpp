/*
 * Works the screen opened as outinp_old by keyboard and mouse, against a notice that has the same
 * product on two lines. The tests type a receipt into the grid, save it, and compare the stored
 * rows of the receipt, the notice and the stock balances. The last one also saves from a second
 * workstation while the screen holds an edit, so the order of those two saves decides which line
 * numbers it expects.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "workshop.h"

namespace pdvex::test {
namespace {

class OlderReceipts : public Workshop {
protected:
    /// Notice N1 has GEAR on two lines: 10 on the first, 4 on the second.
    void SetUp() override {
        // The bills have to be stored first, because givenNotice works out the notice's materials
        // from them.
        Workshop::SetUp();
        givenNotice();
        given({{outworkp.tradeno, "N1"},
               {outworkp.line_no, 2},
               {outworkp.pkno, 2},
               {outworkp.supno, "S1"},
               {outworkp.prodno, "GEAR"},
               {outworkp.tradeqty, 4}});
    }

    // The lambda copies rights, so it doesn't depend on how long the caller's object or the
    // default argument lives.
    void open(const Rights& rights = {}) {
        perform([=, this] { bench().open("outinp_old", rights); });
    }

    // For a new receipt, after which the screen asks whether to go on. A changed receipt is saved
    // in these tests by the click alone.
    void save() {
        click("存檔"); // F3 does nothing in the plain cells of the grid
        answer("存檔完成,是否繼續", "No");
    }

    QStringList returned() const { return stored({outworkp.pkno, outworkp.shipqty}); }
};

TEST_F(OlderReceipts, ALineReturnsToTheFirstNoticeLineOfItsProductAndKeepsItsNumber) {
    open();
    EXPECT_EQ(title(), "託工進料管理系統");
    click("新增");
    fill("supno", "S1");
    click("xbrowse1");
    type("\nN1\n");
    // The product is part of what finds the notice's line.
    answer("此託工單號或貨品代號不屬於S1        請重新選擇");
    type("GEAR\n");
    clickCell(0, "產品代號");
    fillCell(0, "入庫數量", "3\n");
    fillCell(0, "入庫庫別", "FIN\n\n");
    // 3 pieces at 2.50 make 7.5000. The 10.00 still out is that of the first notice line alone,
    // not the 14 of both.
    EXPECT_THAT(rows({"項次", "產品代號", "預計完工", "目前未回數", "入庫數量", "加工單價", "總  價"}),
                ElementsAre("1|GEAR||10.00|3.00|2.50|7.5000", "2|||0.00|0.00|0.00|0.0000"));

    // The typed 0 stays as line_no, while pkno still becomes 2 for this second line.
    clickCell(1, "項次");
    type("0\t\t");
    answer("此託工單號或貨品代號不屬於S1        請重新選擇");
    type("PIN\n"); // on no notice
    fillCell(1, "入庫數量", "2\n");
    fillCell(1, "入庫庫別", "FIN\n");
    click("用料明細");
    click("explode");
    answer("此進貨單的用料檔中已有資料,是否刪除重新抓入",
           "Yes"); // a line was numbered as the grid was entered
    screenshot("outinp_old-materials");
    click("成品明細");
    screenshot("outinp_old");
    save();

    EXPECT_THAT(stored({outinpp.line_no, outinpp.pkno, outinpp.goodno, outinpp.wpkno, outinpp.inpqty}),
                ElementsAre("1|1|GEAR|0|3", "0|2|PIN|0|2"));
    // 3 GEAR take 3 × 2 = 6 BLANK and 3 PIN. The 5 % loss is not added, which would give 6.3.
    EXPECT_THAT(stored({outinpi.line_no, outinpi.pkno, outinpi.goodno, outinpi.mopqty}),
                ElementsAre("1|2|BLANK|6", "2|3|PIN|3"));
    EXPECT_THAT(stored({outinp.amount, outinp.tax, outinp.tamount, outinp.imaxno}),
                ElementsAre("7.5|0|7.5|2"));
    EXPECT_THAT(returned(), ElementsAre("1|3", "2|0"));
    // Teardown sees only the state after the deletion, so the balances are checked here while the
    // receipt still stands.
    expectBalanced();

    click("修改");
    EXPECT_THAT(rows({"項次", "產品代號"}), ElementsAre("0|PIN", "1|GEAR")); // in the order of their numbers
    fillCell(1, "入庫數量", "5\n");
    click("存檔");
    // The change has to replace the 3 already returned; adding 5 to them would give 8.
    EXPECT_THAT(returned(), ElementsAre("1|5", "2|0"));
    EXPECT_THAT(stored({goods.goodno, goods.quantity}, goods.quantity != 0), ElementsAre("GEAR|5", "PIN|2"));
    expectBalanced();

    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    EXPECT_THAT(returned(), ElementsAre("1|0", "2|0"));
    EXPECT_THAT(stored({goods.goodno, goods.quantity}, goods.quantity != 0), IsEmpty());
    EXPECT_THAT(stored({ssgoods.quantity}), testing::Each("0"));
}

TEST_F(OlderReceipts, ShowsPricesToAllSetsTheCostAndOffersNoPickerLotOrBarcode) {
    session().logIn("CLERK", {}, true);
    setmark(1, "1", '6'); // lots on
    setmark(291, "1");
    open();
    EXPECT_FALSE(isShown("browbtn"));
    EXPECT_FALSE(isShown("barcodebtn"));
    click("新增");
    fill("supno", "S2");
    click("xbrowse1");
    type("\nN1\n");
    answer("此託工單號或貨品代號不屬於S2        請重新選擇");
    type("GEAR\n");
    clickCell(0, "產品代號");
    answer("此託工單號或貨品代號不屬於S2        請重新選擇");
    fillCell(0, "入庫數量", "1\n");
    fillCell(0, "加工單價", "1.25\n");
    fillCell(0, "工  序", "NOSUCH\n");
    fillCell(0, "入庫庫別", "NOSUCH\n");
    fillCell(0, "原料單價", "4\n");
    EXPECT_THAT(rows({"產品代號", "工  序", "加工單價", "入庫庫別"}),
                ElementsAre("GEAR|NOSUCH|1.25|NOSUCH", "||0.00|"));
    save();
    // A line that was numbered as it was entered is kept, though it has no goods.
    EXPECT_THAT(stored({outinpp.line_no, outinpp.lotno, outinpp.stno}), ElementsAre("1||NOSUCH", "2||"));
    // NOSUCH is not among the stored rooms, yet the piece is booked there. No row appears in
    // bgoods, although lots are on.
    EXPECT_THAT(stored({dgoods.stno, dgoods.goodno, dgoods.quantity}), ElementsAre("NOSUCH|GEAR|1"));
    EXPECT_THAT(stored({bgoods.goodno}), IsEmpty());
    EXPECT_THAT(returned(), ElementsAre("1|1", "2|0"));
    // The processing price and the material price together, 1.25 + 4.
    EXPECT_THAT(stored({goods.cost}, goods.goodno == "GEAR"), ElementsAre("5.25"));
}

TEST_F(OlderReceipts, SetsTheCostFromItsOwnLineWhenAnotherWorkstationAddsOneMeanwhile) {
    givenReceipt("R1", "PIN", 1);
    // givenReceipt books for S2, but the line typed below names N1, which is a notice of S1.
    store().update(*store().find(outinp.inpno, "R1"),
                   Record(*store().find(outinp.inpno, "R1")).set(outinp.supno, "S1"));
    setmark(291, "1");
    open();
    click("修改");
    clickCell(0, "入庫數量");
    press(Qt::Key_Down);
    fillCell(1, "項次", "2\tN1\t");
    answer("此託工單號或貨品代號不屬於S1        請重新選擇");
    type("GEAR\n");
    clickCell(1, "產品代號");
    fillCell(1, "原料單價", "4");
    clickCell(0, "入庫數量");
    {
        // The other workstation loads R1 as stored, with PIN alone, and adds its GEAR while the
        // screen still holds its own unsaved one.
        Draft other(workstation(2).store(), outinp_v);
        const OlderReceiptLines lines(other);
        ASSERT_TRUE(other.cursor().seek(outinp.inpno, "R1"));
        other.loadLines();
        lines.products.appendCopyOf(0);
        lines.products[1].set(outinpp.goodno, "GEAR").set(outinpp.saleprice, 999);
        other.stampLines();
        saveDocument(other, [](const Document& receipt) { return postingsOfOlderReceipt(receipt); });
    }
    click("存檔");
    // The screen's line was the second when it was typed but is stored as pkno 3, since 2 was
    // taken meanwhile.
    EXPECT_THAT(stored({outinpp.goodno, outinpp.pkno, outinpp.saleprice}),
                ElementsAre("PIN|1|0", "GEAR|2|999", "GEAR|3|2.5"));
    // 2.5 and the typed 4 make 6.5. A cost taken from the first GEAR line would rest on 999.
    EXPECT_THAT(stored({goods.cost}, goods.goodno == "GEAR"), ElementsAre("6.5"))
        << "from this line, not the other's";
}

} // namespace
} // namespace pdvex::test
