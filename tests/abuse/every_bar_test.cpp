#include "core/session.h"
#include "core/settings.h"
#include "framework/workbench.h"
#include "output/print/print_dialog.h"
#include "sample/firm.h"
#include "shell/menu_table.h"
#include "support/print_story.h"
#include "support/story.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace pdvex::test {
namespace {

/// Each screen of the menu opens on a firm at work and on a new one, and every print dialog previews and
/// exports what it offers at first, once for each of its choices: no box that only a mistake of the
/// program brings up. With PDVEX_SCREENSHOTS set, each screen and the first page of each preview are saved.
class EveryBar : public Story, public testing::WithParamInterface<bool> {
protected:
    void visit(const std::vector<MenuBar>& bars) {
        for (const MenuBar& bar : bars) {
            visit(bar.bars);
            if (bar.kind != MenuBar::Kind::Screen || !screens.has(bar.screen) ||
                (bar.needsLots && !session().settings().lotsOn()))
                continue;
            SCOPED_TRACE(bar.screen.toStdString());
            perform([&] { bench().open(bar.screen); });
            answerAll();
            screenshot(picture(bar.screen));
            if (auto* dialog = dynamic_cast<PrintDialog*>(&front()))
                printEachWay(*dialog, bar.screen);
            answerAll();
            closeModalWindows();
            perform([&] {
                if (Form* form = bench().opened(bar.screen))
                    form->finish();
            });
            answerAll();
            ++visited;
        }
    }

    int visited = 0;
    int previewed = 0;

private:
    QString picture(const QString& name) const { return (GetParam() ? "firm-" : "new-") + name; }

    /// Refusals such as "無此資料" are fine; what tells of a fault is not.
    void answerAll() {
        static const QRegularExpression mistake(
            "沒有欄位|型態不符|找不到|存取失敗|不屬於任何|無法計算|運算式|錯誤|std::|_M_|bad_");
        for (int boxes = 0; auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             ++boxes) {
            ASSERT_LT(boxes, 10) << "one box after another";
            EXPECT_FALSE(box().contains(mistake)) << box().toStdString();
            const QList<QAbstractButton*> buttons = message->buttons();
            QAbstractButton* yes = message->button(QMessageBox::Yes);
            clickAt(yes ? *yes : *buttons.first(), {5, 5});
        }
    }

    void printEachWay(PrintDialog& dialog, const QString& name) {
        QList<QRadioButton*> choices = dialog.findChildren<QRadioButton*>();
        choices.removeIf([](QRadioButton* choice) { return !choice->isVisible() || !choice->isEnabled(); });
        if (choices.isEmpty())
            choices << nullptr;
        for (int way = 0; QRadioButton * choice : choices) {
            if (choice)
                clickAt(*choice, {5, choice->height() / 2});
            const QString shot = picture(name) + (way++ ? QString("-%1").arg(way) : QString());
            if (isShown("prvbtn")) {
                click("prvbtn");
                if (box().isEmpty() && isShown("pages")) {
                    ++previewed;
                    screenshot(shot + "-preview");
                    perform([this] { front().close(); });
                }
                answerAll();
            }
            if (isShown("exportbtn")) {
                click("exportbtn");
                answerAll();
            }
            if (front().objectName() != dialog.objectName())
                closeModalWindows();
        }
    }
};

TEST_P(EveryBar, OpensPrintsAndExports) {
    if (GetParam())
        sample::makeFirm(session(), 30);
    restart();
    for (const MenuPad& pad : mainMenu())
        visit(pad.bars);
    EXPECT_GE(visited, 60);
    if (GetParam()) {
        EXPECT_GT(previewed, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Firms, EveryBar, testing::Bool(),
                         [](const auto& info) { return info.param ? "AtWork" : "New"; });

} // namespace
} // namespace pdvex::test
