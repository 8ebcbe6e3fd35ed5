/*
 * Edits small code tables as a user would: rows are put in the store, a screen is opened by its
 * menu name, its grid is filled by row index and column caption, and after each save the stored
 * rows are compared with what was typed.
 */
#include "schema/parties.h"
#include "schema/stock.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

using CodeTables = Story;

TEST_F(CodeTables, TwinCodesAreEditedApartAndABlankedCodeDeletesItsRow) {
    // Two rows share code A, so the save must tell rows apart by more than their code: the second
    // is renamed and the first keeps 一.
    for (const auto& [code, name] : {std::pair("A", "一"), {"A", "二"}, {"B", "三"}})
        given({{stock.stno, code}, {stock.stname, name}});
    menu("庫別資料建立系統");
    click("修改");
    fillCell(1, "庫別名稱", "原料倉");
    fillCell(2, "庫別代號", "");
    screenshot("stock");
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({stock.stno, stock.stname}), ElementsAre("A|一", "A|原料倉"));
    click("離開");

    menu("業務資料建立系統");
    click("修改");
    type("s1\n王小明");
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({sales.salesno, sales.salesname}), ElementsAre("s1|王小明"));
}

TEST_F(CodeTables, ACodeThatAnotherWorkstationStoresMeanwhileIsRefusedAndTheTypingStays) {
    store().removeAll(stock);
    given({{stock.stno, "A"}, {stock.stname, "成品倉"}});
    menu("庫別資料建立系統");
    click("修改");
    fillCell(0, "庫別名稱", "成品一倉");
    press(Qt::Key_Down);
    type("B\n原料倉");
    workstation(2).store().insert(Record(stock).set(stock.stno, "B").set(stock.stname, "半成品倉"));
    click("存檔");
    screenshot("stock-repeated");
    answer("庫別代號 B 重複");
    // The refused save writes nothing at all: A keeps its old name although its own change clashed
    // with nothing.
    EXPECT_THAT(stored({stock.stno, stock.stname}), ElementsAre("A|成品倉", "B|半成品倉"));
    fillCell(1, "庫別代號", "C");
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({stock.stno, stock.stname}), ElementsAre("A|成品一倉", "B|半成品倉", "C|原料倉"));
}

TEST_F(CodeTables, CustomerKindsAreRenumberedOnDeleteOnlyWhenTheSettingSaysSo) {
    for (const auto& [setting, numbers] :
         {std::pair("1", QStringList{"1", "3"}), {"0", QStringList{"1", "2"}}}) {
        store().removeAll(ctmkind);
        setmark(26, setting);
        menu("客戶類別建立系統");
        click("修改");
        type("\n經銷\n\n直銷\n\n外銷\n");
        // Index 1 is the second of three rows, so the survivors keep 1 and 3 under "1" and close
        // up to 1 and 2 under "0".
        clickCell(1, "項次");
        press(Qt::CTRL | Qt::Key_Y);
        click("存檔");
        answer("存檔完畢!");
        click("離開");
        EXPECT_EQ(stored({ctmkind.line_no}), numbers);
    }
}

} // namespace
} // namespace pdvex::test
