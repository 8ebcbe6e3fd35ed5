/*
 * Checks the production and stock reports twice over: first the rows that the report functions
 * build from the store, then the lines printed when the same reports are run from their dialogs.
 * Both work on one small plant that the fixture writes afresh for each test, with orders,
 * materials, picking slips and receipts that refer to each other by number. Its figures are chosen
 * so that a wrong join, sign, filter or total gives a different result, so changing one row there
 * can alter the expectations of several tests.
 */
#include "core/session.h"
#include "platform/store/store.h"
#include "production/rules/material_reports.h"
#include "production/rules/progress_reports.h"
#include "production/rules/result_reports.h"
#include "production/rules/stock_reports.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/stock.h"
#include "support/print_story.h"
#include "support/rows.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::Contains;

QDate january(int day) {
    return {2024, 1, day};
}

const Period kJanuary{january(1), january(31)};
// An empty code sorts first and the tilde after ASCII letters and digits, so this range takes in
// every code used here, blank ones included.
const Codes kAll{"", "~"};

/// These columns of each row of a report, joined by "|".
QStringList columns(const PrintJob& job, const QStringList& names) {
    return columnsOf(job.feed.rows, names);
}

/// A furniture plant. C1 is finished, C2 running and C3 waiting; C4 ended without starting, on no line.
class Reports : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        setmark(250, "0"); // whole quantities
        table({stock.stno, stock.stname}, {{"A", "原料倉"}, {"B", "成品倉"}});
        table({workline.line_no, workline.linename}, {{"L1", "組立一線"}, {"L2", "組立二線"}});
        table({ctm.ctmno, ctm.ctmname}, {{"K01", "大同家具行"}});
        table({sup.supno, sup.supname}, {{"S01", "永豐五金股份有限公司"}});
        // The pack unit and its size drive the large-unit stock reports: 12 tubes or 1000 bolts to
        // a pack. CHAIR and DESK have no pack, and BOLT is marked as discontinued.
        table({goods.goodno, goods.goodname, goods.spec, goods.unit, goods.kindno, goods.quantity,
               goods.punit1, goods.pquan1, goods.stopmark, goods.cost, goods.supno},
              {{"TUBE", "鍍鉻鋼管", "25x1.2mm", "支", "金屬管材類", 100, "捆", 12, 0, 45.5_d, "S01"},
               {"CHAIR", "人體工學高背網布辦公椅", "黑色附頭枕", "張", "成品", 90, "", 0, 0, 1200, ""},
               {"DESK", "主管辦公桌", "160x80", "張", "成品", 0, "", 0, 0, 3000, ""},
               {"BOLT", "六角螺絲", "M6x20", "個", "五金", 12500, "箱", 1000, 1, 0.5_d, "S01"}});
        // The rooms add up to the totals above, such as 88 + 12 = 100 tubes.
        table({dgoods.stno, dgoods.goodno, dgoods.quantity},
              {{"A", "TUBE", 88}, {"B", "CHAIR", 90}, {"B", "TUBE", 12}, {"A", "BOLT", 12500}});
        givenOrders();
        givenMovements();
    }

    void givenOrders() {
        const QDate none;
        // Actual start and end dates decide an order's status, so the empty dates matter as much
        // as the filled ones.
        table(
            {manucmd.tradeno, manucmd.datadate, manucmd.goodno, manucmd.pshipqty, manucmd.prodqty,
             manucmd.pbegdate, manucmd.fbegdate, manucmd.fenddate, manucmd.line_no, manucmd.stno,
             manucmd.salcno, manucmd.ctmno, manucmd.rem},
            {{"C1", january(3), "DESK", 20, 20, january(4), january(4), january(9), "L2", "B", "SO1", "K01",
              ""},
             {"C2", january(2), "CHAIR", 120, 90, january(5), january(5), none, "L1", "B", "SO1", "K01", ""},
             {"C3", january(4), "CHAIR", 50, 0, january(5), none, none, "L1", "B", "SO2", "K01", ""},
             {"C4", january(5), "DESK", 5, 5, none, none, january(8), "", "B", "", "", "急件"}});
        // C2 lists TUBE twice, which shows whether a report keeps lines of the same material apart
        // and counts its usage only once.
        table({manucmdi.tradeno, manucmdi.goodno, manucmdi.needqty, manucmdi.fneedqty, manucmdi.stno},
              {{"C2", "TUBE", 400, 370, "A"},
               {"C2", "BOLT", 1440, 1440, "A"},
               {"C2", "TUBE", 80, 0, "A"},
               {"C1", "TUBE", 80, 80, "A"},
               {"C3", "TUBE", 200, 0, "A"}});
    }

    /// P2 and R2 are returns.
    void givenMovements() {
        table({mop.mopno, mop.datadate, mop.tradeno, mop.line_no, mop.goodno, mop.moptype},
              {{"P0", january(4), "C1", "L2", "DESK", 1},
               {"P1", january(5), "C2", "L1", "CHAIR", 1},
               {"P2", january(6), "C2", "L1", "CHAIR", 2}});
        table({mopitem.mopno, mopitem.datadate, mopitem.goodno, mopitem.mopqty, mopitem.stno},
              {{"P0", january(4), "TUBE", 80, "A"},
               {"P1", january(5), "TUBE", 400, "A"},
               {"P1", january(5), "BOLT", 1440, "A"},
               {"P2", january(6), "TUBE", 30, "A"}});
        table({finp.inpno, finp.datadate, finp.line_no, finp.inptype},
              {{"R2", january(10), "L1", 2}, {"R1", january(8), "L1", 1}, {"R3", january(9), "L2", 1}});
        table({inpitem.inpno, inpitem.datadate, inpitem.tradeno, inpitem.goodno, inpitem.inpqty,
               inpitem.badqty, inpitem.stno},
              {{"R2", january(10), "C2", "CHAIR", 10, 1, "B"},
               {"R1", january(8), "C2", "CHAIR", 100, 4, "B"},
               {"R3", january(9), "C1", "DESK", 20, 0, "B"}});
        // C1 also used a BOLT that its material list doesn't hold; such usage must not add a line
        // to a report.
        table({inpitem2.tradeno, inpitem2.goodno, inpitem2.tradeqty},
              {{"C2", "TUBE", 300}, {"C2", "TUBE", 60}, {"C1", "TUBE", 80}, {"C1", "BOLT", 7}});
    }

    void table(const Fields& fields, const std::vector<std::vector<Value>>& rows) {
        givenRows(store(), fields, rows);
    }
};

