/*
 * Gives the file editors their common frame: a toolbar above a body widget, a title that names the
 * file, and a question about unsaved changes on the way out. The constructor adds the save tool,
 * the subclass its own, and setBody() ends the toolbar; it must run before a tool is used, since
 * finishEntry() needs body_. Tools made by addTool() first end a half-typed entry, then run under
 * reportingErrors().
 */
#include "output/designer/editor_window.h"

#include "framework/messages.h"
#include "framework/theme.h"

#include <QFileInfo>
#include <QToolBar>
#include <QVBoxLayout>

namespace pdvex {

EditorWindow::EditorWindow(const QString& caption, const QString& path, QWidget* parent)
    : QDialog(parent), path_(path), toolBar_(new QToolBar) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Qt shows the [*] as an asterisk while windowModified is set, and hides it otherwise.
    setWindowTitle(caption + " - " + QFileInfo(path).fileName() + "[*]");
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->setIconSize({24, 24});
    toolBar_->setStyleSheet("QToolButton { min-width: 44px; }");
    addTool("save", "save", "存檔", QKeySequence::Save, [this] { save(); });
}

QAction* EditorWindow::addTool(const QString& name, const QString& iconName, const QString& caption,
                               const QKeySequence& key, std::function<void()> action) {
    QAction* tool = toolBar_->addAction(icon(iconName), caption);
    tool->setObjectName(name);
    tool->setShortcut(key);
    if (!key.isEmpty())
        tool->setToolTip(QString("%1 (%2)").arg(caption, key.toString()));
    connect(tool, &QAction::triggered, this, [this, action = std::move(action)] {
        finishEntry();
        reportingErrors(action);
    });
    return tool;
}

void EditorWindow::setBody(QWidget* body) {
    body_ = body;
    // The stretching space pushes the close tool to the far end of the toolbar.
    auto* space = new QWidget;
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(space);
    addTool("close", "exit_to_app", "離開", {}, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(body, 1);
    body->setFocus();
}

/// A number that is still being typed counts only once its box is left, and tool buttons take no focus.
void EditorWindow::finishEntry() {
    body_->setFocus();
}

void EditorWindow::reject() {
    finishEntry();
    if (isWindowModified()) {
        const Answer answer = msgbox("Z" + QFileInfo(path_).fileName() + " 已經修改,是否存檔?");
        // The window closes after No, or after Yes once save() has succeeded. A failed save or
        // another answer keeps it open.
        if (answer != Answer::No && (answer != Answer::Yes || !reportingErrors([this] { save(); })))
            return;
    }
    QDialog::reject();
}

} // namespace pdvex
