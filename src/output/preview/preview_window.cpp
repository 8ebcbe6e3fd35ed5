/*
 * Builds a preview window around one PageView and keeps its controls in step with it. Buttons,
 * page box and zoom list call the view; the view answers through its `changed` callback, and
 * showPosition() writes page, count and zoom back into the controls. The toolbar sits either in
 * the same column as the pages or in a dock widget of an inner main window, which run() lets float
 * once the dialog is on show. Find requests go to the view too, and the label beside the search
 * field tells the outcome.
 */
#include "output/preview/preview_window.h"

#include "core/language.h"
#include "framework/messages.h"
#include "framework/theme.h"
#include "output/preview/dialog_parts.h"
#include "output/preview/page_chooser.h"
#include "output/preview/page_view.h"
#include "output/preview/printers.h"
#include "platform/desktop/window_stacking.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

namespace pdvex {
namespace {

QToolBar* newBar(const QString& name, int iconSize) {
    auto* bar = named(name, new QToolBar);
    bar->setIconSize({iconSize, iconSize});
    bar->setStyleSheet("QToolBar { border: none; padding: 3px 8px; spacing: 4px; }");
    return bar;
}

// The action is copied into the button's handler and runs inside reportingErrors(). The object
// name goes to the widget that the bar made for the action, not to the action itself.
QAction* addButton(QToolBar& bar, const QString& name, const QString& iconName, const QString& label,
                   const std::function<void()>& action, const QKeySequence& key = {}) {
    QAction* button = bar.addAction(icon(iconName), label, key, &bar, [action] { reportingErrors(action); });
    bar.widgetForAction(button)->setObjectName(name);
    return button;
}

/// Between the floating toolbar and the foot of the window, clear of the paging bar.
constexpr int kFloatingMargin = 72;

QString percent(double zoom) {
    return QString::number(qRound(zoom * 100)) + '%';
}

/// The two ways of fitting, in the order of PageView::Fit, and then the steps.
QComboBox* newZoomList(PageView& view) {
    auto* list = named("zoom", new QComboBox);
    list->addItems({bilingual("頁寬", "Page width"), bilingual("整頁", "Whole page")});
    for (const double step : PageView::kZoomSteps)
        list->addItem(percent(step), step);
    list->setMaxVisibleItems(list->count());
    // `activated` comes from the user's choice alone, so showPosition() can set the index without
    // changing the zoom. The two fits carry no data, which tells them from the steps; index 0
    // becomes Fit(1), the page width.
    QObject::connect(list, &QComboBox::activated, &view, [list, &view](int index) {
        if (const QVariant step = list->itemData(index); step.isValid())
            view.setZoom(step.toDouble());
        else
            view.setFit(PageView::Fit(index + 1));
        view.setFocus();
    });
    return list;
}

} // namespace

// The print tool holds `printers` and `document` by reference, so both must outlive the window.
// The toolbar's own buttons come first here, and callers append theirs after construction.
PreviewWindow::PreviewWindow(const QString& name, const QString& caption, const Printers& printers,
                             const report::Document& document, Toolbar toolbar)
    : QDialog(QApplication::activeWindow(),
              Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      view_(new PageView),
      toolbar_(newBar("tbrpreviewer", 24)) {
    setObjectName(name);
    setWindowTitle(caption);
    toolbar_->setWindowTitle(caption);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addTool("find", "search", bilingual("尋找", "Find"), "Seek string data", [this] {
        findBar_->show();
        words_->setFocus();
        words_->selectAll();
    })->setShortcut(QKeySequence::Find);
    addTool("print", "print", bilingual("列印", "Print"), "列印文件", [&printers, &document] {
        if (const auto range = askOrderedPageRange())
            printers.print(document, *range);
    })->setShortcut(QKeySequence::Print);
    addTool("quit", "logout", bilingual("結束", "Quit"), "結束", [this] { accept(); });

    auto* pages = new QWidget;
    auto* column = new QVBoxLayout(pages);
    column->setContentsMargins({});
    column->setSpacing(0);
    if (toolbar == Toolbar::Docked)
        column->addWidget(toolbar_);
    column->addWidget(findBar_ = makeFindBar());
    column->addWidget(view_, 1);
    column->addWidget(makePagingBar());
    findBar_->hide();

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    if (toolbar == Toolbar::Docked) {
        whole->addWidget(pages);
    } else {
        // Only a main window lets a bar float and be docked again, so one holds the pages here.
        auto* frame = new QMainWindow;
        frame->setWindowFlags(Qt::Widget); // which its constructor does not allow
        frame->setCentralWidget(pages);
        dock_ = named("tbrpreviewerDock", new QDockWidget(caption));
        dock_->setWidget(toolbar_);
        // Without the closable feature the user can move the toolbar but not lose it.
        dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        dock_->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        dock_->setAttribute(Qt::WA_ShowWithoutActivating); // the keys stay with the pages
        frame->addDockWidget(Qt::TopDockWidgetArea, dock_);
        whole->addWidget(frame);
    }

    // setDocument() calls `changed` at once, and showPosition() then writes to the page box,
    // labels and zoom list. So the bars must have been made and the callback set before the
    // document is handed over.
    view_->changed = [this] { showPosition(); };
    view_->setDocument(document);
    view_->setFocus();
}

QAction* PreviewWindow::addTool(const QString& name, const QString& iconName, const QString& label,
                                const QString& tooltip, const std::function<void()>& action) {
    QAction* tool = addButton(*toolbar_, name, iconName, label, [this, action] {
        action();
        // Quit hides the dialog through accept(), and a hidden window must not be activated again.
        // With a docked toolbar dock_ is null and the focus is left alone. If the action throws,
        // this part is skipped.
        if (dock_ &&
            isVisible()) { // a click on the floating toolbar, or a dialog, took the keys from the pages
            activateWindow();
            if (dock_->isFloating())
                dock_->raise();
        }
    });
    addAction(tool); // so that its key works while the toolbar floats
    tool->setToolTip(tooltip);
    toolbar_->widgetForAction(tool)->setMinimumWidth(56);
    return tool;
}

void PreviewWindow::setStatus(const QString& text) {
    status_->setText(text);
}

void PreviewWindow::run() {
    // Climbs from the active window to the outermost one, so that a preview opened from a dialog
    // still takes the main window's place and screen before it is maximised.
    QWidget* main = parentWidget();
    while (main && main->parentWidget())
        main = main->parentWidget()->window();
    setGeometry(main ? main->geometry() : screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    if (dock_) {
        winId(); // which makes the window that the window manager will stack
        ownWindowsStayAbove(*windowHandle());
        // A zero timer waits for the event loop that exec() starts, so the toolbar is placed when
        // the dialog has been shown and has a geometry to go by.
        QTimer::singleShot(0, this, [this] { floatToolbar(); });
    }
    exec();
}

void PreviewWindow::floatToolbar() {
    dock_->setFloating(true);
    // Over the foot of the pages, which leaves their heads in view, and as wide as its buttons.
    const QRect area = geometry();
    // For a window of 1920 x 1080 at the origin and a bar of 600 x 80, the corner comes to x = 959
    // - 300 = 659 and y = 1079 - 72 - 80 = 927. A bar larger than the window is cut to its size.
    const QSize size = dock_->sizeHint().boundedTo(area.size());
    dock_->setGeometry(
        QRect({area.center().x() - size.width() / 2, area.bottom() - kFloatingMargin - size.height()}, size));
}

QToolBar* PreviewWindow::makeFindBar() {
    QToolBar* bar = newBar("findBar", 20);
    words_ = named("words", new QLineEdit);
    words_->setFixedWidth(260);
    words_->setPlaceholderText(bilingual("輸入要尋找的文字", "Text to find"));
    bar->addWidget(words_);
    addButton(
        *bar, "findPrevious", "keyboard_arrow_up", bilingual("上一個", "Previous"), [this] { find(-1); },
        Qt::SHIFT | Qt::Key_F3);
    addButton(
        *bar, "findNext", "keyboard_arrow_down", bilingual("下一個", "Next"), [this] { find(1); },
        Qt::Key_F3);
    addButton(*bar, "closeFind", "close", bilingual("關閉", "Close"), [this] { closeFindBar(); });
    bar->addWidget(found_ = named("found", new QLabel));
    return bar;
}

QToolBar* PreviewWindow::makePagingBar() {
    QToolBar* bar = newBar("pagingBar", 20);
    // Makes a handler that turns by a fixed number of pages. It needs no check of its own, since
    // goToPage() clamps to the first and last page.
    const auto turn = [this](int pages) {
        return [this, pages] { view_->goToPage(view_->currentPage() + pages); };
    };
    // Braces evaluate from left to right, so the buttons land on the bar in the order written. The
    // two lists exist for showPosition(), which disables them at the first or last page.
    backward_ = {addButton(
                     *bar, "firstPage", "first_page", bilingual("第一頁", "First page"),
                     [this] { view_->goToPage(1); }, Qt::Key_Home),
                 addButton(*bar, "previousPage", "chevron_left", bilingual("上一頁", "Previous page"),
                           turn(-1), Qt::Key_PageUp)};
    bar->addWidget(page_ = named("page", new QSpinBox));
    page_->setButtonSymbols(QSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignRight);
    page_->setMinimumWidth(52);
    // Typing 12 then jumps once, when the entry is finished, and not to page 1 on the way.
    page_->setKeyboardTracking(false);
    connect(page_, &QSpinBox::valueChanged, view_, &PageView::goToPage);
    bar->addWidget(pageCount_ = named("pageCount", new QLabel));
    forward_ = {addButton(*bar, "nextPage", "chevron_right", bilingual("下一頁", "Next page"), turn(1),
                          Qt::Key_PageDown),
                addButton(
                    *bar, "lastPage", "last_page", bilingual("最後一頁", "Last page"),
                    [this] { view_->goToPage(view_->pageCount()); }, Qt::Key_End)};

    bar->addWidget(status_ = named("status", new QLabel));
    // File names may hold characters such as < or &, which rich text would take for markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setIndent(16);
    status_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    status_->setMinimumWidth(1); // a long path must not push the zoom out of sight

    addButton(
        *bar, "zoomOut", "zoom_out", bilingual("縮小", "Zoom out"), [this] { view_->stepZoom(-1); },
        QKeySequence::ZoomOut);
    bar->addWidget(zoom_ = newZoomList(*view_));
    addButton(
        *bar, "zoomIn", "zoom_in", bilingual("放大", "Zoom in"), [this] { view_->stepZoom(1); },
        QKeySequence::ZoomIn);
    return bar;
}

// Enter searches from the search field, backwards with Shift, and from elsewhere gives the focus
// back to the pages; it is not passed on to QDialog. Escape first closes an open find bar, and the
// next one reaches QDialog, which closes the window.
void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == words_)
        find(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
    else if (enter)
        view_->setFocus();
    else if (event->key() == Qt::Key_Escape && findBar_->isVisible())
        closeFindBar();
    else
        QDialog::keyPressEvent(event);
}

void PreviewWindow::find(int direction) {
    const auto [number, of] = view_->find(words_->text(), direction);
    // An empty search also comes back with a count of 0, but it should not read as "Not found".
    if (words_->text().isEmpty())
        found_->clear();
    else
        found_->setText(of == 0 ? bilingual("找不到", "Not found")
                                : bilingual("第 %1 筆,共 %2 筆", "%1 of %2").arg(number).arg(of));
}

void PreviewWindow::closeFindBar() {
    // Empty words drop the matches and with them the coloured marks. The field keeps its text, so
    // searching for it again counts as new words and starts at the page then current.
    view_->find({}, 0);
    found_->clear();
    findBar_->hide();
    view_->setFocus();
}

void PreviewWindow::showPosition() {
    const int page = view_->currentPage(), count = view_->pageCount();
    // Unblocked, setting the page box would call goToPage(), which scrolls that page to the top
    // and comes back here, so free scrolling would snap to page starts.
    const QSignalBlocker quiet(page_);
    page_->setRange(1, std::max(count, 1));
    page_->setValue(page);
    pageCount_->setText(bilingual("/ %1 頁", "of %1").arg(count));
    for (QAction* action : backward_)
        action->setEnabled(page > 1);
    for (QAction* action : forward_)
        action->setEnabled(page < count);
    zoom_->setPlaceholderText(percent(view_->zoom()));
    // A zoom that is no step, such as 1.1, is not found and gives index -1, which makes the list
    // show the placeholder, here 110%. Fit::Width is 1 and Fit::Page is 2, hence the minus one.
    zoom_->setCurrentIndex(view_->fit() == PageView::Fit::None ? zoom_->findData(view_->zoom())
                                                               : int(view_->fit()) - 1);
}

} // namespace pdvex
