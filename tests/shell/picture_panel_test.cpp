/*
 * Exercises the picture panel, whose spots open screens, pop-ups of reports and the maker's web
 * address, first without and then with the rights of a login. The panel stays at the bottom of the
 * stack, so the helpers reach it by its name on the bench and not through the screen in front. The
 * last test leaves the panel aside and uses the same pop-up helpers for the edit menu that a
 * site's script calls up.
 */
#include "core/maker.h"
#include "core/session.h"
#include "core/site_programs.h"
#include "framework/form.h"
#include "support/story.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>

namespace pdvex::test {
namespace {

using testing::Contains;

class PicturePanel : public Story {
protected:
    void openPanel() {
        perform([this] { bench().open("funpd8x6"); });
    }
    /// The prompts of the pop-up in front, a disabled one in brackets.
    QStringList popUp() const {
        QStringList prompts;
        // Without a pop-up in front the cast gives null and the list stays empty, so a menu that
        // failed to open shows up as a mismatch.
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>())
            prompts << (action->isSeparator() ? "-"
                        : action->isEnabled() ? action->text()
                                              : '[' + action->text() + ']');
        return prompts;
    }
    /// The panel lies under the screens that it opens.
    void clickSpot(const QString& name) {
        // The panel has to be open already. Calling click() on the button itself works even while
        // another screen covers the spot.
        auto* spot = bench().opened("funpd8x6")->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(spot);
        perform([spot] { spot->click(); });
    }
    void hover(const QString& spot, QEvent::Type type) {
        perform([&] {
            // The event goes straight to the spot, so the result does not depend on where the real
            // mouse pointer is.
            QEvent event(type);
            QApplication::sendEvent(&find(spot), &event);
        });
    }
};

TEST_F(PicturePanel, OpensItsScreensAndThePopUpsOfTheReports) {
    openPanel();
    const Form* panel = bench().opened("funpd8x6");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentWidget()->geometry(), bench().viewport()->rect());
    // Four spots are entered and three of them left again, so the picture should show f09 alone
    // under the mouse.
    for (const char* spot : {"f01", "f05", "f07", "f09"})
        hover(spot, QEvent::Enter);
    for (const char* spot : {"f01", "f05", "f07"})
        hover(spot, QEvent::Leave);
    screenshot("picture_panel");

    clickSpot("f09");
    ASSERT_TRUE(bench().opened("mop"));
    EXPECT_TRUE(bench().opened("mop")->rights().allows(5));
    clickSpot("f06");
    EXPECT_TRUE(bench().opened("goods"));
    // The click must make the panel the active window without raising it: in stacking order the
    // first window is the lowest.
    clickAt(*bench().opened("funpd8x6"), {5, 200});
    EXPECT_EQ(bench().activeSubWindow(), panel->parentWidget());
    EXPECT_EQ(bench().subWindowList(QMdiArea::StackingOrder).first(), panel->parentWidget())
        << "it stays under the screens that it opened";
    clickSpot("f13");
    EXPECT_THAT(popUp(), ElementsAre("料件預計領用表", "-", "廠內料件領用表", "-", "線別領料明細表", "-",
                                     "在製材料明細表", "-", "製令用料分析表"));
    screenshot("picture_panel_popup");
    choosePopup("在製材料明細表");
    EXPECT_TRUE(bench().opened("pduninp"));
    click("exitbtn");

    // With pdgqty already open, the pop-up must show 貨品分倉庫存表 disabled and still offer the other
    // report.
    perform([this] { bench().open("pdgqty"); });
    clickSpot("f14");
    EXPECT_THAT(popUp(), Contains("[貨品分倉庫存表]"));
    EXPECT_THAT(popUp(), Contains("貨品庫存明細表"));
    press(Qt::Key_Escape);
    click("exitbtn");

    clickSpot("news");
    EXPECT_THAT(desktop.opened, ElementsAre(makerWebAddress()));
    desktop.works = false;
    clickSpot("news");
    answer("網路無法連接或網路未設定完成,請洽硬體管理人員");

    clickSpot("exit");
    EXPECT_FALSE(isRunning());
}

TEST_F(PicturePanel, FollowsTheRightsOfTheLogin) {
    setmark(40, "1");
    RightsMatrix rights;
    // The first digit decides whether a screen opens at all, so mop is refused. For goods just the
    // second digit is 0: the screen opens, but allows(2) is false.
    rights.set({2, 2}, Rights("0111111111"));
    rights.set({1, 3}, Rights("1011111111"));
    session().logIn("amy", rights);
    openPanel();
    clickSpot("f09");
    answer("使用權限不足,不可使用此功能");
    EXPECT_FALSE(bench().opened("mop"));
    clickSpot("f06");
    ASSERT_TRUE(bench().opened("goods"));
    EXPECT_FALSE(bench().opened("goods")->rights().allows(2));
    // The matrix has no further entries, and finp opens.
    clickSpot("f10");
    EXPECT_TRUE(bench().opened("finp"));
}

TEST_F(PicturePanel, TheEditPopUpOfSiteProgramsWorksOnTheFieldInUse) {
    site.write("prg/edit.prg", "tool_menu_model();");
    const auto runEdit = [this] {
        perform([this] { runSiteProgram(session(), site.path("prg/edit.prg"), {}, {}); });
    };
    menu("客戶資料建立系統");
    click("新增");
    type("C001\n大同精密");
    runEdit();
    EXPECT_THAT(popUp(), ElementsAre("剪  下", "覆  製", "貼 上", "全 選"));
    // The selection is made in the field with the cursor, and it has to outlast the pop-up for the
    // second run to copy it. The clipboard then holds the name alone, without the C001 of the
    // field before.
    choosePopup("全 選");
    runEdit();
    choosePopup("覆  製");
    EXPECT_EQ(QApplication::clipboard()->text(), "大同精密");
}

} // namespace
} // namespace pdvex::test
