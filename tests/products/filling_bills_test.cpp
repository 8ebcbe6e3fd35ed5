/*
 * Covers two ways of filling a bill of materials without typing each line: picking goods from a
 * filtered list, and importing a file through a program that the site supplies. The selection
 * rules are tested directly against the store, the rest through the screens. Import tests start
 * with the import dialog already open and compare all bills before and after, because a failed
 * import must leave nothing behind.
 */
#include "framework/workbench.h"
#include "furniture.h"
#include "products/rules/goods_selection.h"
#include "support/doc_examples.h"

namespace pdvex::test {
namespace {

using namespace db;

using BulkPick = Furniture;

TEST_F(BulkPick, EachCriterionNarrowsInItsOwnWay) {
    given({{goods.goodno, "NUT"},
           {goods.goodname, "Nut 100%"},
           {goods.supno, "S1"},
           {goods.sgoodno, "N-6"},
           {goods.gbarcode, "471"},
           {goods.udcname15, "不鏽鋼"}});
    const struct {
        std::vector<std::pair<Field, Value>> sample;
        Codes kinds;
        QString found;
    } cases[] = {
        {{}, {"木材", ""}, "BOLT DESK DRAWER NUT TOP WOOD"},
        {{}, {"五金零件及", "五金零件及"}, "BOLT"},
        {{{goods.goodname, " 桌"}}, {}, "DESK TOP"},
        {{{goods.goodname, "桌"}, {goods.spec, "貼皮"}}, {}, "TOP"},
        {{{goods.goodname, "%"}}, {}, "NUT"},
        {{{goods.goodname, "nut"}}, {}, ""},
        {{{goods.supno, "S1"}, {goods.sgoodno, "N-6"}, {goods.gbarcode, "471"}}, {}, "NUT"},
        {{{goods.sgoodno, "N-6"}, {goods.gbarcode, "47"}}, {}, ""},
        {{{goods.udcname15, "不鏽"}}, {}, "NUT"},
        {{{goods.udcname15, "鋼"}}, {}, ""},
    };
    for (const auto& each : cases) {
        Record sample(goods);
        for (const auto& [field, value] : each.sample)
            sample.set(field, value);
        QStringList found;
        for (const Record& row : store().select(goodsLike(sample, {"", "WOOD"}, each.kinds)))
            found << row[goods.goodno];
        EXPECT_EQ(found.join(' '), each.found) << "case " << &each - cases;
    }
}

TEST_F(BulkPick, TickedGoodsBecomeLinesOfTheBill) {
    setmark(221, "1", '2');
    setmark(188, "材質    ", '2');
    menu("產品組立建立系統");
    EXPECT_FALSE(isEnabled("bulkbtn"));
    click("修改");
    click("bulkbtn");
    click("資料代入");
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("BOLT", "DESK", "DRAWER", "TOP", "WOOD"));
    click("全選");
    // Leaving this way brings nothing into the bill, even though every row is ticked.
    click("Command2");
    answer("無資料代入");

    click("bulkbtn");
    select("bkindno", "五金零件及配件");
    select("ekindno", "五金零件及配件");
    click("資料代入");
    click("全選");
    click("取消");
    select("ekindno", "");
    fill("goodname", "板");
    // Loading again adds to the list: BOLT from the first load stays, now unticked, beside TOP and
    // WOOD.
    click("資料代入");
    clickCell(2, "選擇");
    EXPECT_THAT(rows({"選擇", "貨品代號", "本次數量", "材質"}),
                ElementsAre("☐|BOLT|0.00|", "☐|TOP|0.00|", "☑|WOOD|0.00|"));
    EXPECT_FALSE(isShown("udcname2"));
    click("自訂欄位");
    fill("udcname2", "鋁");
    // No goods match the extra condition, so the three rows already listed remain.
    click("資料代入");
    EXPECT_EQ(rows().size(), 3);
    screenshot("bulk-pick");
    click("確定");
    // Only the ticked WOOD was added, as the fourth line after the three the bill had. It arrives
    // without a usable quantity, so one is entered here.
    fillCell(3, "標準用量", "2");
    screenshot("bom-picked");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({bitem.goodno, bitem.bomqty}, bitem.prodno == "DESK"),
                ElementsAre("TOP|2", "DRAWER|1", "BOLT|1", "WOOD|2"));
}

