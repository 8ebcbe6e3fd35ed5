#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "framework/workbench.h"
#include "output/print/print_dialog.h"
#include "sample/firm.h"
#include "shell/menu_table.h"
#include "support/print_story.h"
#include "support/scratch_server.h"
#include "support/server_hosts.h"
#include "support/story.h"
#include "support/touch/host_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <ranges>

namespace pdvex::test {
namespace {

/// Visits screens on a firm at work or on a new one: each opens, every print dialog previews and exports
/// what it offers at first, once for each of its choices, and no box comes up that only a mistake of the
/// program brings up. With PDVEX_SCREENSHOTS set, each screen and the first page of each preview are saved.
class ScreenVisits : public Story {
protected:
    explicit ScreenVisits(bool atWork) : atWork_(atWork) {}

    void visit(const std::vector<MenuBar>& bars) {
        for (const MenuBar& bar : bars) {
            visit(bar.bars);
            if (bar.kind != MenuBar::Kind::Screen || !screens.has(bar.screen) ||
                (bar.needsLots && !session().settings().lotsOn()))
                continue;
            visit(bar.screen);
        }
    }

    /// Opens the screen, answers what it says, prints as it offers and closes it. What it says must tell
    /// of no mistake, nothing may be written as a warning, and once it is closed no window of it is left.
    void visit(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const qsizetype forms = formsAlive();
        const CapturedLog log;
        perform([&] { bench().open(name); });
        answerAll();
        ASSERT_TRUE(bench().opened(name) || front().objectName() == name) << "it does not show";
        screenshot(picture(name));
        if (auto* dialog = dynamic_cast<PrintDialog*>(&front()))
            printEachWay(*dialog, name);
        answerAll();
        closeModalWindows();
        perform([&] {
            if (Form* form = bench().opened(name))
                form->finish();
        });
        answerAll();
        perform([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
        EXPECT_FALSE(bench().opened(name)) << "it does not close";
        EXPECT_EQ(formsAlive(), forms) << "a screen is left behind";
        EXPECT_THAT(log.warnings(), IsEmpty());
        ++visited;
    }

    int visited = 0;
    int previewed = 0;

    /// Makes the sample firm on a firm at work, and starts the program.
    void startFirm() {
        if (atWork_)
            sample::makeFirm(session(), 30);
        restart();
    }

    const bool atWork_;

private:
    QString picture(const QString& name) const { return (atWork_ ? "firm-" : "new-") + name; }
    static qsizetype formsAlive() {
        const QWidgetList all = QApplication::allWidgets();
        return std::ranges::count_if(all,
                                     [](QWidget* widget) { return dynamic_cast<Form*>(widget) != nullptr; });
    }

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

/// Each screen of the menu.
class EveryBar : public ScreenVisits, public testing::WithParamInterface<bool> {
protected:
    EveryBar() : ScreenVisits(GetParam()) {}
};

TEST_P(EveryBar, OpensPrintsAndExports) {
    startFirm();
    for (const MenuPad& pad : mainMenu())
        visit(pad.bars);
    EXPECT_GE(visited, 60);
    if (atWork_) {
        EXPECT_GT(previewed, 40);
    }
}

TEST_P(EveryBar, OpensTheScreensThatNoMenuReaches) {
    startFirm();
    for (const char* name : {"funpd8x6", "outinp_old", "allrptset"})
        visit(name);
    EXPECT_EQ(visited, 3);
}

/// The screens that run over the store or over the program's connection to a database server, each on
/// both sources: with documents and rooms at work, and on empty tables.
class EveryServerScreen : public ScreenVisits, public testing::WithParamInterface<std::tuple<Rows, bool>> {
protected:
    EveryServerScreen() : ScreenVisits(std::get<1>(GetParam())) { addServerHosts(screens); }
    std::optional<ScratchServer> server;
};

TEST_P(EveryServerScreen, OpensAndCloses) {
    const Rows rows = std::get<0>(GetParam());
    startFirm();
    if (rows == Rows::Server) {
        server.emplace();
        makeServerHostTables(*server, atWork_);
        perform([this] {
            ServerMode& mode = session().server();
            mode.connectionId = mode.connect(server->login());
        });
    } else {
        makeStoreHostTables(store(), atWork_);
    }
    const QStringList names = hostNames(rows);
    for (const QString& name : names)
        visit(name);
    EXPECT_EQ(visited, names.size());
}

const auto firms = [](const auto& info) { return info.param ? "AtWork" : "New"; };
INSTANTIATE_TEST_SUITE_P(Firms, EveryBar, testing::Bool(), firms);
INSTANTIATE_TEST_SUITE_P(SourcesAndFirms, EveryServerScreen,
                         testing::Combine(testing::Values(Rows::Local, Rows::Server), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Rows::Server ? "Server"
                                                                                        : "Store") +
                                    (std::get<1>(info.param) ? "AtWork" : "New");
                         });

} // namespace
} // namespace pdvex::test

namespace pdvex::touch::test {
namespace {

using pdvex::test::CapturedLog;
using testing::IsEmpty;

/// Shows each window of a touch host by itself and closes it: nothing may be written as a warning, and
/// once it is closed no window is left. With PDVEX_SCREENSHOTS set, each window is saved.
void showEach(const std::vector<QWidget*>& windows, const QString& firm, const std::function<void()>& use) {
    const CapturedLog log;
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        screenshot(*window, firm + window->objectName());
    }
    use();
    for (QWidget* window : windows) {
        screenshot(*window, firm + window->objectName() + "-used");
        window->close();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 0)
        << "a window is left";
    EXPECT_THAT(log.warnings(), IsEmpty());
}

/// Says of the host's boxes what tells of a fault, as against a refusal.
void expectNoMistake(const ScriptedHost& host) {
    static const QRegularExpression mistake("沒有欄位|型態不符|存取失敗|錯誤|std::|_M_|bad_");
    for (const QString& message : host.messages)
        EXPECT_FALSE(message.contains(mistake)) << message.toStdString();
}

/// The ordering controls' host windows on the restaurant at work and on a new one, on the local tables
/// and on the server's.
class EveryOrderingWindow : public Restaurant, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    /// Turns to the side, and empties the tables of a new restaurant. False when the test is skipped.
    bool start() {
        if (!serverMode(server))
            return false;
        if (!atWork)
            emptyTables();
        return true;
    }