TEST_F(Reports, OrdersAreChosenAndWordedByTheirActualDates) {
    using enum OrderStatus;
    const QStringList status{"tradeno", "checkman"};
    // Rows follow the order date. C4 has an end but no start, so it gets no status word, yet the
    // filter below still counts it as not started.
    EXPECT_THAT(columns(orderSchedule(store(), kJanuary, Any), status),
                ElementsAre("C2|生產中", "C1|已完工", "C3|未開工", "C4|"));
    EXPECT_THAT(columns(orderSchedule(store(), kJanuary, NotStarted), status),
                ElementsAre("C3|未開工", "C4|"));
    EXPECT_THAT(columns(orderSchedule(store(), kJanuary, Finished), status), ElementsAre("C1|已完工"));
    // The period applies to the order date: C2, dated the 2nd, is left out although its planned
    // start is the 5th. C4 is dated the 5th but has no line, so the line range excludes it.
    EXPECT_THAT(columns(lineSchedule(store(), {january(3), january(5)}, {"L1", "L2"}, Any), {"tradeno"}),
                ElementsAre("C1", "C3"));
    // Unlike the order schedule, this report doesn't take C4 as not started.
    EXPECT_THAT(columns(productSchedule(store(), kAll, kJanuary, NotStarted), {"tradeno"}),
                ElementsAre("C3"));
    // The status word replaces the remark only where there is one, so C4 keeps its own.
    EXPECT_THAT(columns(productSchedule(store(), kAll, kJanuary, Any), {"tradeno", "rem"}),
                ElementsAre("C2|生產中", "C3|未開工", "C1|已完工", "C4|急件"));
}

TEST_F(Reports, SalesOrdersAreFollowedThroughPlantAndSubcontractors) {
    table({outworkp.tradeno, outworkp.salcno, outworkp.prodno, outworkp.tradeqty, outworkp.shipqty},
          {{"N1", "SO1", "CUSHION", 10, 0},
           {"N2", "SO1", "ARM", 10, 0},
           {"N3", "SO1", "LEG", 10, 4},
           {"N4", "SO1", "TOP", 10, 10}});
    // Issued material alone makes a subcontracted order count as running: N2 has 3 issued and
    // nothing delivered, while N1 has neither.
    table({outworki.tradeno, outworki.fneedqty}, {{"N1", 0}, {"N2", 3}});
    const auto progress = [&](const Codes& sales, OrderStatus status, WorkSource source) {
        return columns(salesOrderProgress(store(), sales, status, source), {"tradeno", "prodqty", "rem"});
    };
    // Plant and subcontract orders are merged by product code, from ARM to TOP. For the latter the
    // delivered quantity stands in the prodqty column.
    EXPECT_THAT(progress({"SO1", "SO1"}, OrderStatus::Any, WorkSource::Both),
                ElementsAre("N2|0|生產中", "C2|90|生產中", "N1|0|未開工", "C1|20|已完工", "N3|4|生產中",
                            "N4|10|已完工"));
    EXPECT_THAT(progress(kAll, OrderStatus::NotStarted, WorkSource::Subcontractors),
                ElementsAre("N1|0|未開工"));
    // An empty range selects just the orders that name no sales order.
    EXPECT_THAT(progress({}, OrderStatus::Any, WorkSource::Plant), ElementsAre("C4|5|"));
}

