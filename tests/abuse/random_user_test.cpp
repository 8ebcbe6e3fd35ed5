/*
 * Walks a randomly acting user through the screens under one entry of the main menu, one test per
 * entry. The test fills the session with a sample firm and notes its settings, then visit() goes
 * down the menu tree and spends a limited number of actions on each screen. Each action looks at
 * the window in front: message boxes are checked and answered, file dialogs are rejected, and
 * anything else gets a click, text or a key. The choices come from one seeded dice, so they depend
 * on what was drawn on earlier screens.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "rounds.h"
#include "sample/firm.h"
#include "shell/menu_table.h"
#include "support/print_story.h"
#include "support/story.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace pdvex::test {
namespace {

/// Somebody who presses keys and clicks at random on every screen of one pad of the menu. Refusals are
/// his due; a crash, or a box that only a programmer's mistake can bring up, is not.
class RandomUser : public Story, public testing::WithParamInterface<int> {
protected:
    void visit(const std::vector<MenuBar>& bars) {
        for (const MenuBar& bar : bars) {
            visit(bar.bars);
            // Nested bars were already visited above, so a bar that is no screen is skipped
            // without losing what lies below it.
            if (bar.kind != MenuBar::Kind::Screen || !screens.has(bar.screen))
                continue;
            SCOPED_TRACE(bar.screen.toStdString());
            restart();
            const PrinterTray tray(bench());
            for (int action = 0; action < rounds(40) && isRunning(); ++action) {
                // An action may have closed the screen, so it is opened again, but not while a
                // modal window is up: that window has to be dealt with by act() first.
                if (!bench().opened(bar.screen) && !QApplication::activeModalWidget())
                    perform([&] { bench().open(bar.screen); });
                act();
            }
            // This loop has no limit on actions, since answering one box may bring up the next.
            while (!box().isEmpty())
                act();
            closeModalWindows();
            session().saveSettings(settings); // he may have switched passwords or links on
        }
    }

    Settings settings;

private:
    void act() {
        if (auto* message = qobject_cast<QMessageBox*>(&front())) {
            static const QRegularExpression mistake(
                "沒有欄位|型態不符|找不到視窗|存取失敗|不屬於任何|std::|_M_|bad_");
            // A failed expectation does not end the test, so the box is still answered below and
            // the walk goes on.
            EXPECT_FALSE(box().contains(mistake)) << box().toStdString();
            const QList<QAbstractButton*> buttons = message->buttons();
            clickAt(*dice_.oneOf(buttons), {5, 5});
        } else if (qobject_cast<QFileDialog*>(&front())) { // he must not roam the disk
            perform([dialog = static_cast<QFileDialog*>(&front())] { dialog->reject(); });
        } else if (dice_.percent(35)) {
            clickSomewhere();
        } else if (dice_.percent(30)) {
            const char* const texts[] = {"7",      "0",   "-", "99999999999", "F00001", "M00002",
                                         "S00001", "A01", "%", " ",           "測試"};
            // Typing stops as soon as a key brings up a box, which leaves the box for the next
            // act() to read and answer.
            for (const QChar c : QString(dice_.oneOf(texts))) {
                if (box().isEmpty())
                    type(c);
            }
        } else {
            using namespace Qt;
            // Repeated entries raise a key's odds: Return fills three of the 24 places.
            const QKeyCombination keys[] = {Key_Return,
                                            Key_Return,
                                            Key_Return,
                                            Key_Tab,
                                            SHIFT | Key_Backtab,
                                            Key_Up,
                                            Key_Down,
                                            Key_Left,
                                            Key_Right,
                                            Key_PageDown,
                                            Key_Delete,
                                            Key_Escape,
                                            Key_F2,
                                            Key_F3,
                                            Key_F4,
                                            Key_F6,
                                            ALT | Key_A,
                                            ALT | Key_E,
                                            ALT | Key_E,
                                            CTRL | Key_I,
                                            CTRL | Key_Y,
                                            CTRL | Key_D,
                                            CTRL | Key_Down,
                                            CTRL | Key_PageDown};
            press(dice_.oneOf(keys));
        }
    }

    void clickSomewhere() {
        QWidgetList targets = front().findChildren<QWidget*>();
        targets.removeIf([this](QWidget* widget) {
            const bool reacts = widget->focusPolicy() != Qt::NoFocus ||
                                qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget);
            // findChildren() also descends into child windows, so widgets whose window is not the
            // front one are dropped.
            return !reacts || !widget->isVisible() || !widget->isEnabled() ||
                   widget->window() != front().window();
        });
        if (targets.isEmpty())
            return;
        QWidget& target = *dice_.oneOf(targets);
        // The height is capped at 90: a widget 400 high is clicked from 0 to 90, one 20 high from
        // 0 to 19.
        const QPoint at(dice_.between(0, qMax(0, target.width() - 1)),
                        dice_.between(0, qBound(0, target.height() - 1, 90)));
        clickAt(target, at, dice_.percent(10) ? Qt::RightButton : Qt::LeftButton);
    }

    // The seed is 100 to 110 in a usual run. PDVEX_ABUSE=3 makes it 300 to 310, so a longer run
    // takes other paths, and repeating a failure needs the same factor.
    sample::Dice dice_{quint32(GetParam() + rounds(100))};
};

TEST_P(RandomUser, BreaksNothing) {
#ifdef __SANITIZE_ADDRESS__
    // He looks for crashes, not for memory: what his keys make Qt keep in widgets of its own (the calendar's
    // typed date, until its timer ends it) is no loss of the program's. Damaged files look for leaks.
    const __lsan::ScopedDisabler notCounted;
#endif
    sample::makeFirm(session(), 24);
    // Must come before visit(), which saves this copy back after each screen.
    settings = session().settings();
    visit(mainMenu()[GetParam()].bars);
}

// The end of Range is excluded, so the pads are 0 to 10; a pad added to the menu after these is
// visited only once the range grows.
INSTANTIATE_TEST_SUITE_P(EveryPad, RandomUser, testing::Range(0, 11));

} // namespace
} // namespace pdvex::test