    const bool server = std::get<0>(GetParam()), atWork = std::get<1>(GetParam());
    /// What the names of the pictures begin with.
    const QString firm = QString(atWork ? "firm-" : "new-") + (server ? "server-" : "local-");
};

TEST_P(EveryOrderingWindow, OpensAndCloses) {
    if (!start())
        return;
    {
        OrderingWindows windows(*this);
        windows.drawArea("A");
        const auto keys = [&] {
            const QList<QWidget*> keys =
                windows.window.findChildren<QWidget*>(QRegularExpression("^mbtn\\d+$"));
            return std::ranges::count_if(keys, &QWidget::isVisible);
        };
        showEach(windows.windows(), firm, [&] {
            EXPECT_EQ(keys() > 0, atWork) << "the menu pad shows the menus";
            EXPECT_EQ(host.tableButtons.empty(), !atWork) << "the map shows the tables";
            if (atWork) {
                windows.tap(pads::menus, "mbtn1");
                windows.tap(pads::kinds, "kbtn2");
                windows.tap(pads::goods, "gbtn1");
                // The plain noodles open the seasoning window on their groups.
                host.onSizeAndSeasoning = [&](const OptionCall& call) {
                    windows.openSeasonings(call);
                    windows.tap("menuctno", "gbtno1");
                    windows.tap("menuctnoi", "gbtnoi1");
                    host.choices.confirmed = true;
                };
                windows.tap(pads::kinds, "kbtn1");
                windows.tap(pads::goods, "gbtn2");
                // The business set meal opens the set-meal window on its groups.
                host.onSetMeal = [&](const OptionCall& call) {
                    windows.openSetMeal(call);
                    windows.tap(windows.setMeal, "gbtnp1");
                    windows.tap(windows.setMeal, "gbtnpi1");
                    host.choices.confirmed = true;
                };
                windows.tap(pads::menus, "mbtn3");
                windows.tap(pads::kinds, "kbtn1");
                windows.tap(pads::goods, "gbtn1");
                EXPECT_GE(windows.order->count(), 3);
            }
        });
        expectNoMistake(host);
    }
}

TEST_P(EveryOrderingWindow, TheTwoPadScreenOpensAndCloses) {
    if (!start())
        return;
    LightOrderingWindow light(*this);
    showEach({&light.window}, firm, [&] {
        light.refresh({});
        const bool menus = light.window.findChild<QWidget*>("kbtn1")->isVisible();
        EXPECT_EQ(menus, atWork) << "the kind pad shows the light menus";
        if (menus) {
            light.tap(pads::kinds, "kbtn1");
            light.tap(pads::goods, "gbtn1");
            EXPECT_FALSE(lines().isEmpty()) << "the first light menu's first item is ordered";
        }
    });
    expectNoMistake(host);
}

TEST_P(EveryOrderingWindow, TheSizeAndTastePadsOpenAndClose) {
    if (!start())
        return;
    const auto shown = [](const PadWindow& pad, const char* key) {
        const QWidget* first = pad.window.findChild<QWidget*>(key);
        return first && first->isVisible();
    };
    {
        // The beef noodles' sizes.
        SizeWindow sizes(*this, "A1", 1, 1);
        showEach({&sizes.window}, firm, [&] {
            EXPECT_EQ(shown(sizes, "gbtns1"), atWork) << "the pad shows the sizes";
            if (atWork) {
                sizes.tap("gbtns1");
                EXPECT_EQ(sizes.text->text(), "大碗　150");
            }
        });
    }
    host.order.lines.append()
        .set(orderLines().goodname2, "紅茶")
        .set(orderLines().tradeqty, 1)
        .set(orderLines().saleprice, 30)
        .set(orderLines().saleprice2, 30);
    host.order.current = 0;
    TasteWindow tastes(*this);
    showEach({&tastes.window}, firm, [&] {
        EXPECT_EQ(shown(tastes, "mbtn1"), atWork) << "the pad shows the tastes";
        if (atWork) {
            tastes.tap("nextbtn");
            tastes.tap("mbtn2");
            EXPECT_EQ(tastes.text->text(), "少鹽　$30");
        }
    });
    expectNoMistake(host);
}

/// The tiles' host windows on the shop at work and on a new one, on the local tables and on the server's.
class EveryTileWindow : public Shop {};

TEST_P(EveryTileWindow, OpensAndCloses) {
    const QString side = GetParam() == Side::Server ? "server-" : "local-";
    for (const bool atWork : {true, false}) {
        SCOPED_TRACE(atWork ? "at work" : "new");
        if (!atWork)
            emptyTables();
        host.order = Order();
        host.order.header.set(orderHeader().taxrate, 5);
        host.fields = {};
        host.tileFields = {};
        TileWindows windows(*this);
        showEach(windows.windows(), (atWork ? "firm-" : "new-") + side, [&] {
            windows.tap(windows.sales, "thobj1");
            windows.refreshAll();
            EXPECT_EQ(windows.grid1->count(), atWork ? 1 : 0) << "the water is sold where it is known";
            EXPECT_EQ(host.messages.contains("S 無此貨品,請重新輸入"), !atWork);
        });
        expectNoMistake(host);
        host.messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, EveryOrderingWindow, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Server" : "Local") +
                                    (std::get<1>(info.param) ? "AtWork" : "New");
                         });
INSTANTIATE_TEST_SUITE_P(Sides, EveryTileWindow, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
