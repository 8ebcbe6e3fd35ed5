#include "schema/general.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using db::case_;

using Projects = Story;

TEST_F(Projects, ARepeatedCodeIsRefusedButBlankRowsAreNoRepeats) {
    given({{case_.caseno, "A01"}, {case_.casename, "新廠擴建"}});
    given({{case_.casename, "無代號一"}});
    given({{case_.casename, "無代號二"}});
    menu("專案資料建立系統");
    click("修改");
    clickCell(2, "專案代號");
    press(Qt::Key_Down);
    type("a01\n模具開發\n\n1250000\n ");
    clickCell(3, "說明");
    type("x一二三四五六七八九十一二三四五六");
    click("確定");
    screenshot("case");
    click("存檔");
    answer("專案代號 [ A01 ] 有重複, 不可存檔");
    fillCell(1, "專案代號", "b01");
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({case_.caseno, case_.budget, case_.closemark, case_.remark}),
                ElementsAre("A01|0|0|", "B01|1250000|1|x一二三四五六七八九十一二三四"));

    clickCell(1, "說明");
    type("y"); // browsing
    EXPECT_EQ(text("memo"), "x一二三四五六七八九十一二三四五六");
}

} // namespace
} // namespace pdvex::test
