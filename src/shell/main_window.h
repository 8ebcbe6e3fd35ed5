#pragma once

#include "framework/workbench.h"

#include <QMainWindow>

namespace pdvex {

class Form;
struct MenuBar;

/// The outer window, with the menu bar (`mmenu`) and the screens inside. Only an exit command closes it.
class MainWindow : public QMainWindow {
public:
    MainWindow(Session& session, const Registry& registry);
    ~MainWindow() override;

    Workbench& bench() const { return *bench_; }
    /// Once the user is known: puts the menu up and opens the main-menu form.
    void showMenus();
    bool hasEnded() const { return ended_; }

private:
    void openMenuForm();
    void fillWhenOpened(QMenu& menu, const std::vector<MenuBar>& bars);
    void fill(QMenu& menu, const std::vector<MenuBar>& bars);
    bool isEnabled(const MenuBar& bar) const;
    void run(const MenuBar& bar);
    void end();
    void closeEvent(QCloseEvent* event) override;

    Session& session_;
    Workbench* bench_;
    QPointer<Form> menuForm_;
    bool ended_ = false;
};

} // namespace pdvex
