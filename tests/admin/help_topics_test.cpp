/*
 * Drives the help topic form through simulated clicks, typing and key presses, then compares
 * stored rows, result lists and printed pages with what was entered. Every test opens the form
 * through openWithTopics(), which stores two topics first. The steps within a test build on each
 * other, since each one acts on the record or window that the step before left behind.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "platform/values/text.h"
#include "schema/help.h"
#include "support/print_story.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::HasSubstr;

class HelpTopics : public Story {
protected:
    void openWithTopics() {
        // H3 is stored before H1, so a list that starts with H1 shows that rows come sorted by
        // number.
        given({{helpkv.helpno, "H3"}, {helpkv.topic, "領料單作業"}, {helpkv.details, "先選製令,再按計算。"}});
        given({{helpkv.helpno, "H1"},
               {helpkv.topic, "製令單作業"},
               {helpkv.details, "按新增。\n輸入產品代號。"}});
        perform([&] { bench().open("helpkv"); });
    }
};

TEST_F(HelpTopics, AreAddedAndFoundByNumberOrByTopic) {
    openWithTopics();
    click("新增");
    type("H2\n2.5\n系統備份\n每日下班前備份。");
    screenshot("help-topic");
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({helpkv.context, helpkv.details}, helpkv.helpno == "H2"),
                ElementsAre("2.5|每日下班前備份。"));

    click("查詢");
    fill("topic", "作業");
    click("Command1");
    EXPECT_THAT(rows(), ElementsAre("H1|製令單作業", "H3|領料單作業"));
    clickCell(1, "編號");
    press(Qt::Key_Return);
    EXPECT_EQ(text("helpno"), "H3");

    click("查詢");
    type("H2");
    // The picker starts at the number typed so far, so H1 is left out.
    press(Qt::Key_F2);
    EXPECT_THAT(rows(), ElementsAre("H2|系統備份", "H3|領料單作業"));
    screenshot("help-picker");
    press(Qt::Key_Return);
    click("Command1");
    EXPECT_EQ(text("topic"), "系統備份");
}

TEST_F(HelpTopics, ATopicTextIsFoundAsTypedWithoutWildcards) {
    given({{helpkv.helpno, "H4"}, {helpkv.topic, "100%檢驗"}});
    given({{helpkv.helpno, "H5"}, {helpkv.topic, "A_B 對照"}});
    given({{helpkv.helpno, "H6"}, {helpkv.topic, "AXB 對照"}});
    openWithTopics();
    // Read as wildcards, 單%業 would match both 製令單作業 and 領料單作業, A_B would also match AXB, and a
    // lone % or _ would match every topic.
    for (const auto& [typed, found] : std::vector<std::pair<QString, QStringList>>{
             {"%", {"H4|100%檢驗"}}, {"A_B", {"H5|A_B 對照"}}, {"單%業", {}}, {"_", {"H5|A_B 對照"}}}) {
        SCOPED_TRACE(typed.toStdString());
        click("查詢");
        fill("topic", typed);
        click("Command1");
        EXPECT_EQ(rows(), found);
        screenshot("lookhelp");
        click("Command2");
    }
}

TEST_F(HelpTopics, EachIsPrintedAsAReportOfItsOwn) {
    Settings settings = session().settings();
    settings.title = padToWidth(u"大同精密工業股份有限公司", 60);
    session().saveSettings(settings);
    openWithTopics();
    click("列印");
    screenshot("help-print");
    const Printout printed = printOut(*this, bench(), "help");
    ASSERT_EQ(printed.pages.size(), 2);
    EXPECT_THAT(printed.pages[0].join(u'\n').toStdString(), HasSubstr("輸入產品代號。"));
    EXPECT_THAT(printed.pages[1].join(u'\n').toStdString(), HasSubstr("領料單作業"));
    EXPECT_EQ(printed.pages[0].mid(0, 3), printed.pages[1].mid(0, 3)); // both are page 1 of 1

    // No number lies between H3 and H1 in this order, so no page is printed and a message waits
    // for an answer.
    fill("bhelpno", "H3");
    fill("ehelpno", "H1");
    EXPECT_THAT(printOut(*this, bench()).pages, IsEmpty());
    answer("無此資料");
}

} // namespace
} // namespace pdvex::test
