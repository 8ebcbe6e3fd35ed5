/*
 * Tests how the national road file becomes a tree of counties, towns and roads, and how that tree
 * is imported, edited and used to compose an address. Small road lists are turned into rows, then
 * either written as DBF files for the import window or put straight into the store. Nodes are
 * linked by fatherno, and serial numbers start with 1 for counties, 2 for towns and 3 for roads.
 * Row numbers in the tests depend on the order in which the tree lists its nodes.
 */
#include "masters/rules/address_tree.h"
#include "platform/dbf/dbf.h"
#include "schema/addresses.h"
#include "schema/parties.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

// Cells are given in field order, separated by "|". An empty cell must keep its separators, or the
// later cells would move into the wrong fields.
RowSet nationalFile(const QStringList& lines) {
    RowSet rows({Text("zipcode", 5), Text("city", 10), Text("area", 10), Text("road", 30), Text("scoop", 30),
                 Text("zip3a", 3)});
    for (const QString& line : lines) {
        Record& row = rows.append();
        for (int i = 0; const QString& cell : line.split('|'))
            row.setAt(i++, cell);
    }
    return rows;
}

// Chosen for their edge cases: a road name of nine characters that is cut to eight, full-width
// blanks that are removed from the range, and an empty range.
const QStringList kRoads{"40701|臺中市|西屯區|工業區三十八路東側|　全　|407",
                         "40401|臺中市|北區|學士路|單　91號以下|404", "10001|臺北市|中正區|八德路||100"};

class Addresses : public Story {
protected:
    void givenTree() {
        // The conversion yields no tree for unusable input, so it may be dereferenced here just
        // because these roads are known to convert.
        replaceAddressTree(store(), *addressTreeOf(nationalFile(kRoads)), [](int, int) {});
    }
    QStringList tree(const Condition& where = {}) const { return stored(addr.fields(), where); }
    // Serves the town and road lists as well, since they use the same column heading.
    void pick(int row) {
        clickCell(row, "縣市名稱");
        click("確定");
    }
};

TEST_F(Addresses, TheNationalFileIsConvertedAndReplacesTheTree) {
    given({{addr.serno, "1"}, {addr.name, "舊的"}});
    writeDbf(site.path("rall1.dbf"), nationalFile(kRoads));
    menu("全省地址維護");
    // The first click opens the conversion window, the second starts the conversion there.
    click("地址轉檔");
    screenshot("addrtran2");
    click("地址轉檔");
    answer("地址轉檔處理完成。");
    click("匯入地址");
    click("匯入資料");
    answer("匯入資料成功。");
    EXPECT_NE(title(), "全省地址維護處理");
    // The old node is gone. Both Taichung towns share one county node, which has the postal code
    // 407 of the first row.
    EXPECT_THAT(tree(),
                ElementsAre("100001||臺北市|100|0|", "100002||臺中市|407|0|", //
                            "200001|100002|北區|404|0|", "200002|100002|西屯區|407|0|",
                            "200003|100001|中正區|100|0|", //
                            "300001|200002|工業區三十八路東|40701|1|全",
                            "300002|200001|學士路|40401|1|單91號以下", "300003|200003|八德路|10001|1|"));
    // A county name of five characters is too long, and the whole conversion gives nothing.
    EXPECT_FALSE(addressTreeOf(nationalFile({"1|名字太長縣|某鄉|某路||1"})));
}

TEST_F(Addresses, ABadFileOrAStoppedImportLeavesTheTree) {
    givenTree();
    const QStringList before = tree();
    const RowSet nodes = *addressTreeOf(nationalFile(QStringList(2500, kRoads[0])));
    writeDbf(site.path("foreign.dbf"), nationalFile(kRoads));
    writeDbf(site.path("cut.dbf"), nodes);
    // Cuts the end off a proper tree file, so its columns still fit and the damage lies in the
    // rows.
    site.write("cut.dbf", site.read("cut.dbf").chopped(200));
    menu("全省地址維護");
    click("匯入地址");
    for (const auto& [file, message] :
         {std::pair<QString, QString>("none.dbf", "找不到檔案"),
          {"foreign.dbf", "所選擇的匯入檔格式不正確，請確認"},
          {"cut.dbf", "檔案 " + site.path("cut.dbf") + " 已損壞,或不是 DBF 資料檔"}}) {
        fill("file", file);
        click("匯入資料");
        answer(message);
    }
    // Throws once some progress is reported, so rows have already been written and the old tree
    // must come back through a rollback.
    const auto stopHalfway = [](int done, int) {
        if (done > 0)
            throw Error("stopped");
    };
    EXPECT_THROW(replaceAddressTree(store(), nodes, stopHalfway), Error);
    EXPECT_EQ(tree(), before);
}

