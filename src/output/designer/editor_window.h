#pragma once

#include <QDialog>

#include <functional>

class QToolBar;

namespace pdvex {

/// A window that edits one file: it has a toolbar that saves and leaves, and asks before it drops changes.
class EditorWindow : public QDialog {
public:
    void reject() override;

protected:
    EditorWindow(const QString& caption, const QString& path, QWidget* parent);

    const QString& path() const { return path_; }
    QToolBar* toolBar() const { return toolBar_; }
    /// What `action` throws is shown in a box.
    QAction* addTool(const QString& name, const QString& iconName, const QString& caption,
                     const QKeySequence& key, std::function<void()> action);
    /// Ends the toolbar, and puts `body` under it. The body's focus proxy gets the keyboard.
    void setBody(QWidget* body);

    /// Throws when the file cannot be written. The subclass keeps windowModified up to date.
    virtual void save() = 0;

private:
    void finishEntry();

    QString path_;
    QToolBar* toolBar_;
    QWidget* body_ = nullptr;
};

} // namespace pdvex
