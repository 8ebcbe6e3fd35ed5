/*
 * Runs the whole program inside a test and works its main menu through the real popups. restart()
 * builds a new Application over the same site, desktop and registry, so what was saved before is
 * still there. Changes to widgets go through perform(), while session(), store() and bench() reach
 * straight into the Application and need one to exist. A menu call first looks up its path in the
 * menu table and then opens the popups along it.
 */
#include "support/story.h"

#include "app/application/all_screens.h"
#include "app/application/application.h"
#include "core/session.h"
#include "platform/values/text.h"
#include "shell/menu_table.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace pdvex::test {
namespace {

/// The prompts that lead to the bar, the outermost first, as the menu table has them: a menu's own bars are
/// there only once it has opened.
QStringList promptsTo(const QString& prompt, const std::vector<MenuBar>& bars) {
    // Searches depth first. Only a bar without bars of its own can match, and the first of several
    // equal prompts wins; an empty list means not found. For a bar X in a menu M the result is {M,
    // X}.
    for (const MenuBar& bar : bars) {
        if (bar.bars.empty() && bar.prompt == prompt)
            return {prompt};
        if (const QStringList path = promptsTo(prompt, bar.bars); !path.isEmpty())
            return QStringList{bar.prompt} + path;
    }
    return {};
}

QStringList promptsTo(const QString& prompt) {
    for (const MenuPad& pad : mainMenu()) {
        if (const QStringList path = promptsTo(prompt, pad.bars); !path.isEmpty())
            return QStringList{pad.prompt} + path;
    }
    return {};
}

QAction* actionOf(const QString& prompt, const QList<QAction*>& actions) {
    const auto found = std::ranges::find(actions, prompt, &QAction::text);
    return found == actions.end() ? nullptr : *found;
}

} // namespace

Story::Story() : screens(allScreens()) {}

Story::~Story() {
    // A modal window runs an event loop inside the program, so it is closed before the Application
    // is destroyed. The other workstations' sessions go before it too.
    closeModalWindows();
    workstations_.clear();
    perform([this] { application_.reset(); });
}

void Story::restart() {
    closeModalWindows();
    // Cleared first because start() may wait at the login: until it returns, isRunning() has to
    // say no.
    started_ = false;
    workstations_.clear();
    perform([this] {
        // The old Application must be gone before the next one is built. The assignment alone
        // would build the new one first, and two would work in one folder for a moment.
        application_.reset();
        application_ = std::make_unique<Application>(site.folder(), desktop, screens);
        started_ = application_->start();
    });
}

bool Story::isRunning() const {
    return started_ && !application_->window().hasEnded();
}

Session& Story::session() const {
    return application_->session();
}

Workbench& Story::bench() const {
    return application_->window().bench();
}

Store& Story::store() const {
    return session().store();
}

Session& Story::workstation(int number) const {
    // The first use of a number leaves an empty slot in the map, which is then filled. The
    // reference given out is valid until restart() clears the map.
    std::unique_ptr<Session>& other = workstations_[number];
    if (!other)
        other = std::make_unique<Session>(site.folder(), const_cast<FakeDesktop&>(desktop));
    return *other;
}

void Story::setmark(int position, const QString& text, char settingsString) {
    Settings changed = session().settings();
    changed.setmark(settingsString, position, textWidth(text), text);
    session().saveSettings(changed);
}

QAction& Story::openMenuTo(MainWindow& window, const QString& prompt, Where where) {
    const auto cannotReach = [&] {
        return Error(
            QString("%1:%2: cannot reach %3 %4").arg(where.file_name()).arg(where.line()).arg(prompt, box()));
    };
    QMenuBar& bar = *window.menuBar();
    const QStringList path = promptsTo(prompt);
    QAction* pad = path.isEmpty() ? nullptr : actionOf(path.first(), bar.actions());
    // While a modal window is open the menu bar takes no input, so this counts as unreachable.
    if (!pad || QApplication::activeModalWidget())
        throw cannotReach();
    perform([&] { bar.setActiveAction(pad); });
    // Leaves out the pad, which is open already, and the bar itself. A path {P, M, X} gives {M};
    // {P, X} gives nothing. A path that was found has at least two parts, so the length is never
    // negative.
    for (const QString& menu : path.mid(1, path.size() - 2))
        choosePopup(menu, where);
    const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* action = open ? actionOf(prompt, open->actions()) : nullptr;
    if (!action)
        throw cannotReach();
    return *action;
}

void Story::menu(const QString& prompt, Where where) {
    menu(application_->window(), prompt, where);
}

void Story::menu(MainWindow& window, const QString& prompt, Where where) {
    openMenuTo(window, prompt, where);
    choosePopup(prompt, where);
}

void Story::turnTo(QWidget* window) {
    QWidget& raised = window ? *window : static_cast<QWidget&>(application_->window());
    perform([&] {
        raised.raise();
        QApplication::setActiveWindow(&raised);
    });
}

bool Story::menuOffers(const QString& prompt) {
    const bool enabled = openMenuTo(application_->window(), prompt, Where::current()).isEnabled();
    perform([this] {
        // Submenus are popups of their own, so closing goes on until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        application_->window().menuBar()->setActiveAction(nullptr);
    });
    return enabled;
}

void Story::given(const std::vector<std::pair<Field, Value>>& values) const {
    // The first field decides the table, so the list must not be empty and the other fields must
    // belong to that same table.
    Record row(*values.at(0).first.table());
    for (const auto& [field, value] : values)
        row.set(field, value);
    store().insert(row);
}

QStringList Story::stored(const Fields& fields, const Condition& where) const {
    QStringList rows;
    // The table is that of the first field, so at least one field is needed. Two fields holding A1
    // and 5 give the row "A1|5".
    for (const Record& row : store().select(from(*fields.at(0).table()).where(where))) {
        QStringList values;
        for (const Field& field : fields)
            values << row.value(field).toString();
        rows << values.join('|');
    }
    return rows;
}

} // namespace pdvex::test
