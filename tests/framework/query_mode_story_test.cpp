#include "framework/record_form.h"
#include "schema/orders.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

/// Orders in the local query mode, over those whose number is below C9.
class QueryModeHost : public RecordForm {
public:
    explicit QueryModeHost(const Opening& opening) : RecordForm(opening, "querymode", "查詢模式", manucmd_v) {
        setContent(Column{field(manucmd.tradeno, "製令單號").main(), field(manucmd.checkman, "覆核人員")},
                   {});
        findKeysLocally({.table = &manucmd, .key = &manucmd.tradeno, .where = manucmd.tradeno < Value("C9")});
    }
};

class QueryModeStory : public Story {
protected:
    QueryModeStory() { screens.addScreen<QueryModeHost>("querymode"); }
    void open() {
        perform([this] { bench().open("querymode", Rights()); });
    }
};

TEST_F(QueryModeStory, TheNavigationAsksTheStoredTableUnderTheScreensFilter) {
    open();
    click("首筆");
    answer("檔內無任何資料");
    click("上筆");
    answer("檔內無任何資料或已是最上筆資料");

    for (const char* number : {"C3", "C1", "C9", "C2"})
        given({{manucmd.tradeno, number}});
    click("尾筆");
    EXPECT_EQ(text("tradeno"), "C3") << "C9 is outside the filter";
    click("上筆");
    EXPECT_EQ(text("tradeno"), "C2");
    click("下筆");
    EXPECT_EQ(text("tradeno"), "C3");
    click("下筆");
    answer("檔內無任何資料或已是最後筆資料");
    EXPECT_EQ(text("tradeno"), "C3");
    click("首筆");
    EXPECT_EQ(text("tradeno"), "C1");
    click("下筆");
    EXPECT_EQ(text("tradeno"), "C2");

    // An abandoned addition shows the greatest number under the filter.
    click("新增");
    type("C5");
    click("還原");
    EXPECT_EQ(text("tradeno"), "C3");
    click("修改");
    click("還原");
    EXPECT_EQ(text("tradeno"), "C3");
}

} // namespace
} // namespace pdvex::test
