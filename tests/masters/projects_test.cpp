#include "schema/general.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using db::case_;

using Projects = Story;

TEST_F(Projects, ARepeatedCodeIsRefusedABlankOneTooButALoneBlankRowIsDropped) {
    given({{case_.caseno, "A01"}, {case_.casename, "新廠擴建"}});
    menu("專案資料建立系統");
    click("修改");
    clickCell(0, "專案代號");
    press(Qt::Key_Down);
    type("a01\n模具開發\n\n1250000\n ");
    clickCell(1, "說明");
    type("x一二三四五六七八九十一二三四五六");
    click("確定");
    screenshot("case");
    click("存檔");
    answer("專案代號 [ A01 ] 有重複, 不可存檔");
    fillCell(1, "專案代號", "b01");

    // Two rows whose names are typed but whose codes are not repeat the blank code.
    press(Qt::Key_Down);
    type("\n無代號一");
    press(Qt::Key_Down);
    type("\n無代號二");
    click("存檔");
    answer("專案代號 [  ] 有重複, 不可存檔");
    screenshot("case-blank-repeated");
    EXPECT_THAT(stored({case_.caseno, case_.casename}), ElementsAre("A01|新廠擴建"));
    EXPECT_TRUE(isEnabled("存檔")) << "and the screen is still editing";
    EXPECT_THAT(rows({"專案代號", "專案名稱"}),
                ElementsAre("A01|新廠擴建", "B01|模具開發", "|無代號一", "|無代號二"));

    fillCell(2, "專案代號", "c01");
    click("存檔");
    answer("存檔完畢!"); // the one row still without a code is dropped, and nothing is said of it
    EXPECT_THAT(stored({case_.caseno, case_.casename, case_.budget, case_.closemark, case_.remark}),
                ElementsAre("A01|新廠擴建|0|0|", "B01|模具開發|1250000|1|x一二三四五六七八九十一二三四",
                            "C01|無代號一|0|0|"));

    clickCell(1, "說明");
    type("y"); // browsing
    EXPECT_EQ(text("memo"), "x一二三四五六七八九十一二三四五六");
}

} // namespace
} // namespace pdvex::test
