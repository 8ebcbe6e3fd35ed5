/*
 * Takes one outsourcing job through its screens on a single store: a notice for 100 gears, the
 * issue of material, the receipt, a return, a deduction, then edits and deletions. The one test
 * calls the steps in a fixed order, and each relies on the document numbers, lots and balances
 * that the earlier ones left, so none can be moved or run alone. Each save and each deletion ends
 * in expectBalanced, and the steps also compare stored rows and printed forms with worked-out
 * figures.
 */
#include "workshop.h"

namespace pdvex::test {
namespace {

using testing::HasSubstr;

/// From a notice to a deduction and back to nothing, with lots tracked.
class OutsourcingCycle : public Workshop {
protected:
    // Goods lying at each supplier: an issue raises the quantity, and a receipt lowers it by the
    // materials that its products used up.
    QStringList held() { return stored({ssgoods.supno, ssgoods.goodno, ssgoods.quantity}); }
    // The warehouse is not part of the text, so a lot that lies in two warehouses shows up as two
    // entries.
    QStringList lots() { return stored({bgoods.lotno, bgoods.quantity}); }

    // An empty question is for edited documents, which are stored without asking whether to go on;
    // a new document asks, and "No" ends the entry.
    void save(const QString& question = "存檔完成,是否繼續") {
        click("存檔"); // F3 does nothing in the quantity and price cells that the steps end in
        if (!question.isEmpty())
            answer(question, "No");
        expectBalanced();
    }

    void enterNotice() {
        menu("託工通知管理系統");
        click("新增");
        fill("supno", "S1\n");
        select("curtype", "USD 31.5");
        click("xbrowse1");
        fillCell(0, "產品代號", "GEAR\n100\n1130201\n滾齒後去毛邊\n");
        select("work_no", "W1");
        fillCell(0, "加工單價", "2.5\n");
        screenshot("outwork");
        // Must be ticked before the explosion, because it adds the allowance for waste: 100 gears
        // then need 210 blanks instead of 200.
        click("badmark");
        click("explode");
        fillCell(0, "領料庫別", "RAW");
        fillCell(1, "領料庫別", "RAW");
        screenshot("outwork-materials");
        save("存檔完畢!是否繼續");
        EXPECT_THAT(
            stored({outworki.tradeno, outworki.supno, outworki.goodno, outworki.needqty, outworki.pkno}),
            ElementsAre("W00001|S1|BLANK|210|1", "W00001|S1|PIN|100|2"));
        EXPECT_THAT(printed("rpoutw").details.mid(0, 4),
                    ElementsAre("用料|1|BLANK|齒輪毛胚 S45C|個|210.00", "用料|2|PIN|定位銷 φ6×20|個|100.00",
                                "成品|1|GEAR|傳動齒輪 M2×40T|個|100.00|W1|2.50|113.02.01|滾齒後去毛邊",
                                "***以下空白***"));
        click("離開");
    }

    void issueMaterial() {
        menu("託工領料管理系統");
        click("新增");
        fill("tradeno", "W00001");
        click("fetch");
        EXPECT_EQ(focus(), "supno");
        // A lot that the warehouse does not hold is refused, and the same cell then takes B1,
        // which the opening receipt filled with 300.
        fillCell(0, "批號", "B9\n");
        answer("此貨品批號庫存不在檔內,貨品代號:BLANK 庫別:RAW 批號:B9");
        fillCell(0, "批號", "B1\n");
        screenshot("outmop");
        click("成品明細");
        screenshot("outmop-products");
        save();
        EXPECT_THAT(stored({outmop.supno, outmop.curtype, outmop.exrate}), ElementsAre("S1|USD|31.5"));
        EXPECT_THAT(stored({outmopp.goodno, outmopp.mopqty, outmopp.work_no}), ElementsAre("GEAR|100|W1"));
        EXPECT_THAT(held(), ElementsAre("S1|BLANK|210", "S1|PIN|100"));
        EXPECT_THAT(lots(), ElementsAre("B1|90")); // the pins have no lot, and an issue makes none
        EXPECT_THAT(printed("rpoutmop").text(), HasSubstr("1|BLANK|齒輪毛胚 S45C|個|210.00|RAW|B1"));
        click("離開");
    }

    void receivePart() {
        menu("託工進料管理系統");
        click("新增");
        fill("supno", "S1\n");
        click("xbrowse1");
        clickCell(0, "託工單號");
        press(Qt::Key_F2);
        screenshot("seekoutwp");
        type("\n");
        type("\n\n");
        EXPECT_THAT(rows({"託工單號", "託工序", "產品代號", "目前未回數", "入庫數量", "總價"}),
                    ElementsAre("W00001|1|GEAR|100.00|100.00|250.00"));
        // Less than the 100 proposed, so the notice stays partly open. The new amount is 60 × 2.5
        // = 150; the tax of 7.5 is rounded to 8, which gives 158.
        fillCell(0, "入庫數量", "60");
        fillCell(0, "入庫庫別", "FIN");
        rightClickCell(0, "品名/規格");
        type("G1\n1130103\n1150103");
        screenshot("outinprem");
        click("關閉");
        click("三聯");
        screenshot("outinp");
        click("explode");
        screenshot("outinp-materials");
        save();
        EXPECT_THAT(stored({outinp.amount, outinp.tax, outinp.tamount}, outinp.supno == "S1"),
                    ElementsAre("150|8|158"));
        EXPECT_THAT(
            stored({bgoods.quantity, bgoods.lastin, bgoods.makedate, bgoods.limitdate}, bgoods.lotno == "G1"),
            ElementsAre("60|113.01.05|113.01.03|115.01.03"));
        // Waste is not ticked on this receipt, so 60 gears use 2 blanks and 1 pin each: 210 - 120
        // = 90 and 100 - 60 = 40.
        EXPECT_THAT(held(), ElementsAre("S1|BLANK|90", "S1|PIN|40"));
        EXPECT_THAT(printed("rpoutinp").text(), HasSubstr("進貨小計|150.00|稅金|8|總計金額|158.00"));
        click("離開");
    }