TEST_F(Reports, MaterialLinesStandBesideTheirOrders) {
    // Here the period applies to the planned start, which C2 and C3 share. The room shown is the
    // one on the order, B, not the material's own A.
    EXPECT_THAT(
        columns(expectedPicking(store(), {january(5), january(5)}), {"goodno", "tradeno", "needqty", "stno"}),
        ElementsAre("BOLT|C2|1440|B", "TUBE|C2|400|B", "TUBE|C2|80|B", "TUBE|C3|200|B"));
    // The 300 + 60 tubes used by C2 all go to its first TUBE line and the second shows 0, so a
    // total over the lines stays at 360.
    EXPECT_THAT(columns(materialInProgress(store(), {"C1", "C2"}), {"goodno", "tradeno", "prodno", "useqty"}),
                ElementsAre("BOLT|C2|CHAIR|0", "TUBE|C1|DESK|80", "TUBE|C2|CHAIR|360", "TUBE|C2|CHAIR|0"));
    // Name and specification are joined and cut to 15 characters, which drops the last one of the
    // chair. C4 has no materials and so gives no row.
    EXPECT_THAT(columns(materialAnalysis(store(), {"C3", "C4"}),
                        {"pname", "punit", "gname", "gunit", "stno", "gstno"}),
                ElementsAre("人體工學高背網布辦公椅黑色附頭|張|鍍鉻鋼管25x1.2mm|支|B|A"));
}

TEST_F(Reports, PickingLinesKeepTheirQuantitiesAndTellTheirType) {
    table({mop.mopno, mop.goodno, mop.moptype}, {{"P3", "ABCDEFGHIJKLMNOPQRST", 1}});
    // LOST has no slip header. Its line must still be listed, with type 0 and blanks for what the
    // header would supply.
    table({mopitem.mopno, mopitem.datadate, mopitem.goodno, mopitem.mopqty},
          {{"LOST", january(7), "BOLT", 1}, {"P3", january(7), "BOLT", 2}});
    // The product code is cut to 15 letters. P2 is a return, but its 30 stays positive, and only
    // the type tells it apart.
    EXPECT_THAT(columns(pickingByMaterial(store(), {january(6), january(7)}),
                        {"mopno", "mopqty", "moptype", "batchno", "checkman"}),
                ElementsAre("LOST|1|0||", "P3|2|1|ABCDEFGHIJKLMNO|", "P2|30|2|CHAIR|SO1"));
    // LOST disappears here because the line comes from the slip header, while P3 has a header with
    // an empty line and stays.
    EXPECT_THAT(columns(pickingByLine(store(), kJanuary, kAll), {"line_no2", "goodno", "mopno"}),
                ElementsAre("|BOLT|P3", "L1|BOLT|P1", "L1|TUBE|P1", "L1|TUBE|P2", "L2|TUBE|P0"));
}

TEST_F(Reports, ReworkComesOffTheProductionTotals) {
    // 100 received less 10 reworked gives 90, and 4 bad less 1 gives 3. R3 is on another line.
    EXPECT_THAT(columns(productionTotals(store(), kJanuary, {"L1", "L1"}), {"goodno", "inpqty", "badqty"}),
                ElementsAre("CHAIR|90|3"));
}

TEST_F(Reports, StockIsConvertedBeforeItIsFiltered) {
    const QStringList held{"goodno", "quantity", "gwunit"};
    StockChoice choice{.goods = kAll, .unit = StockUnit::Large, .withZero = false};
    const PrintJob large = goodsStock(store(), choice);
    // 12500 / 1000 = 12.5 and 100 / 12 = 8.333. CHAIR has stock but no pack size, so it converts
    // to zero and is dropped along with DESK.
    EXPECT_THAT(columns(large, held), ElementsAre("BOLT|12.5|箱", "TUBE|8.333|捆"));
    // Adds the unit costs of all four goods, including the two dropped as zero: 45.5 + 1200 + 3000
    // + 0.5.
    EXPECT_EQ(large.feed.variables.find("nTotcost")->number(), 4246);

    choice.withDiscontinued = false;
    EXPECT_THAT(columns(roomStock(store(), choice, {"A", "A"}), held), ElementsAre("TUBE|7.333|捆"));

    choice.kind = "成品";
    // Goods of this kind exist but all convert to zero, so no message is set. A kind without
    // goods, as below, does set one.
    EXPECT_EQ(goodsStock(store(), choice).whenEmpty, "");
    choice.kind = "沒有這類";
    EXPECT_EQ(goodsStock(store(), choice).whenEmpty, kNothingFound);
}

