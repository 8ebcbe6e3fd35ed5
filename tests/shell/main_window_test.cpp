/*
 * Checks the table behind the main menu, the menu as a user meets it, the place of the wait
 * windows, and the start of the program. The first test reads the table alone; the others drive
 * the running program through Story, setting marks or files, restarting where these are read at
 * the start, and then reading titles, boxes or the operation log. The two aliases of Story merely
 * give the tests separate suite names.
 */
#include "core/operation_log.h"
#include "core/session.h"
#include "framework/messages.h"
#include "framework/workbench.h"
#include "schema/help.h"
#include "shell/menu_table.h"
#include "support/story.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>

namespace pdvex::test {
namespace {

using MainMenu = Story;
using StartUp = Story;

// Counts a bar and, by recursion, the bars below it, so one that opens a submenu of two counts as
// 1 + 2 = 3.
int countBars(const std::vector<MenuBar>& bars) {
    int count = 0;
    for (const MenuBar& bar : bars)
        count += 1 + countBars(bar.bars);
    return count;
}

TEST(MenuTable, GivesEveryFunctionAPlaceOfItsOwn) {
    int bars = 0;
    for (const MenuPad& pad : mainMenu())
        bars += countBars(pad.bars);
    EXPECT_EQ(bars, 69);

    QSet<QString> places;
    // The set drops duplicates, so two functions given the same place would bring the count below
    // 65.
    for (const Record& function : menuitem())
        places << function.at(0).text();
    EXPECT_EQ(places.size(), 65);
    EXPECT_TRUE(places.contains("10-06"));
}

TEST_F(MainMenu, SkipsWhatIsOpenOrDenied) {
    EXPECT_EQ(title(), "生產製造管理系統 公司名稱:   軟體版本:V06.00.0029");
    menu("加工工序資料建立");
    EXPECT_FALSE(menuOffers("加工工序資料建立"));
    click("離開");
    EXPECT_TRUE(menuOffers("加工工序資料建立"));
    EXPECT_FALSE(menuOffers("批號精靈參數設定"));

    // The rights of a place are ten digits, and here the first is 0. This denies nothing until
    // mark 40 switches the passwords on, so the same login gives two different answers below.
    RightsMatrix rights;
    rights.set({1, 11}, Rights("0111111111"));
    session().logIn("amy", rights);
    EXPECT_TRUE(menuOffers("加工工序資料建立")) << "passwords are off";
    setmark(40, "1");
    EXPECT_FALSE(menuOffers("加工工序資料建立"));
}

TEST_F(MainMenu, ShowsTheHelpAndEndsTheProgram) {
    given({{db::helpkv.topic, "CH01 開始"}, {db::helpkv.details, "先建立貨品"}});
    menu("系統使用說明");
    EXPECT_EQ(text("details"), "先建立貨品");
    press(Qt::Key_Escape);

    // Closing the window itself must leave the program running; the menu entry then ends it.
    perform([&] { bench().window()->close(); });
    EXPECT_TRUE(bench().isVisible());
    menu("結束系統作業");
    EXPECT_FALSE(isRunning());
}

TEST_F(MainMenu, PutsTheWaitWindowsAtRowTwelveColumnThirtyOfItsWorkArea) {
    auto& main = *qobject_cast<QMainWindow*>(bench().window());
    const QFontMetrics metrics(main.font());
    // The expected corner is counted from the work area's origin in characters of the main
    // window's font: with a width of 8 and a line spacing of 16 it would lie 240 to the right and
    // 192 down.
    const QPoint at = main.centralWidget()->mapToGlobal(QPoint()) +
                      QPoint(30 * metrics.averageCharWidth(), 12 * metrics.lineSpacing());
    for (const QString message : {"C資料整理中，請稍候", "D資料整理完成，請按任意鍵繼續"}) {
        perform([&] { msgbox(message); });
        ASSERT_NE(notice(), nullptr) << message.toStdString();
        EXPECT_EQ(notice()->geometry().topLeft(), at) << message.toStdString();
        // The first letter, C or D, keeps the two pictures apart.
        screenshot(QString("notice-") + message[0]);
    }
    type(" ");
    perform(clearNotice);
}

TEST_F(StartUp, StopsAtADamagedSettingsFileAndLeavesItAlone) {
    site.write("sysinit.ovl", "{ damaged");
    restart();
    EXPECT_TRUE(box().contains("sysinit.ovl"));
    // The answer is taken from the box's own first line, so the test fixes no wording but the name
    // of the file.
    answer(box().section('\n', 0, 0));
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(site.read("sysinit.ovl"), "{ damaged");
}

TEST_F(StartUp, AnAbandonedLoginOpensNoMenu) {
    setmark(40, "1");
    restart();
    // While the login waits, neither the menus nor the home screen may exist yet, not even hidden.
    EXPECT_THAT(bench().window()->findChildren<QMenu*>(), IsEmpty());
    EXPECT_EQ(bench().viewport()->findChild<QWidget*>("fmenu"), nullptr);
    click("放棄登入");
    EXPECT_FALSE(isRunning());
}

TEST_F(StartUp, TheLogNotesEntryUndoAndClose) {
    setmark(104, "1");
    restart();
    menu("片語資料建立");
    click("新增");
    click("還原");
    click("離開");
    QStringList logged;
    for (const Record& row : session().log().rows())
        logged << row.at(1).text() + '|' + row.at(2).text() + '|' + row.at(4).text();
    // An empty column leaves two bars side by side. The click on 新增 writes no row of its own,
    // while 還原 is logged as 放棄.
    EXPECT_THAT(logged, ElementsAre("片語資料建立系統|進入處理|Form1", "片語資料建立系統||放棄",
                                    "片語資料建立系統||closebtn"));
}

} // namespace
} // namespace pdvex::test
