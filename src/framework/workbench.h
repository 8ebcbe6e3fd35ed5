#pragma once

#include "framework/registry.h"

#include <QMdiArea>
#include <QPointer>

#include <array>

namespace pdvex {

class Printers;
class Session;

/// The inside of the main window, where screens open, and their way to the session and to each other.
class Workbench : public QMdiArea {
public:
    Workbench(Session& session, const Registry& registry);
    ~Workbench() override;

    Session& session() const { return session_; }
    const Registry& registry() const { return registry_; }

    /// Opens a screen, or brings it to the front when it is open. Waits for one that is modal.
    void open(const QString& name, const Rights& rights = {}, const Value& argument = {});
    /// Opens a function of the main menu with the user's rights to it, unless these deny it.
    void open(const QString& name, MenuPlace place);
    /// Null when that screen is not open.
    Form* opened(const QString& name) const;
    /// Runs a picker or a query dialog.
    std::optional<QString> choose(const QString& name, const QString& start = {});

    /// Where the placements 1 to 4 put a screen's top left corner.
    std::array<QPoint, 4> anchors{};
    /// Whether the program may end now. While a screen holds a record that is being added or edited, it may
    /// not: that screen comes to the front instead.
    bool mayEnd();
    /// Ends the program. Ask mayEnd() first.
    std::function<void()> quit;
    /// The run's current printer, which the application sets before any screen opens.
    Printers* printers = nullptr;

private:
    void dock(Form* form);

    Session& session_;
    const Registry& registry_;
    QHash<QString, QPointer<Form>> open_;
};

} // namespace pdvex
