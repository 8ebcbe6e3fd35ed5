/*
 * Works the goods, bill and production line screens with keys and clicks, then checks what the
 * screen shows and what the store holds. The goods and the supplier of the fixture are on file
 * before each test. Steps build on each other: typing goes to whatever has the keyboard, so moving
 * one line can send the text of a later one elsewhere. Where a second workstation is needed, its
 * change is written straight to the store while the screen is still open for editing.
 */
#include "schema/bills.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/resources.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

class Products : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given({{sup.supno, "S1"}, {sup.supname, "大同五金"}});
        // Only BOLT has a supplier, a specification and a quantity, so a copy or a list shows by
        // it what is carried over.
        given({{goods.goodno, "BOLT"},
               {goods.goodname, "螺絲"},
               {goods.unit, "支"},
               {goods.supno, "S1"},
               {goods.spec, "M6x20"},
               {goods.quantity, 7}});
        given({{goods.goodno, "DESK"}, {goods.goodname, "書桌"}, {goods.unit, "張"}});
        given({{goods.goodno, "NUT"}, {goods.goodname, "螺帽"}, {goods.unit, "個"}});
    }
    // Answering No ends the run of entries. The bill test answers Yes instead and goes straight on
    // to the next new record.
    void saveAndStop() {
        click("存檔");
        answer("存檔完畢!是否繼續", "No");
    }
};

TEST_F(Products, ANewGoodsIsCopiedFromAnotherAndAddsUpItsCosts) {
    given({{kind.kindno, "五金零件及配件"}});
    setmark(251, "4");
    setmark(274, "1");
    setmark(263, "1", '3');
    setmark(343, "材質    ", '3');
    menu("產品資料建立系統");
    click("覆製");
    answer("本功能須於新增狀態下才能執行!");

    click("新增");
    type("BOLT\n");
    answer("此編號已存在檔內");
    // The refused code stays in its box, so this one character turns it into BOLT2.
    type("2");
    click("覆製");
    type("BOLT\n\n");
    select("kindno", "五金零件及配件");
    fill("supno", "S1");
    EXPECT_EQ(text("supname"), "大同五金");
    screenshot("goods-basics");
    // The exact sum is 3.0005, stored as 3.001. Rounding each cost to three places before adding
    // would give 3.000.
    fill("artcost", "1.0004\n2.0001\n");
    screenshot("goods-costs");
    fill("udcname16", "不鏽鋼");
    EXPECT_TRUE(isShown("材質"));
    EXPECT_FALSE(isShown("udcname1"));
    screenshot("goods-user-fields");
    saveAndStop();
    // The specification comes from BOLT but its stock of 7 does not, so the copy starts at 0. The
    // kind is cut to the five characters that its field holds.
    EXPECT_THAT(stored({goods.spec, goods.kindno, goods.quantity, goods.pdcost, goods.udcname16},
                       goods.goodno == "BOLT2"),
                ElementsAre("M6x20|五金零件及|0|3.001|不鏽鋼"));
}

TEST_F(Products, AGoodsNeedsACodeAndNumbersThatItsFieldsHold) {
    setmark(250, "0"); // the mask has room for more whole digits than the field
    menu("產品資料建立系統");
    click("新增");
    fill("goodname", "墊片");
    press(Qt::Key_F3);
    screenshot("goods-blank-code");
    answer("編號不可空白");
    EXPECT_EQ(text("goodname"), "墊片") << "the typing stays";
    EXPECT_EQ(focus(), "goodname");

    fill("goodno", "WASHER");
    fill("safeqty", "1234567890");
    press(Qt::Key_F3);
    screenshot("goods-too-wide");
    answer("數值 1234567890 超過欄位 安全庫存 的寬度");
    // A number that is too wide takes the keyboard to its own field, whereas the blank code above
    // left it in goodname.
    EXPECT_EQ(focus(), "safeqty");
    fill("safeqty", "120");
    saveAndStop();
    // Neither refused save left a row behind: WASHER is there once, with the corrected 120.
    EXPECT_THAT(stored({goods.goodno, goods.goodname, goods.safeqty}),
                ElementsAre("BOLT|螺絲|0", "DESK|書桌|0", "NUT|螺帽|0", "WASHER|墊片|120"));
}

