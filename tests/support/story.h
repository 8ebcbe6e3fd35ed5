#pragma once

#include "core/session.h"
#include "core/settings.h"
#include "framework/registry.h"
#include "support/driver.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace pdvex {
class Application;
class MainWindow;
} // namespace pdvex

namespace pdvex::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A test told as a user's story: the whole program, started in an empty folder on the engine under test.
/// The clock stands at 5 January 2024, which the program shows as 113.01.05.
class Story : public testing::Test, public Driver {
protected:
    Story();
    ~Story() override;
    void SetUp() override { restart(); }

    /// Ends the program, if it runs, and starts it again. It may stop at the login or at a box.
    void restart();
    /// Whether it has got as far as its menu, and has not ended since.
    bool isRunning() const;
    Session& session() const;
    Workbench& bench() const;
    /// The program's own store, to arrange and to check.
    Store& store() const;
    /// Another workstation of the same site, numbered from 2: a session of its own, with a connection of its
    /// own to the same databases, through which a test saves what another clerk saves, by the rules that the
    /// screens use. It opens at first use, with the settings as saved then, and closes when the program does.
    Session& workstation(int number) const;
    /// Changes a setting, as the settings forms do; screens that open later see it.
    void setmark(int position, const QString& text, char settingsString = Settings::kFirst);

    /// Chooses a bar of the main menu by its prompt.
    void menu(const QString& prompt, Where where = Where::current());
    /// Of another workstation's main window.
    void menu(MainWindow& window, const QString& prompt, Where where = Where::current());
    bool menuOffers(const QString& prompt);
    /// Brings that main window to the front, as a click into it does; this program's when none is named.
    void turnTo(QWidget* window = nullptr);

    /// Stores a row with these values.
    void given(const std::vector<std::pair<Field, Value>>& values) const;
    /// The stored rows in stored order, each as these fields joined by "|".
    QStringList stored(const Fields& fields, const Condition& where = {}) const;

    ScratchSite site;
    FakeDesktop desktop;
    /// What the next start registers. A test can add screens of its own.
    Registry screens;

private:
    /// Opens the menus of that window down to the bar, and gives it.
    QAction& openMenuTo(MainWindow& window, const QString& prompt, Where where);

    std::unique_ptr<Application> application_;
    bool started_ = false;
    mutable std::map<int, std::unique_ptr<Session>> workstations_;
};

} // namespace pdvex::test
