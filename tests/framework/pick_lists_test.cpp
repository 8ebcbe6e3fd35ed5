/*
 * Opens the pick lists for goods and customers from their data screens and checks which clicks
 * choose a row and what a site's start program can change. The fixture stores two goods and leaves
 * the goods screen open, so each test begins there. A choice is proved twice: the list is no
 * longer the front window, and the field holds the chosen code.
 */
#include "schema/goods.h"
#include "schema/parties.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

class PickLists : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given({{goods.goodno, "BOLT"}, {goods.goodname, "螺絲"}, {goods.spec, "M6"}, {goods.unit, "支"}});
        given({{goods.goodno, "NUT"}, {goods.goodname, "螺帽"}, {goods.spec, "M6"}, {goods.unit, "個"}});
        menu("產品資料建立系統");
    }
};

TEST_F(PickLists, ADoubleClickChoosesOnlyOnTheCodeOrTheNameColumn) {
    struct Case {
        QString window;
        std::function<void()> open;
        QString otherColumn;
        QString choosingColumn;
        QString answeredIn;
    };
    const std::vector<Case> cases{
        {"seekgood",
         [&] {
             // F2 opens the list for the field that has the focus, so goodno is clicked first.
             click("查詢");
             click("goodno");
             press(Qt::Key_F2);
         },
         "單位", "貨品名稱", "goodno"},
        {"lookgood",
         [&] {
             click("查詢");
             fill("spec", "M6");
             click("Command1");
         },
         "規格", "貨品代號", "goodno"},
        {"lookgoodbrs", [&] { click("瀏灠"); }, "貨品規格", "貨品名稱", "goodno"},
    };
    for (const auto& [window, open, otherColumn, choosingColumn, answeredIn] : cases) {
        SCOPED_TRACE(window.toStdString());
        open();
        ASSERT_EQ(front().objectName(), window);
        // The row is looked up by its code, so the test does not depend on the order of each list.
        const int row = rows({"貨品代號"}).indexOf("NUT");
        doubleClickCell(row, otherColumn);
        EXPECT_EQ(front().objectName(), window) << "a double-click on any other column does nothing";
        screenshot(window);
        doubleClickCell(row, choosingColumn);
        EXPECT_NE(front().objectName(), window);
        EXPECT_EQ(text(answeredIn), "NUT");
        if (front().objectName() == "goodsfmt")
            click("Command2");
        // Moves the screen off NUT, so that the next case cannot pass on a value left over from
        // this one.
        click("首筆");
    }
}

TEST_F(PickLists, TheCustomerPickListsStartProgramCanStartItFromAKeyAtAPlace) {
    for (const char* code : {"A1", "B1", "C1"})
        given({{ctm.ctmno, code}, {ctm.ctmname, QString("客戶") + code}});
    // Every window of the framework runs the same start program.
    site.write("prg/Scr_stdforms.prg", "if (ooKey.name == 'seekctm' || ooKey.name == 'seekgood') "
                                       "Showinit('B', 40, 60)");

    // Where the list holds no customers it changes nothing, and says why.
    click("查詢");
    click("goodno");
    press(Qt::Key_F2);
    EXPECT_THAT(box().toStdString(), testing::HasSubstr("ctm_sv"));
    answer(box().section('\n', 0, 0));
    ASSERT_EQ(front().objectName(), "seekgood");
    EXPECT_EQ(rows({"貨品代號"}), QStringList({"BOLT", "NUT"}));
    // The first click closes the list, the second the query window behind it.
    click("Command2");
    click("Command2");

    menu("客戶資料建立系統");
    click("查詢");
    click("ctmno");
    press(Qt::Key_F2);
    ASSERT_EQ(front().objectName(), "seekctm");
    // The start program gave B as the key, so A1, which sorts before it, is not listed.
    EXPECT_EQ(rows({"客戶代號"}), QStringList({"B1", "C1"})) << "from the key onward";
    const QWidget& over = *front().parentWidget();
    // Showinit takes the top before the left, so 40, 60 becomes x 60 and y 40, measured from the
    // corner of the window underneath.
    EXPECT_EQ(front().pos() - over.geometry().topLeft(), QPoint(60, 40));
    screenshot("seekctm-placed");
    type("\n");
    EXPECT_EQ(text("ctmno"), "B1");
}

} // namespace
} // namespace pdvex::test
