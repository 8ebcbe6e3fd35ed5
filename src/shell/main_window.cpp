#include "shell/main_window.h"

#include "core/operation_log.h"
#include "framework/form.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "shell/menu_table.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>

namespace pdvex {
namespace {

constexpr char kMenuForm[] = "fmenuv5";

} // namespace

MainWindow::MainWindow(Session& session, const Registry& registry)
    : session_(session), bench_(new Workbench(session, registry)) {
    setObjectName("pdvex");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle("生產製造管理系統 公司名稱:" + QString(session.settings().title).remove(u' ') +
                   "   軟體版本:V" + Session::version());
    setCentralWidget(bench_);
    resize(1280, 800);
    if (session.settings().is(38, '1'))
        statusBar()->show();
    bench_->quit = [this] { end(); };
}

void MainWindow::showMenus() {
    for (const MenuPad& pad : mainMenu())
        fill(*menuBar()->addMenu(pad.prompt), pad.bars);
    if (bench_->registry().has(kMenuForm)) {
        layout()->activate();
        bench_->open(kMenuForm);
    }
}

void MainWindow::fill(QMenu& menu, const std::vector<MenuBar>& bars) {
    for (const MenuBar& bar : bars) {
        if (!menu.isEmpty() && !bar.joinsPrevious)
            menu.addSeparator();
        if (!bar.bars.empty()) {
            fill(*menu.addMenu(bar.prompt), bar.bars);
            continue;
        }
        QAction* action = menu.addAction(bar.prompt);
        connect(&menu, &QMenu::aboutToShow, action,
                [this, action, &bar] { action->setEnabled(isEnabled(bar)); });
        // Queued, so that a modal screen does not run inside the menu's own handling of the click.
        connect(
            action, &QAction::triggered, this, [this, &bar] { reportingErrors([&] { run(bar); }); },
            Qt::QueuedConnection);
    }
}

bool MainWindow::isEnabled(const MenuBar& bar) const {
    if (bar.screen.isEmpty())
        return true;
    if (!bench_->registry().has(bar.screen) ||
        (bar.needsLots && session_.settings().getnmark('6', 1) == u"0"))
        return false;
    return !bar.hasRights() || (!bench_->opened(bar.screen) && !session_.isgetright(bar.place));
}

void MainWindow::run(const MenuBar& bar) {
    if (!isEnabled(bar))
        return;
    switch (bar.kind) {
    case MenuBar::Kind::Screen:
        bench_->open(bar.screen, bar.place);
        break;
    case MenuBar::Kind::Tool:
        if (Form* menuForm = bench_->opened(kMenuForm))
            menuForm->finish();
        reportingErrors([&] { bench_->open(bar.screen, bar.place); });
        if (session_.settings().logOn())
            session_.log().insertlog(bar.exitCaption, session_.exitKey(), "pdvex");
        end();
        break;
    case MenuBar::Kind::Help:
        showHelp(*bench_);
        break;
    case MenuBar::Kind::Exit:
        end();
        break;
    }
}

void MainWindow::end() {
    ended_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(ended_);
}

} // namespace pdvex
