#include "shell/main_window.h"

#include "core/operation_log.h"
#include "core/product.h"
#include "framework/form.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "shell/menu_table.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pdvex {

MainWindow::MainWindow(Session& session, const Registry& registry)
    : session_(session), bench_(new Workbench(session, registry)) {
    setObjectName("pdvex");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(kProductName + " 公司名稱:" + QString(session.settings().title).remove(u' ') +
                   "   軟體版本:V" + Session::version());
    setCentralWidget(bench_);
    resize(1280, 800);
    if (session.settings().statusBarShown())
        statusBar()->show();
    bench_->quit = [this] { end(); };
}

MainWindow::~MainWindow() {
    delete menuForm_; // while its workbench is still whole
}

void MainWindow::showMenus() {
    for (const MenuPad& pad : mainMenu())
        fillWhenOpened(*menuBar()->addMenu(pad.prompt), pad.bars);
    openMenuForm();
}

/// The form is not one of the workbench's windows but its ground, so it can never cover a screen.
void MainWindow::openMenuForm() {
    menuForm_ = bench_->registry().screen("fmenuv5")(*bench_).release();
    auto* ground = new QVBoxLayout(bench_->viewport());
    ground->setContentsMargins(0, 0, 0, 0);
    ground->setSizeConstraint(QLayout::SetNoConstraint);
    ground->addWidget(menuForm_);
    menuForm_->start();
    menuForm_->show();
    menuForm_->lower();
}

/// A menu's bars are made when it first opens: most menus are never opened in a session.
void MainWindow::fillWhenOpened(QMenu& menu, const std::vector<MenuBar>& bars) {
    connect(
        &menu, &QMenu::aboutToShow, this, [this, &menu, &bars] { fill(menu, bars); },
        Qt::SingleShotConnection);
}

void MainWindow::fill(QMenu& menu, const std::vector<MenuBar>& bars) {
    for (const MenuBar& bar : bars) {
        if (!menu.isEmpty() && !bar.joinsPrevious)
            menu.addSeparator();
        if (!bar.bars.empty()) {
            fillWhenOpened(*menu.addMenu(bar.prompt), bar.bars);
            continue;
        }
        QAction* action = menu.addAction(bar.prompt);
        // It is made while the menu opens, too late for this opening's own signal.
        action->setEnabled(isEnabled(bar));
        connect(&menu, &QMenu::aboutToShow, action,
                [this, action, &bar] { action->setEnabled(isEnabled(bar)); });
        // Queued, so that a modal screen does not run inside the menu's own handling of the click.
        connect(
            action, &QAction::triggered, this, [this, &bar] { reportingErrors([&] { run(bar); }); },
            Qt::QueuedConnection);
    }
}

bool MainWindow::isEnabled(const MenuBar& bar) const {
    return isOffered(*bench_, bar);
}

void MainWindow::run(const MenuBar& bar) {
    if (!isEnabled(bar))
        return;
    switch (bar.kind) {
    case MenuBar::Kind::Screen:
        bench_->open(bar.screen, bar.place);
        break;
    case MenuBar::Kind::Tool:
        if (!bench_->mayEnd())
            return;
        delete menuForm_; // it reads the store on its own
        reportingErrors([&] { bench_->open(bar.screen, bar.place); });
        if (session_.settings().logOn())
            session_.log().insertlog(bar.exitCaption, session_.exitKey(), "pdvex");
        end();
        break;
    case MenuBar::Kind::Help:
        showHelp(*bench_);
        break;
    case MenuBar::Kind::Exit:
        if (bench_->mayEnd())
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