TEST_F(Addresses, TickedRowsAreSavedAndACopiedOneBecomesANewNode) {
    givenTree();
    given({{addr.serno, "100003"}, {addr.name, "連江縣"}, {addr.areano, "209"}, {addr.type, "0"}});
    menu("全省地址維護");
    doubleClick("county");
    pick(1);
    doubleClick("town");
    pick(0);
    click("代入資料");
    // This row is changed but not ticked, so 學士路 must survive the save.
    fillCell(0, "名稱", "不存檔");
    // Copies the row below itself. Saved as new, the copy keeps postal code and range but gets the
    // next free number, 300004.
    press(Qt::CTRL | Qt::Key_D);
    fillCell(1, "名稱", "育德路");
    clickCell(1, "更新");
    screenshot("addredit");
    click("存檔");
    answer("存檔完成,是否繼續", "Yes");
    EXPECT_THAT(tree(addr.fatherno == "200001"), ElementsAre("300002|200001|學士路|40401|1|單91號以下",
                                                             "300004|200001|育德路|40401|1|單91號以下"));
    EXPECT_FALSE(isEnabled("存檔"));
    doubleClick("county");
    pick(2);
    click("代入資料"); // a county without towns
    answer("無此期間資料");
    screenshot("addredit-nothing");
    EXPECT_EQ(focus(), "county");
    EXPECT_FALSE(isEnabled("存檔"));

    // Choosing another county empties the town. The grid then lists the level below the last
    // choice: towns for a county, and counties when nothing is chosen.
    doubleClick("county");
    pick(0);
    EXPECT_EQ(text("town"), "");
    click("代入資料");
    EXPECT_THAT(rows({"名稱"}), ElementsAre("中正區"));
    fill("county", "");
    click("代入資料");
    // Line ends move on to the next cell, and the final blank ticks the row for saving.
    fillCell(0, "名稱", "台北市\n\n ");
    click("存檔");
    answer("存檔完成,是否繼續", "No");
    EXPECT_THAT(tree(addr.serno == "100001"), ElementsAre("100001||台北市|100|0|"));
}

TEST_F(Addresses, TheFirstNodeCanBeSavedAlsoAfterAFailure) {
    menu("全省地址維護");
    fillCell(0, "名稱", "臺北市\n100\n ");
    // Renaming the table makes the save fail. The typed row must stay in the grid, because the
    // second save follows without typing it again.
    site.runTool("st", "ALTER TABLE addr RENAME TO away");
    click("存檔");
    answer("存檔不成功,請重存!");
    site.runTool("st", "ALTER TABLE away RENAME TO addr");
    click("存檔");
    answer("存檔完成,是否繼續", "No");
    EXPECT_THAT(tree(), ElementsAre("100001||臺北市|100||"));
}

TEST_F(Addresses, AnAddressIsComposedBehindWhatTheFieldHolds) {
    givenTree();
    menu("廠商資料建立系統");
    click("新增");
    fill("addressc", " 台灣");
    // The window adds to the field's text: 台灣, then postal code, county, town and road, then the
    // clicked words. The "!" typed afterwards shows that the cursor is back at the end.
    click("addresscbtn");
    for (const auto& [button, row] : {std::pair("縣市", 1), {"鄉鎮市區", 0}, {"路村街", 0}}) {
        click(button);
        pick(row);
    }
    for (const char* word : {"9", "號"})
        click(word);
    screenshot("getaddr");
    click("確定");
    type("!");
    EXPECT_EQ(text("addressc"), "台灣40401臺中市北區學士路9號!");

    click("addressrbtn");
    for (const auto& [button, row] : {std::pair("縣市", 1), {"鄉鎮市區", 0}, {"縣市", 0}}) {
        click(button);
        pick(row);
    }
    // With the town cleared there are no roads to offer, so the list shows the counties again.
    click("路村街"); // the town was one of another county
    EXPECT_THAT(rows({"縣市名稱"}), ElementsAre("臺北市", "臺中市"));
}

} // namespace
} // namespace pdvex::test