// What counts is whether both sides changed the same field. A new quantity from elsewhere is kept
// beside the name typed here, but a new name from elsewhere makes the save fail.
TEST_F(Products, AGoodsThatWasPostedToMeanwhileIsNotOverwritten) {
    menu("產品資料建立系統");
    click("修改");
    fill("goodname", "六角螺絲");
    Store& other = workstation(2).store();
    const Record bolt = *other.find(goods.goodno, "BOLT");
    // The update takes the row as it was read and the row as it shall be, so the change is made on
    // a copy and bolt stays as it was.
    other.update(bolt, Record(bolt).set(goods.quantity, 3));
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({goods.goodname, goods.quantity}, goods.goodno == "BOLT"), ElementsAre("六角螺絲|3"));

    click("修改");
    fill("goodname", "內六角螺絲");
    other.update(*other.find(goods.goodno, "BOLT"),
                 Record(*other.find(goods.goodno, "BOLT")).set(goods.goodname, "螺栓"));
    click("存檔");
    EXPECT_EQ(box(), "存檔不成功!請檢查及重新輸入!(01111111111)\n這筆資料已被其他使用者修改或刪除");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    EXPECT_EQ(text("goodname"), "內六角螺絲") << "the typing stays";
    click("還原");
    EXPECT_EQ(text("goodname"), "螺栓") << "what the other stored";
}

TEST_F(Products, APicturePathIsShownOrRefusedButNeverCut) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The file name alone has 44 characters, so with the folder in front of it the path passes the
    // 50 that the field holds. Both files are really saved, which leaves the length as the only
    // reason for a refusal.
    const QString tooLong = site.path(QString(40, u'x') + ".jpg");
    for (const QString& path : {tooLong, site.path("a.jpg")})
        red.save(path);
    menu("產品資料建立系統");
    click("修改");
    click("photopathbtn");
    type(tooLong + '\n');
    answer(QString("「%1」超過欄位 照片檔名 的寬度 50").arg(tooLong));
    click("photopathbtn");
    type(site.path("a.jpg") + '\n');
    screenshot("goods-picture");
    EXPECT_GT(find("Image1").grab().toImage().pixelColor(50, 50).red(), 200);
    // White is high in red too, so green has to be low as well. Both checks use limits because
    // JPEG does not give back exact colours.
    EXPECT_LT(find("Image1").grab().toImage().pixelColor(50, 50).green(), 50);
}

TEST_F(Products, GoodsAreFoundByQueryAndInTheBrowseWindow) {
    menu("產品資料建立系統");
    click("查詢");
    fill("goodname", "螺_");
    click("spec");
    EXPECT_EQ(focus(), "goodname") << "one criterion at a time";
    screenshot("goods-query");
    click("確定");
    // The underscore stands for one character here, so 螺帽 and 螺絲 both match. The rows do not come
    // in the order of their codes.
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("NUT", "BOLT"));
    type("\n");
    EXPECT_EQ(text("goodno"), "NUT");

    click("瀏灠");
    EXPECT_THAT(rows({"貨品代號", "廠商名稱"}), ElementsAre("BOLT|大同五金", "DESK|", "NUT|"));
    select("sortfield", "貨品名稱");
    fill("quicksearch", "書\n");
    screenshot("goods-browse");
    type("\n");
    EXPECT_EQ(text("goodno"), "DESK");

    click("查詢");
    press(Qt::Key_Escape);
    // Leaving the query by Escape shows BOLT, not DESK, which was on screen before it.
    EXPECT_EQ(text("goodno"), "BOLT");
}

TEST_F(Products, TheQueryIsNarrowedToTheCriterionTypedIntoButNotByAPickedCode) {
    const QStringList boxes{"goodno", "goodname", "spec", "supno", "sgoodno", "gbarcode"};
    // Those that take the keyboard from the box in use, which keeps it.
    const auto enterable = [&] {
        // The box in use is noted first and clicked again after each try, so that every box is
        // tried from the same starting point and the caller finds the keyboard where it was.
        const QString typedIn = focus();
        QStringList open;
        for (const QString& box : boxes) {
            click(box);
            if (focus() == box)
                open << box;
            click(typedIn);
        }
        return open;
    };
    menu("產品資料建立系統");
    click("查詢");
    for (const auto& [box, width] : {std::pair("goodno", 20),
                                     {"goodname", 40},
                                     {"spec", 40},
                                     {"supno", 10},
                                     {"sgoodno", 25},
                                     {"gbarcode", 25}}) {
        // At 45 characters the text is longer than the widest box, so each box has to cut it to
        // its own width. It is emptied afterwards, since text left in one box would shut out the
        // next.
        fill(box, QString(45, u'X'));
        EXPECT_EQ(text(box).size(), width) << box;
        fill(box, "");
    }
    for (const QString& box : boxes) {
        SCOPED_TRACE(box.toStdString());
        click(box);
        type("螺");
        // One typed character leaves its own box as the only one open; deleting it opens all six
        // again.
        EXPECT_EQ(enterable(), QStringList{box});
        press(Qt::Key_Backspace);
        EXPECT_EQ(enterable(), boxes);
    }

    click("goodno");
    press(Qt::Key_F2);
    doubleClickCell(rows({"貨品代號"}).indexOf("NUT"), "貨品代號");
    EXPECT_EQ(text("goodno"), "NUT");
    EXPECT_EQ(enterable(), boxes) << "a picked code shuts out nothing";
    click("goodname");
    type("書");
    EXPECT_EQ(enterable(), QStringList{"goodname"});
    screenshot("goods-query-picked");
    press(Qt::Key_Backspace);
    EXPECT_EQ(enterable(), boxes);
    type("書");
    // Both boxes are filled now: NUT was picked and 書 fits DESK alone. The record shown tells
    // which of them was used.
    click("Command1");
    EXPECT_EQ(text("goodno"), "NUT") << "the code comes first, and no list opens";
}