class BillImport : public Furniture {
protected:
    void SetUp() override {
        Furniture::SetUp();
        menu("產品組立建立系統");
        click("匯入");
    }
    void importFile(const QByteArray& file) {
        site.write("upd/bills.csv", file);
        fill("datapath", site.path("upd/bills.csv"));
        click("匯入");
    }
    // By default installs the program printed in the documentation, so that the published example
    // is itself put to the test.
    void writeProgram(const QByteArray& text = docExample("prg/udf_bomimport.prg")) {
        site.write("prg/udf_bomimport.prg", text);
    }
    QStringList bills() const {
        return stored({bom.prodno, bom.tcost}) + stored({bitem.prodno, bitem.goodno, bitem.bomqty});
    }
};

TEST_F(BillImport, TheDocumentedProgramReplacesOrSkipsBills) {
    writeProgram();
    const QByteArray file = "DESK,WOOD,8.5,2,40\r\nTOP,WOOD,4\r\nDESK,BOLT,12,,1.5\r\n";
    screenshot("bom-import");
    // With this choice DESK keeps its existing bill, while TOP, which has none yet, is still
    // imported.
    click("忽略");
    importFile(file);
    answer("更新完成");
    EXPECT_THAT(bills(), ElementsAre("DESK|852", "TOP|0", "DESK|TOP|2", "DESK|DRAWER|1", "DESK|BOLT|1",
                                     "DRAWER|WOOD|5", "TOP|WOOD|4"));
    click("取代");
    importFile(file);
    answer("更新完成");
    // The old DESK lines are gone and its cost is worked out anew: 8.5 x 40 + 12 x 1.5 = 358. The
    // 2 in the file doesn't enter into it.
    EXPECT_THAT(bills(), ElementsAre("DESK|358", "TOP|0", "DRAWER|WOOD|5", "DESK|WOOD|8.5", "DESK|BOLT|12",
                                     "TOP|WOOD|4"));
}

TEST_F(BillImport, WhateverFailsChangesNothing) {
    const QStringList before = bills();
    click("匯入");
    answer("檔案不存在,請檢查");
    importFile("DESK,WOOD,1");
    answer("程式檔prg\\udf_bomimport.prg未建立,請先建立!");
    writeProgram();
    // In the second file the first line is valid on its own, so leaving the bills unchanged means
    // that work already done was undone.
    for (const char* file : {"DESK,NONE,1", "DESK,WOOD,1\nTOP,WOOD,1000"}) {
        importFile(file);
        answer("匯入未完成,組立資料未更動");
        EXPECT_EQ(bills(), before);
    }

    writeProgram("bom.insert({prodno: 'TOP'}); bitem.bomqty = 9; msgbox('S' + lcDatapath);");
    importFile("");
    // The program's message box is still open here, so the lines it has changed vanish before the
    // save. The save must fail as a whole, and the TOP bill the program inserted must not remain.
    store().removeAll(bitem); // meanwhile, at another workstation
    answer(site.path("upd/bills.csv"));
    answer("存檔不成功,請重存!");
    EXPECT_THAT(bills(), ElementsAre("DESK|852"));
}

TEST_F(BillImport, TheBrowseButtonPutsTheChosenFileInTheField) {
    site.write("upd/bills.csv", "DESK,WOOD,1");
    const QString typed = text("datapath");
    const auto choose = [this](const QString& path) {
        click("browsebtn");
        EXPECT_EQ(title(), "請選擇欲匯入之資料檔");
        answerFile("開啟", path);
    };
    choose("");
    EXPECT_EQ(text("datapath"), typed) << "a cancelled choice leaves the field alone";
    choose(site.path("upd/bills.csv"));
    EXPECT_EQ(text("datapath"), site.path("upd/bills.csv"));
}

TEST_F(BillImport, NeedsTheRightsToAddAndToEdit) {
    click("Command2");
    // Each string withholds one of the two rights, and lacking either is enough to hide the import
    // button.
    for (const char* rights : {"1011111111", "1110111111"}) {
        click("離開");
        perform([&] { bench().open("bom", Rights(rights)); });
        EXPECT_FALSE(isShown("importbtn")) << rights;
    }
}

} // namespace
} // namespace pdvex::test
