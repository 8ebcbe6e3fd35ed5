#pragma once

#include "platform/report/pages.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;

namespace pdvex {

class PageView;
class Printers;

/// What both previews are made of: the pages, a toolbar that begins with find, print and quit, and a bar
/// below for paging and zoom.
class PreviewWindow : public QDialog {
public:
    /// Where the toolbar opens: above the pages, or floating over them as a window of its own, which the
    /// user may dock above (or below) them.
    enum class Toolbar { Docked, Floating };

    /// Printing is always of this document, whatever is shown later.
    PreviewWindow(const QString& name, const QString& caption, const Printers& printers,
                  const report::Document& document, Toolbar toolbar = Toolbar::Docked);

    PageView& view() const { return *view_; }
    QToolBar& toolbar() const { return *toolbar_; }
    /// A failure of `action` ends in a stop box.
    QAction* addTool(const QString& name, const QString& iconName, const QString& label,
                     const QString& tooltip, const std::function<void()>& action);
    void setStatus(const QString& text);

    /// Shows it maximised, until the user closes it.
    void run();

private:
    void keyPressEvent(QKeyEvent* event) override;

    QToolBar* makeFindBar();
    QToolBar* makePagingBar();
    void floatToolbar();
    void find(int direction);
    void closeFindBar();
    void showPosition();

    PageView* view_;
    QToolBar* toolbar_;
    QDockWidget* dock_ = nullptr; ///< holds the toolbar while it may float
    QToolBar* findBar_;
    QLineEdit* words_;
    QLabel* found_;
    QSpinBox* page_;
    QLabel* pageCount_;
    QComboBox* zoom_;
    QLabel* status_;
    QList<QAction*> backward_, forward_;
};

} // namespace pdvex