    /// Material comes back on an issue with a negative quantity.
    void takeMaterialBack() {
        menu("託工領料管理系統");
        click("新增");
        fill("tradeno", "W00001");
        fill("supno", "S1");
        click("代批號");
        click("貨品取回");
        answer("無資料可取回");
        click("貨品代入");
        EXPECT_THAT(rows({"批號", "數量"}), ElementsAre("B1|90.00", "G1|60.00"));
        // The loaded lots are already chosen, so this click takes G1 out again and only B1 is
        // carried over to the issue.
        clickCell(1, "選擇");
        screenshot("smplotadd");
        click("貨品取回");
        EXPECT_THAT(rows({"項次", "材料品號", "批號", "領料數量", "領料庫別"}),
                    ElementsAre("1|BLANK|B1|90.00|RAW"));
        fillCell(0, "領料數量", "-10");
        save();
        // The return counts against what was issued, 210 - 10 = 200, and puts the 10 back into lot
        // B1, which goes from 90 to 100.
        EXPECT_THAT(stored({outworki.fneedqty}), ElementsAre("200", "100"));
        EXPECT_THAT(lots(), ElementsAre("B1|100", "G1|60"));
        click("離開");
    }

    void deduct() {
        menu("託工扣款管理系統");
        click("新增");
        fill("supno", "S1\n");
        click("xbrowse1");
        fillCell(0, "產品代號", "GEAR\n1.5\n0.25\n齒面刮傷\n\nBLANK\n1.5\n0.25\n");
        // Each line is rounded before the sum: 1.5 × 0.25 = 0.375 becomes 0.38, and twice that is
        // 0.76, where rounding only the total would give 0.75.
        EXPECT_EQ(text("amount"), "0.76");
        screenshot("outsub");
        save("存檔完畢!是否繼續");
        EXPECT_THAT(stored({ositem.tradeno, ositem.line_no, ositem.supno}),
                    ElementsAre("D00001|1|S1", "D00001|2|S1"));
        EXPECT_THAT(printed("rpoutsub").text(), HasSubstr("扣款小計|0.76"));
        click("離開");
    }

    void editAll() {
        menu("託工領料管理系統");
        click("修改");
        fill("supno", "S2");
        fillCell(1, "領料數量", "70");
        save({});
        // The whole issue moves from S1 to S2. S1 held 80 blanks and 40 pins, so taking away the
        // original 210 and 100 leaves -130 and -60; S2 gets 210 and the new 70.
        EXPECT_THAT(held(), ElementsAre("S1|BLANK|-130", "S1|PIN|-60", "S2|BLANK|210", "S2|PIN|70"));
        click("離開");

        menu("託工進料管理系統");
        click("尾筆");
        click("修改");
        fillCell(0, "入庫數量", "40");
        fillCell(0, "入庫庫別", "RAW");
        save({});
        EXPECT_THAT(stored({outworkp.shipqty}), ElementsAre("40"));
        // The old posting is taken back from the first warehouse, where the lot stays on file with
        // 0, and the new 40 is posted to RAW.
        EXPECT_THAT(lots(), ElementsAre("B1|100", "G1|0", "G1|40"));
        click("離開");

        menu("託工通知管理系統");
        click("修改");
        fillCell(0, "託工數量", "200");
        click("explode");
        answer("此託工通知單的用料明細中已有資料,是否刪除重新抓入", "Yes");
        // The needs are worked out afresh for 200 gears, but the issued quantities survive the
        // replaced lines: 210 - 10 = 200 blanks and 70 pins.
        EXPECT_THAT(rows({"需領用量", "實領用量"}), ElementsAre("420.00|200.00", "200.00|70.00"));
        save("存檔完畢!是否繼續");
        click("離開");
    }

    // Needs exactly as many documents as count says, since each round deletes whichever one the
    // screen shows next.
    void deleteAll(const QString& screen, int count, const QString& question) {
        menu(screen);
        for (int i = 0; i < count; ++i) {
            click("刪除");
            answer(question, "Yes");
            expectBalanced();
        }
        click("離開");
    }
};

TEST_F(OutsourcingCycle, EveryBalanceIsRightAfterEveryStep) {
    setmark(1, "1", '6');
    givenReceipt("A1", "BLANK", 300, "B1");
    enterNotice();
    issueMaterial();
    receivePart();
    takeMaterialBack();
    deduct();
    editAll();

    // The counts include the returning issue and the opening receipt A1. The notice goes last,
    // after the documents that were posted against it.
    deleteAll("託工扣款管理系統", 1, "是否確定刪除?");
    deleteAll("託工領料管理系統", 2, "確定刪除本筆資料");
    deleteAll("託工進料管理系統", 2, "確定刪除本筆資料");
    deleteAll("託工通知管理系統", 1, "是否確定刪除?");
    EXPECT_THAT(stored({goods.quantity}), testing::Each("0"));
    for (const Table* table :
         std::vector<const Table*>{&outworkp, &outworki, &outmopi, &outmopp, &outinpp, &outinpi, &ositem})
        EXPECT_EQ(store().count(*table), 0) << table->tableName().toStdString();
}

} // namespace
} // namespace pdvex::test