TEST_F(Products, ABillsCostFollowsItsLinesAndItCanBeCopied) {
    menu("產品組立建立系統");
    click("新增");
    click("copybtn");
    answer("請先輸入成品代號");
    type("NONE\n");
    EXPECT_EQ(focus(), "prodno");
    fill("prodno", "DESK\n\n\nBOLT\n1000\n");
    answer("數值 1000 超過欄位 標準用量 的寬度");
    // The wide quantity is replaced and the entry goes on from that cell: BOLT 4 × 2.5 = 10 and
    // NUT 2 × 1 = 2, together 12.00.
    fillCell(0, "標準用量", "4\n2.5\n\n\nNUT\n2\n1\n");
    EXPECT_EQ(text("tcost"), "12.00");
    // The added line costs 2, as the NUT line does, and the total falls back to 12.00 once it is
    // removed.
    click("Scmdbtn3");
    EXPECT_EQ(text("tcost"), "14.00");
    screenshot("bom");
    click("Scmdbtn2");
    EXPECT_EQ(text("tcost"), "12.00");
    click("存檔");
    answer("存檔完畢!是否繼續", "Yes");

    type("NUT");
    click("copybtn");
    // BOLT is on file as goods but has no bill, so there is nothing to copy.
    type("BOLT\n");
    answer("此資料不在檔內");
    fill("prodno", "DESK\n\n");
    saveAndStop();
    // The copy takes the lines of DESK as they are, even the NUT line that then stands in the bill
    // of NUT itself.
    EXPECT_THAT(stored({bitem.prodno, bitem.goodno, bitem.bomqty}),
                ElementsAre("DESK|BOLT|4", "DESK|NUT|2", "NUT|BOLT|4", "NUT|NUT|2"));

    click("瀏灠");
    EXPECT_THAT(rows({"成品名稱", "總計成本"}), ElementsAre("書桌|12.00", "螺帽|12.00"));
    click("取消");
    click("瀏灠");
    fill("quicksearch", "ZZZ\n"); // past the last bill, so that none is chosen
    click("確定");
    EXPECT_EQ(text("prodno"), "NUT");
    click("查詢");
    press(Qt::Key_F2);
    type("\n\n\n");
    EXPECT_EQ(text("prodno"), "DESK");

    click("新增");
    type("BOLT\n");
    // BOLT had no bill when its code was typed, so the check at entry let it pass. Only a second
    // check at the save can find this one.
    given({{bom.prodno, "BOLT"}});
    click("存檔");
    answer("此編號已存在檔內"); // another workstation has made that bill meanwhile
}

TEST_F(Products, ProductionLinesAreKeptSearchedAndBrowsed) {
    given({{workline.line_no, "B2"}, {workline.linename, "二號線"}, {workline.avgmark, 2}});
    menu("生產線別建立系統");
    click("新增");
    type("a1\n一號線\n120");
    screenshot("workline");
    saveAndStop();

    click("查詢");
    // As a wildcard the underscore would find both 一號線 and 二號線. The goods query does treat it as
    // one.
    fill("linename", "_號線\n\n");
    EXPECT_THAT(rows(), IsEmpty()) << "every typed character stands for itself";
    click("Command2");
    click("查詢");
    fill("linename", "二\n\n");
    EXPECT_THAT(rows(), ElementsAre("B2|二號線"));
    click("確定");
    EXPECT_EQ(text("avgmark"), "機器小時");

    click("瀏灠");
    // The code typed as a1 is kept in capitals, and the basis left untouched reads 人工小時. B2 was
    // given avgmark 2, which reads 機器小時.
    EXPECT_THAT(rows({"生產線代號", "每日人工產能", "製費分攤依據"}),
                ElementsAre("A1|120.00|人工小時", "B2|0.00|機器小時"));
    fill("quicksearch", "Z\n");
    EXPECT_EQ(currentRow(), -1);
    // With no row chosen, the screen goes from B2 to the first line, A1.
    click("確定");
    EXPECT_EQ(text("line_no"), "A1");
}

} // namespace
} // namespace pdvex::test
