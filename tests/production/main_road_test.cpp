/*
 * Takes a small firm from master data through an order, picking, a material return and a receipt,
 * then undoes the movements until stock is back at zero. Each step relies on the rows left by the
 * one before, so the order of the screens can't be changed freely. After most movements the stock
 * totals are compared with expected figures and the store is searched for wrong balances, which
 * catches a total that is right while its details are not.
 */
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/receipts.h"
#include "schema/stock.h"
#include "support/balances.h"
#include "support/print_story.h"
#include "support/readme_firm.h"

namespace pdvex::test {
namespace {

using namespace db;

/// From an empty folder to a finished order and back, by keys and clicks alone.
class MainRoad : public ReadmeFirm {
protected:
    // The default argument records the caller's position, and the trace adds it to a failure, so
    // the message points to the step that went wrong and not to this helper.
    void expectStock(const QStringList& quantities, Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), int(where.line()), "");
        EXPECT_EQ(stored({goods.goodno, goods.quantity}), quantities);
        EXPECT_THAT(wrongBalances(store()), IsEmpty());
    }
    QStringList order() {
        return stored({manucmd.shipqty, manucmd.prodqty, manucmd.fbegdate, manucmd.fenddate});
    }

    void enterMasterData() {
        menu("庫別資料建立系統");
        click("修改");
        type("RAW\n原料倉\nFIN\n成品倉\nBAD\n不良品倉");
        click("存檔");
        answer("存檔完畢!");
        click("離開");

        menu("生產線別建立系統");
        click("新增");
        type("L1\n組裝一線");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        click("離開");

        menu("產品資料建立系統");
        click("新增");
        for (const QString entry : {"DESK\n辦公桌", "TOP\n桌板", "LEG\n桌腳"}) {
            type(entry);
            fill("unit", "件");
            press(Qt::Key_F3);
            answer("存檔完畢!是否繼續", "Yes");
        }
        // The last Yes asks for yet another product, so the new entry has to be given up before
        // the screen is left.
        press(Qt::Key_F4);
        click("離開");

        menu("產品組立建立系統");
        click("新增");
        // A desk takes 1 top and 4 legs, the legs with 5 percent loss. An order for 10 therefore
        // needs 10 tops and 10 x 4 x 1.05 = 42 legs.
        type("DESK\n\n\nTOP\n1\n300\n\n\nLEG\n4\n45\n5\n");
        click("存檔");
        answer("存檔完畢!是否繼續", "No");
        click("離開");
    }

    void enterOrder() {
        menu("製造命令管理系統");
        click("新增");
        EXPECT_EQ(text("tradeno"), "C00001");
        type("\n\nDESK\n10\n1130108\n1130119\n");
        fill("stno", "FIN");
        fill("line_no", "L1\n");
        screenshot("order-details");
        click("badmark");
        click("explode");
        fillCell(0, "領料庫別", "RAW");
        press(Qt::Key_Down);
        screenshot("order-materials");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        EXPECT_THAT(rows({"材料品號", "需領用量", "領料庫別"}),
                    ElementsAre("TOP|10.00|RAW", "LEG|42.00|RAW"));
        click("離開");
    }
};

TEST_F(MainRoad, TheFirstOrderOfTheReadme) {
    enterTheFirstOrder();
    // No material was ever received, so picking takes it below zero; negative stock is allowed.
    expectStock({"DESK|10", "TOP|-10", "LEG|-40"});
}

TEST_F(MainRoad, FromGoodsToAFinishedOrderAndBack) {
    enterMasterData();
    enterOrder();

    menu("生產領料管理系統");
    click("新增");
    type("1130108\n\nC00001\n\n");
    screenshot("picking");
    press(Qt::Key_F3);
    screenshot("picking-saved");
    answer("存檔完成,是否繼續", "Yes");
    expectStock({"DESK|0", "TOP|-10", "LEG|-42"});
    EXPECT_THAT(order(), ElementsAre("10|0|113.01.08|"));

    click("退料");
    fill("tradeno", "C00001\n\n");
    answer("此製令無用料明細");
    click("recompute");
    // Returns 2 of the 42 legs, which brings their stock from -42 to -40.
    fillCell(1, "領料數量", "2\n");
    answer("本次領料數量>未領數量         0.00");
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");
    expectStock({"DESK|0", "TOP|-10", "LEG|-40"});
    click("離開");

    menu("生產入庫管理系統");
    click("新增");
    type("1130118\n\nL1\n\nC00001\n");
    screenshot("receipt");
    click("不良記錄");
    type("1\nBAD\n刮傷");
    screenshot("receipt-bad");
    click("badadd");
    click("explode");
    // Usage is worked out from 10 good and 1 bad desk without the loss: 11 tops and 11 x 4 = 44
    // legs.
    EXPECT_THAT(rows({"材料品號", "實際用量"}), ElementsAre("TOP|11.00", "LEG|44.00"));
    screenshot("receipt-usage");
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");
    expectStock({"DESK|10", "TOP|-10", "LEG|-40"});
    // The bad desk is held in its own storeroom but doesn't count in the product's total, which
    // stays at 10.
    EXPECT_THAT(stored({dgoods.stno, dgoods.quantity}, dgoods.goodno == "DESK"),
                ElementsAre("FIN|10", "BAD|1"));
    EXPECT_THAT(order(), ElementsAre("10|10|113.01.08|113.01.18"));

    menu("製造命令管理系統");
    click("列印");
    const std::string printed = printOut(*this, bench(), "order").text();
    for (const char* expected : {"C00001", "辦公桌", "組裝一線", "113.01.18", "42.00|40.00"})
        EXPECT_THAT(printed, testing::HasSubstr(expected));
    click("exitbtn");
    click("離開");

    click("修改");
    // Turning the receipt into rework reverses its sign, so the desks swing by 20, from 10 to -10.
    // Deleting it then brings them back to 0.
    click("退出重工");
    press(Qt::Key_F3);
    answer("存檔完成");
    expectStock({"DESK|-10", "TOP|-10", "LEG|-40"});
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    expectStock({"DESK|0", "TOP|-10", "LEG|-40"});
    EXPECT_THAT(stored({inpitem2.goodno}), IsEmpty());
    click("離開");

    menu("生產領料管理系統");
    click("修改");
    // Changes both the quantity and the storeroom of a saved line. The old movement must be undone
    // before the new one counts, leaving -6 and not -16.
    fillCell(0, "領料數量", "6\nFIN");
    press(Qt::Key_F3);
    expectStock({"DESK|0", "TOP|-6", "LEG|-40"});
    // Two slips remain, the picking and its return. Balances must hold between the two deletions
    // as well as at the end.
    for (int slips = 2; slips > 0; --slips) {
        click("刪除");
        answer("確定刪除本筆資料", "Yes");
        EXPECT_THAT(wrongBalances(store()), IsEmpty());
    }
    expectStock({"DESK|0", "TOP|0", "LEG|0"});
    EXPECT_THAT(order(), ElementsAre("0|0|113.01.08|113.01.18")) << "actual dates are never cleared";
}

} // namespace
} // namespace pdvex::test
