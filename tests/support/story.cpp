#include "support/story.h"

#include "app/application/all_screens.h"
#include "app/application/application.h"
#include "core/session.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QMenuBar>

namespace pdvex::test {
namespace {

/// The actions that lead to the prompt, the outermost first.
QList<QAction*> pathTo(const QString& prompt, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (!action->menu() && action->text() == prompt)
            return {action};
        if (QList<QAction*> path =
                action->menu() ? pathTo(prompt, action->menu()->actions()) : QList<QAction*>();
            !path.isEmpty())
            return QList{action} + path;
    }
    return {};
}

} // namespace

Story::Story() : screens(allScreens()) {}

Story::~Story() {
    closeModalWindows();
    workstations_.clear();
    perform([this] { application_.reset(); });
}

void Story::restart() {
    closeModalWindows();
    started_ = false;
    workstations_.clear();
    perform([this] {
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

QAction& Story::openMenuTo(const QString& prompt, Where where) {
    QMenuBar& bar = *application_->window().menuBar();
    const QList<QAction*> path = pathTo(prompt, bar.actions());
    if (path.isEmpty() || QApplication::activeModalWidget())
        throw Error(
            QString("%1:%2: cannot reach %3 %4").arg(where.file_name()).arg(where.line()).arg(prompt, box()));
    perform([&] { bar.setActiveAction(path.first()); });
    if (path.size() > 2)
        choosePopup(path[1]->text(), where);
    return *path.last();
}

void Story::menu(const QString& prompt, Where where) {
    openMenuTo(prompt, where);
    choosePopup(prompt, where);
}

bool Story::menuOffers(const QString& prompt) {
    const bool enabled = openMenuTo(prompt, Where::current()).isEnabled();
    perform([this] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        application_->window().menuBar()->setActiveAction(nullptr);
    });
    return enabled;
}

void Story::given(const std::vector<std::pair<Field, Value>>& values) const {
    Record row(*values.at(0).first.table());
    for (const auto& [field, value] : values)
        row.set(field, value);
    store().insert(row);
}

QStringList Story::stored(const Fields& fields, const Condition& where) const {
    QStringList rows;
    for (const Record& row : store().select(from(*fields.at(0).table()).where(where))) {
        QStringList values;
        for (const Field& field : fields)
            values << row.value(field).toString();
        rows << values.join('|');
    }
    return rows;
}

} // namespace pdvex::test