TEST_F(Reports, EachDialogPrintsFromItsFirstCriteria) {
    // Pairs a menu entry with one line its printout must hold. The subtotals can be traced to the
    // fixture: tubes expected for C2 and C3 are 400 + 80 + 200 = 680, of which 370 are picked and
    // 310 remain. The reject rate is 3 of 93, or 3.23 percent.
    const std::vector<std::pair<QString, QString>> printedLines{
        {"製令生產排程表",
         "C2|113.01.02|CHAIR|人體工學高背網布辦公椅 黑色附頭枕|張|120|90|113.01.05|113.01.05|成品倉|生產中"},
        {"線別生產排程表", "合計|120|90"},
        {"產品預計生產表", "小計|50|0|50"},
        {"料件預計領用表", "小計|680|370|310"},
        {"廠內料件領用表", "小計|480|30|450"},
        {"線別領料明細表", "線別合計|1,840|30|1,810"},
        {"在製材料明細表", "小計|450|440|10"},
        {"製令用料分析表", "小計|1,920|1,810|-110"},
        {"製令用料分析表", "TUBE|鍍鉻鋼管25x1.2mm|支|A 原料倉|80|80|0|100.0"},
        {"期間生產總計表", "L1|組立一線|90|3|93|3.23"},
        {"貨品庫存明細表", "共 4 筆|所選貨品合計　單位成本 4,246.00　售價 0.00"},
        {"貨品分倉庫存表", "小計|8.333|捆"},
    };
    for (const auto& [prompt, line] : printedLines) {
        menu(prompt);
        screenshot(front().objectName());
        // The report's name is the dialog's object name with an r in front, so renaming a form
        // breaks this lookup.
        EXPECT_THAT(printOut(*this, bench(), 'r' + front().objectName()).lines(), Contains(line));
        click("exitbtn");
    }
}

TEST_F(Reports, ProgressAsksForItsSalesOrders) {
    menu("訂單生產進度表");
    click("prtbtn");
    answer("無此資料");
    fill("bsalcno", "SO1\nSO2\n");
    click("全部");
    screenshot("pdsalc");
    // The subtotal belongs to SO1 alone: C1 and C2 give 20 + 120 ordered and 20 + 90 made. C3
    // falls under SO2.
    EXPECT_THAT(printOut(*this, bench(), "rpdsalc").lines(), Contains("小計|140|110|30"));
}

TEST_F(Reports, ProductionDetailNeedsItsProductEachTime) {
    menu("產品生產明細表");
    click("prtbtn");
    answer("請輸入貨品代號");
    type("CHAIR\n");
    // C1 makes desks, so together with CHAIR it matches nothing.
    fill("tradeno", "C1");
    click("prtbtn");
    answer("無此資料");

    fill("tradeno", "C2");
    screenshot("pdinps");
    const Printout printed = printOut(*this, bench(), "rpdinps");
    EXPECT_THAT(printed.details, ElementsAre("113.01.08|R1|生產入庫|C2|SO1|B 成品倉|100|4",
                                             "113.01.10|R2|退出重工|C2|SO1|B 成品倉|-10|-1"));
    EXPECT_THAT(printed.lines(), Contains("合計|90|3"));
    // Printing clears the product and returns the focus to it but keeps the order number, so the
    // next print needs a product again.
    EXPECT_EQ(text("goodno"), "");
    EXPECT_EQ(text("tradeno"), "C2");
    EXPECT_EQ(focus(), "goodno");
}

TEST_F(Reports, AKindIsPickedOrTypedAndCutAsGoodsHoldIt) {
    // Goods hold only the first five characters of this kind. The picked name must be cut to that
    // length or TUBE wouldn't be found.
    given({{kind.kindno, "金屬管材類(進口)"}});
    menu("貨品庫存明細表");
    fill("egoodno", "TUBE\n");
    press(Qt::Key_Down);
    EXPECT_THAT(
        printOut(*this, bench()).details,
        ElementsAre(testing::ResultOf([](const QString& line) { return line.section('|', 0, 0); }, "TUBE")));
    // A typed kind needs no record of its own: this one exists only on the goods, CHAIR and DESK.
    fill("Combo1", "成品\n");
    EXPECT_EQ(printOut(*this, bench()).details.size(), 2);
}

} // namespace
} // namespace pdvex::test
