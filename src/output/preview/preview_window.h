#pragma once

#include "platform/report/pages.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;

namespace pdvex {

class PageView;
class Printers;

/// What both previews are made of: the pages, a toolbar above them that begins with find, print and quit,
/// and a bar below for paging and zoom.
class PreviewWindow : public QDialog {
public:
    /// Printing is always of this document, whatever is shown later.
    PreviewWindow(const QString& name, const QString& caption, const Printers& printers,
                  const report::Document& document);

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
    void find(int direction);
    void closeFindBar();
    void showPosition();

    PageView* view_;
    QToolBar* toolbar_;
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
