/*
 * Checks that a screen in the local query mode moves through the stored table itself, bounded by
 * its own filter and by the user's data groups. Rows are inserted from a second workstation, and
 * the buttons must then find the right neighbour, the right extreme or nothing at all.
 */
#include "core/server_mode.h"
#include "framework/workbench.h"
#include "platform/store/store.h"
#include "support/server_hosts.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

/// The documents in the local query mode, over those below C9 and within the user's data groups.
class QueryModeStory : public Story {
protected:
    QueryModeStory() { addServerHosts(screens); }
    void SetUp() override {
        Story::SetUp();
        // The table has to exist in the store before a test inserts into it or opens the screen.
        store().create(Database{"pd", {&hostDocs()}});
    }
    void given(const QString& number, const QString& group) {
        Record row(hostDocs());
        workstation(2).store().insert(row.set(hostDocs().tradeno, number).set(hostDocs().dtgno, group));
    }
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

    // The rows arrive out of order and after the screen has opened, so each button has to ask the
    // table again and go by key, not by order of entry.
    for (const char* number : {"C3", "C1", "C9", "C2"})
        given(number, "");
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

TEST_F(QueryModeStory, OnlyRowsOfTheUsersDataGroupsEverShow) {
    for (const auto& [number, group] : {std::pair("C1", "G1"), {"C2", "G2"}, {"C3", "G3"}, {"C4", "G2"}})
        given(number, group);
    session().server().dataGroupMark = 1;
    session().server().dataGroupList = "G1,G3";
    open();
    EXPECT_EQ(text("tradeno"), "C3") << "it opens on the greatest number of the groups";
    click("首筆");
    EXPECT_EQ(text("tradeno"), "C1");
    click("下筆");
    EXPECT_EQ(text("tradeno"), "C3");

    click("新增");
    type("C8");
    click("還原");
    EXPECT_EQ(text("tradeno"), "C3");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_EQ(text("tradeno"), "C1") << "C4 is another group's";

    // The groups change while the screen is open. No row belongs to G8, so abandoning the addition
    // leaves the screen blank.
    session().server().dataGroupList = "G8";
    click("新增");
    type("C9");
    click("還原");
    EXPECT_EQ(text("tradeno"), "") << "nothing of the user's groups is left to show";
    // C3 was deleted, and the abandoned C8 and C9 were never written.
    EXPECT_THAT(stored({hostDocs().tradeno}), ElementsAre("C1", "C2", "C4"));
}

} // namespace
} // namespace pdvex::test
