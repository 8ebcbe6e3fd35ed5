/*
 * Turns on lots in the advanced settings, receives the last five legs as a lot, prints their
 * labels and reads the stock reports afterwards. The fixture first plays the outsourcing cycle up
 * to its second receipt, since the figures here start from what that leaves.
 */
#include "framework/workbench.h"
#include "guide/outsourcing_guide.h"
#include "schema/stock.h"

namespace pdvex::test {
namespace {

/// The guide's lots and labels, on the firm that its outsourcing cycle left: the last five legs come back
/// in a lot of their own.
class LotsGuide : public OutsourcingGuide {
protected:
    void SetUp() override {
        OutsourcingGuide::SetUp();
        enterMasterData();
        enterNotice();
        issueMaterial();
        receiveTwice();
    }
};

TEST_F(LotsGuide, TheLastLegsComeBackInALotAndGetTheirLabels) {
    EXPECT_FALSE(menuOffers("批號分倉庫存報表"));
    menu("精靈參數設定");
    EXPECT_EQ(title(), "進階系統參數設定");
    click("啟動");
    screenshot("guide-advmark");
    click("存檔");
    answer("進階參數更新完成,請關閉本系統,重新進入");
    EXPECT_EQ(bench().opened("advmark"), nullptr);
    // The menu takes up the new setting after a restart; the lot bar that was missing above is
    // then offered.
    restart();
    for (const char* bar : {"批號進出狀況明細", "批號分倉庫存報表", "批號庫存檢核處理"})
        EXPECT_TRUE(menuOffers(bar)) << bar;

    // 5 × 15 = 75.00, and 5 % tax, 3.75, is rounded to 4. The lot is typed as number, day made and
    // limit date, in years counted from 1911: 1130105 is 5 January 2024.
    receive("R00003", "5.00", "75.00", "5.00", {"75.00", "4", "79.00"}, {"L0105", "1130105", "1140104"});
    EXPECT_THAT(stored({bgoods.lotno, bgoods.goodno, bgoods.quantity, bgoods.makedate, bgoods.limitdate}),
                ElementsAre("L0105|LEG|5|113.01.05|114.01.04"));
    EXPECT_THAT(stock(), ElementsAre("DESK|10", "TOP|-10", "LEG|0", "TUBE|-42", "CAP|-40"));
    // 42 TUBE issued less 25 + 10 + 5 used leaves the 2 of the loss. The CAPs come out even, and
    // so have no line in the report below.
    EXPECT_THAT(held(), ElementsAre("TUBE|2", "CAP|0"));

    click("印條碼");
    EXPECT_EQ(title(), "貨品條碼列印");
    EXPECT_EQ(text("inpno"), "R00003");
    click("條碼列印");
    EXPECT_EQ(title(), "貨品標籤列印");
    EXPECT_THAT(rows({"列印數量", "貨品代號"}), ElementsAre("5.00|LEG"));
    screenshot("guide-plabbrog2");
    {
        PrinterTray tray(bench(), "guide-labels");
        click("確定");
        EXPECT_EQ(title(), "螢幕預視 - 貨品條碼");
        screenshot("guide-labels-preview");
        click("列印");
        EXPECT_EQ(title(), "列印頁數選擇視窗");
        press(Qt::Key_Return);
        EXPECT_THAT(tray.take().details,
                    testing::AllOf(testing::SizeIs(5), testing::Each("Leg|售價 0.00|LEG")));
    }
    click("結束");
    click("結束離開");
    click("離開");

    EXPECT_THAT(report("廠商在製材料明細表", "guide-pdsgio-after").details,
                ElementsAre("S00001|永興金屬加工|2.00"));
    const Printout lots = report("批號分倉庫存報表", "guide-plgqty", "貨品批號庫存報表列印");
    EXPECT_THAT(lots.lines(),
                testing::IsSupersetOf({"貨品 LEG　Leg　主供應商 (無)",
                                       "L0105|5.00|113.01.05|113.01.05|114.01.04", "小計|5.00"}));
    expectBalanced();
}

} // namespace
} // namespace pdvex::test
