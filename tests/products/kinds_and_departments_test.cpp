/*
 * Tests the screen for goods kinds, one record at a time, and the one for departments, a list
 * edited as a whole. For kinds the tests follow the serial, which is drawn from a counter or typed
 * by hand depending on mark 309, and the order in which records are walked, found and sorted. For
 * departments they follow codes that differ only in case.
 */
#include "framework/workbench.h"
#include "schema/general.h"
#include "schema/goods.h"
#include "schema/master_counters.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

class Kinds : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        // The kinds are stored in the order of neither serials nor names, so walking, searching
        // and sorting each give a different result.
        given({{kind.line_no, "K0007"}, {kind.kindno, "五金"}, {kind.mkindno, "零件"}});
        given({{kind.line_no, "K0002"}, {kind.kindno, "包裝材料"}});
        given({{kind.line_no, "K0005"}, {kind.kindno, "木材"}, {kind.mkindno, "零件"}});
    }
};

TEST_F(Kinds, ANewKindTakesTheNextSerialAndAClassInUse) {
    setmark(309, "0K");
    given({{baseqno.kindseqno, "K0999"}});
    menu("產品類別建立系統");
    click("新增");
    EXPECT_EQ(text("line_no"), "K1000");
    EXPECT_EQ(text("datadate"), "113.01.05");
    type("塗料\n耗材");
    click("mkindnobtn");
    // Two kinds share this class, yet the list offers it once; 耗材, only typed so far, is not in
    // it.
    EXPECT_THAT(rows(), ElementsAre("零件"));
    click("取消");
    EXPECT_EQ(text("mkindno"), "耗材");
    click("mkindnobtn");
    click("確定");
    click("datadatebtn");
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    screenshot("kind");

    const Record counter = *store().first(from(baseqno));
    // The screen took K1000 from a counter at K0999. With the counter now at K1000, the save has
    // to draw again and gets K1001.
    store().update(counter,
                   Record(counter).set(baseqno.kindseqno, "K1000")); // another workstation was quicker
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({kind.line_no, kind.mkindno, kind.datadate}, kind.kindno == "塗料"),
                ElementsAre("K1001|零件|113.01.06"));
    EXPECT_THAT(stored({baseqno.kindseqno}), ElementsAre("K1001"));
}

TEST_F(Kinds, ATypedSerialMustBeGivenAndNew) {
    setmark(309, "1");
    menu("產品類別建立系統");
    click("新增");
    click("存檔");
    answer("類別序號無法為空白,故不可存檔");
    fill("line_no", "K0005\n");
    answer("此編號已存在檔內");
    fill("line_no", "A1\n塗料");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({kind.line_no}, kind.kindno == "塗料"), ElementsAre("A1"));
}

TEST_F(Kinds, AreWalkedAsStoredAndFoundBySerialOrName) {
    menu("產品類別建立系統");
    click("下筆");
    EXPECT_EQ(text("line_no"), "K0002");
    for (const char* button : {"確定", "取消"}) {
        click("查詢");
        click(button);
        EXPECT_EQ(text("line_no"), "K0002") << "nothing was asked for";
    }
    click("查詢");
    type("K0005");
    press(Qt::Key_F2);
    // The list starts at the typed serial, so K0002 is left out. The first click below picks a row
    // and the second runs the query.
    EXPECT_THAT(rows({"類別序號"}), ElementsAre("K0005", "K0007"));
    click("確定");
    click("確定");
    EXPECT_EQ(text("kindno"), "木材");

    click("瀏灠");
    select("sortfield", "貨品類別");
    fill("quicksearch", "包\n");
    screenshot("kind-browse");
    click("確定");
    EXPECT_EQ(text("line_no"), "K0002");
}

TEST_F(Kinds, AreSortedOnlyByThoseWhoMayEdit) {
    menu("產品類別建立系統");
    // Ranks are listed in stored order: K0007, K0002, K0005. By serial these are 3, 1, 2; by name
    // 五金 comes first, then 木材, then 包裝材料, which gives 1, 3, 2.
    for (const auto& [order, numbers] : {std::pair{"依類別序號", QStringList{"3", "1", "2"}},
                                         std::pair{"依類別名稱", QStringList{"1", "3", "2"}}}) {
        click("排序");
        click(order);
        click("確定");
        answer("排序完成，請退出功能重新進入");
        EXPECT_EQ(stored({kind.sortno}), numbers);
        EXPECT_EQ(text("sortno"), numbers.front());
    }
    click("離開");
    perform([this] { bench().open("kind", Rights("1110111111")); });
    EXPECT_FALSE(isShown("sortbtn"));
}

using Departments = Story;

TEST_F(Departments, KeepTheirCaseAndNeedACodeOfTheirOwn) {
    menu("部門資料建立系統");
    click("修改");
    type("a\n生管部\n\n業務部");
    press(Qt::Key_Down);
    type("a\n品保部");
    screenshot("dept");
    click("存檔");
    answer("部門代號 a 重複");
    // The row 業務部 had no code and was dropped by the refused save, so row 1 is now 品保部.
    fillCell(1, "部門代號", "A");
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({dept.deptno, dept.deptname}), ElementsAre("a|生管部", "A|品保部"));

    perform([this] { bench().choose("seekdept", "B"); });
    // The search starts at B and minds the case: A sorts before it and a after it.
    EXPECT_THAT(rows(), ElementsAre("a|生管部"));
}

} // namespace
} // namespace pdvex::test
