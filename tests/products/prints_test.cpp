/*
 * Prints goods lists and bills from the furniture of the fixture and compares the rows, or the
 * whole text, with what its numbers give. Each test opens a print window from the menu and then
 * changes one choice at a time, so a choice stays in force for later prints until it is changed
 * again.
 */
#include "furniture.h"
#include "support/print_story.h"

#include <QImage>

namespace pdvex::test {
namespace {

using namespace db;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ProductPrints : public Furniture {
protected:
    /// The cells `first` to `last` of each row printed.
    QStringList printed(int first, int last, const QString& picture = {}) {
        QStringList rows = printOut(*this, bench(), picture).details;
        // Cells count from 0 and the last one is included, so 0 to 1 keeps the code and the name.
        for (QString& row : rows)
            row = row.section('|', first, last);
        return rows;
    }
};

TEST_F(ProductPrints, GoodsAreListedByRangeAndKind) {
    menu("產品資料建立系統");
    click("列印");
    screenshot("pgoods");
    EXPECT_THAT(printed(0, 0, "rpgoods"), ElementsAre("BOLT", "DESK", "DRAWER", "TOP", "WOOD"));
    select("kindno", "五金零件及配件");
    // The picked kind has seven characters and the goods hold five of them; BOLT must be found all
    // the same.
    EXPECT_THAT(printed(0, 1), ElementsAre("BOLT|六角螺絲"));
    select("kindno", "BOX");
    click("prtbtn");
    answer("無此資料");
    select("kindno", "");
    fill("bgoodno", "DESK");
    fill("egoodno", "TOP");
    EXPECT_THAT(printed(0, 0), ElementsAre("DESK", "DRAWER", "TOP"));
}

TEST_F(ProductPrints, EachOtherGoodsLayoutCanTakeThePlaceOfTheUsualOne) {
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    photo.save(site.path("jpg/shelf.jpg"));
    given({{goods.goodno, "SHELF"},
           {goods.goodname, "五層書櫃"},
           {goods.photopath, "jpg\\shelf.jpg"},
           {goods.desc2, "可調式層板"},
           {goods.punit1, "棧板"},
           {goods.listprice3, 2380},
           {goods.oemcost, 1450}});
    menu("產品資料建立系統");
    click("列印");
    for (int number = 0; const char* shown : {"可調式層板", "棧板", "五層書櫃", "2,380", "1,450", "1,450"}) {
        const QString name = QString("rpgood%1").arg(++number);
        // Each layout is written over the usual rpgoods.frx while the print window stays open, so
        // the file has to be read anew for every print.
        site.write("rpt/rpgoods.frx", site.read("rpt/" + name + ".frx"));
        EXPECT_THAT(printOut(*this, bench(), name).text(), HasSubstr(shown)) << number;
    }
}

TEST_F(ProductPrints, ABillIsListedOnOneLevelOrDownToTheDepthWithoutLosses) {
    setmark(306, "0");
    setmark(266, "02");
    menu("產品組立建立系統");
    click("列印");
    screenshot("pbom");
    EXPECT_THAT(printed(1, 4), ElementsAre("DRAWER|抽屜|1|組", "BOLT|六角螺絲|1|支", "TOP|桌板|2|片"));
    click("多階");
    // Quantities are multiplied down the levels: two tops with 3 WOOD each need 6, and with 600
    // BOLT each 1,200. The loss rate of 5 on every line is left out, or WOOD would come to more
    // than 6.
    EXPECT_THAT(printed(0, 4, "rpbom_m"),
                ElementsAre("1|DESK|TOP|桌板|2", "1|DESK|DRAWER|抽屜|1", "1|DESK|BOLT|六角螺絲|1",
                            "2|DRAWER|WOOD|松木板|5", "2|TOP|WOOD|松木板|6", "2|TOP|BOLT|六角螺絲|1,200"));
    click("尾階");
    // Only goods without lines of their own remain, each beside the product it goes into. At depth
    // 00 below nothing is opened up, so TOP and DRAWER are printed themselves.
    EXPECT_THAT(printed(1, 2), ElementsAre("DESK|BOLT", "DRAWER|WOOD", "TOP|WOOD", "TOP|BOLT"));
    setmark(266, "00");
    EXPECT_THAT(printed(1, 2), ElementsAre("DESK|TOP", "DESK|DRAWER", "DESK|BOLT"));
}

TEST_F(ProductPrints, ABillShowsCostsOnlyWhenAskedAndCountsNoAssemblyTwice) {
    menu("產品組立建立系統");
    click("列印");
    EXPECT_THAT(printOut(*this, bench()).text(), Not(testing::ContainsRegex("成本|852|300")));
    click("chkmark");
    EXPECT_THAT(printOut(*this, bench(), "rpbom-cost").lines(), Contains("總計成本|852.00"));
    click("多階");
    // The last level adds up to WOOD (5 + 6) × 40 = 440 and BOLT (1 + 1,200) × 2 = 2,402, together
    // 2,842. Adding the 300 of a top or the 250 of a drawer would count their material twice.
    EXPECT_THAT(printOut(*this, bench(), "rpbom_m-cost").lines(), Contains("尾階材料成本|2,842.00"));

    // Only the bill heads go. The lines stay on file, but without a head the product counts as
    // having no bill.
    store().removeAll(bom);
    click("prtbtn");
    answer("組立表中無此成品代號資料");
}

} // namespace
} // namespace pdvex::test
