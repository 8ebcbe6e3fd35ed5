#include "schema/goods.h"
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
        const int row = rows({"貨品代號"}).indexOf("NUT");
        doubleClickCell(row, otherColumn);
        EXPECT_EQ(front().objectName(), window) << "a double-click on any other column does nothing";
        screenshot(window);
        doubleClickCell(row, choosingColumn);
        EXPECT_NE(front().objectName(), window);
        EXPECT_EQ(text(answeredIn), "NUT");
        if (front().objectName() == "goodsfmt")
            click("Command2");
        click("首筆");
    }
}

} // namespace
} // namespace pdvex::test
