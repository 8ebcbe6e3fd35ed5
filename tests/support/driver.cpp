/*
 * Turns test steps into synthetic key, mouse and input method events for the window in front.
 * Steps on a control first check that no message box is up, look the control up by name or
 * caption, and end in sendKey, clickAt or perform, which run the event on the fiber. As an event
 * may open or close windows, the window in front is worked out anew from Qt's state for each
 * lookup. Queries such as text and rows read the widgets directly, without the fiber.
 */
#include "support/driver.h"

#include "platform/values/error.h"
#include "support/printers.h"

#include <QTest>
#include <QtWidgets>

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

// Where::current() is a default argument, so it names the test's line only if methods hand their
// own `where` on. The text goes in last, so a "%1" inside it stays as it is.
[[noreturn]] void cannot(const QString& what, Driver::Where where) {
    throw Error(QString("%1:%2: %3").arg(where.file_name()).arg(where.line()).arg(what));
}

/// A caption as tests write it: without blanks and without its access key.
QString bare(QString caption) {
    // "(&S)" goes as a whole, a lone "&" by itself: "E&xit all" becomes "Exitall". \s covers ASCII
    // blanks here, so the ideographic space is listed separately. Case is kept.
    static const QRegularExpression decoration(R"(\(&.\)|[&\s\x{3000}])");
    return caption.remove(decoration);
}

// Null also when the modal window in front is some other dialog.
QMessageBox* boxInFront() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QWidget* topWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // Reached when no window is active, as can happen just after one has closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup)
            return window;
    }
    return nullptr;
}

/// The tab bar and the page's number, when the widget is on a page that is not in view.
std::pair<QTabBar*, int> hiddenPageOf(QWidget* widget) {
    for (; widget->parentWidget(); widget = widget->parentWidget()) {
        // QTabWidget keeps its pages in a stacked widget, so a page's grandparent is the tab
        // widget. indexOf tells a page from other grandchildren, such as those under the tab bar.
        // With nested tabs the innermost hidden page is returned.
        auto* pages = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget());
        if (pages && pages->indexOf(widget) >= 0 && pages->currentWidget() != widget)
            return {pages->tabBar(), pages->indexOf(widget)};
    }
    return {nullptr, -1};
}

int columnOf(const QTableView& table, const QString& heading) {
    // Counts in the model's numbering, hidden columns included; of equal headings the first wins.
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        if (bare(table.model()->headerData(column, Qt::Horizontal).toString()) == bare(heading))
            return column;
    }
    throw Error("no column " + heading);
}

/// Check boxes and radio buttons take clicks only on their mark and caption.
QPoint hotSpot(const QWidget& widget) {
    const bool isMark = qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
    // In a check box 200 wide and 20 high with a short caption, the centre (100, 10) would miss,
    // while (8, 10) hits the mark.
    return isMark ? QPoint(8, widget.height() / 2) : widget.rect().center();
}

} // namespace

Driver::~Driver() {
    // The body runs before fiber_ is destroyed, so the fiber can still carry the closing calls.
    closeModalWindows();
}

void Driver::closeModalWindows() {
    // After a failure or during an exception a leftover box is a mere consequence, and reporting
    // it would hide the cause.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) {
        EXPECT_EQ(box(), "") << "this box was never answered";
    }
    // Closing one window can bring up another, so the search starts over each round, pop-ups
    // before modal windows. The limit of 20 ends the loop should new ones keep coming.
    for (int tries = 0; tries < 20; ++tries) {
        QWidget* window = QApplication::activePopupWidget();
        window = window ? window : QApplication::activeModalWidget();
        if (!window)
            return;
        fiber_.perform([window] {
            // done(0) ends the dialog's exec() as rejected without passing through reject(), which
            // a dialog may override to stay open.
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(0);
            else
                window->hide();
        });
    }
}

// Runs the action on the fiber, then sees that the top window is active, since sendKey sends to
// the focus window. An open pop-up is left alone, as it takes the keys while it is up.
void Driver::perform(std::function<void()> action) {
    fiber_.perform(std::move(action));
    // Without a window manager, nobody else gives the keyboard back when a window has closed.
    if (QWidget* top = topWindow(); top && !top->isActiveWindow() && !QApplication::activePopupWidget()) {
        fiber_.perform([top] { top->activateWindow(); });
        // A window manager, where there is one, gives it the keyboard in its own time.
        const QPointer<QWidget> window = top;
        // Waits up to 40 times 25 ms, one second in total, then goes on regardless. The QPointer
        // ends the wait if the window is destroyed meanwhile.
        for (int tries = 0; QGuiApplication::platformName() != "offscreen" && tries < 40 && window &&
                            !window->isActiveWindow();
             ++tries) {
            QThread::msleep(25);
            // The empty action gives the program a turn in which the activation can arrive.
            fiber_.perform([] {});
        }
    }
}

// Other modal dialogs pass, because they are the front window that the test works in.
void Driver::requireNoBox(Where where) const {
    if (boxInFront())
        cannot("a message box is in the way: " + box(), where);
}

void Driver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Press and release are separate actions, and each asks for the focus window itself: when the
    // press opens a dialog, the release goes to whichever window has the keyboard by then. Without
    // a focus window the key is dropped.
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
        perform([=] {
            if (QWindow* window = QGuiApplication::focusWindow())
                QTest::simulateEvent(window, action == QTest::Press, key, modifiers, text, false);
        });
    }
}

void Driver::type(const QString& text, Where where) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Checked for each character or phrase, since a Tab or Enter earlier in the text may have
        // raised a box.
        requireNoBox(where);
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            // Qt's codes for ASCII letters are those of the capitals: "a" is sent as Key_A with
            // the text "a", "A" as Key_A with Shift. Enter carries "\r", as from a real keyboard.
            const int key = c == u'\n'   ? Qt::Key_Return
                            : c == u'\t' ? Qt::Key_Tab
                                         : Qt::Key(c.toUpper().unicode());
            sendKey(key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                    c == u'\n' ? QString("\r") : QString(c));
            continue;
        }
        QString phrase(c);
        // A run of non-ASCII characters is committed at once: "A中文1" arrives as a key, the phrase
        // "中文" and a key. The index stops on the last character of the run.
        while (i + 1 < text.size() && text[i + 1].unicode() >= 0x80)
            phrase += text[++i];
        perform([phrase] {
            QWidget* focus = QApplication::focusWidget();
            // A widget that takes no input method gets nothing, and no error is raised.
            if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled))
                return;
            // The field first sees unfinished composition, then the commit, whose empty preedit
            // text replaces it, so that just the phrase stays.
            QInputMethodEvent composing("ㄓㄨㄥ", {});
            QApplication::sendEvent(focus, &composing);
            QInputMethodEvent committing;
            committing.setCommitString(phrase);
            QApplication::sendEvent(focus, &committing);
        });
    }
}

void Driver::press(QKeyCombination key, Where where) {
    requireNoBox(where);
    // Like the desktop, an Alt with a letter or digit also carries that character.
    const bool isCharacter = (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) ||
                             (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z);
    // Alt+S carries "s", but Ctrl+Alt+S, Ctrl+S and a plain S carry no text. Plain characters are
    // therefore entered with type.
    const bool withAlt =
        (key.keyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    sendKey(key.key(), key.keyboardModifiers(),
            key.key() == Qt::Key_Space ? QString(" ")
            : isCharacter && withAlt   ? QString(QChar(key.key()).toLower())
                                       : QString());
}

// Maps the point into the top-level window before the press, so the release lands on the same spot
// even if the press moves the widget. If the press destroys the window, the release is skipped.
void Driver::clickAt(QWidget& widget, QPoint at, Qt::MouseButton button) {
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint point = widget.mapTo(widget.window(), at);
    for (const QTest::MouseAction action : {QTest::MousePress, QTest::MouseRelease}) {
        perform([=] {
            if (window)
                QTest::mouseEvent(action, window, button, {}, point);
        });
    }
}

QWidget& Driver::reach(const QString& control, Where where) {
    requireNoBox(where);
    QWidget& widget = find(control, where);
    if (const auto [tabs, page] = hiddenPageOf(&widget); tabs) {
        clickAt(*tabs, tabs->tabRect(page).center());
        // Changing the page can run the program's checks, which may open a box.
        requireNoBox(where);
    }
    if (!widget.isVisible() || !widget.isEnabled())
        cannot(control + " is hidden or disabled", where);
    return widget;
}

void Driver::click(const QString& control, Where where) {
    requireNoBox(where);
    // Tabs are searched first, so a page's caption wins over a button with the same one.
    for (QTabBar* tabs : front().findChildren<QTabBar*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (bare(tabs->tabText(page)) == bare(control))
                return clickAt(*tabs, tabs->tabRect(page).center());
        }
    }
    QWidget& widget = reach(control, where);
    clickAt(widget, hotSpot(widget));
}

void Driver::doubleClick(const QString& control, Where where) {
    QWidget& widget = reach(control, where);
    clickAt(widget, hotSpot(widget));
    QTest::lastMouseTimestamp -=
        QTest::mouseDoubleClickInterval; // QTest spaces its clicks to keep them single
    clickAt(widget, hotSpot(widget));
}

void Driver::rightClick(const QString& control, Where where) {
    QWidget& widget = reach(control, where);
    clickAt(widget, hotSpot(widget), Qt::RightButton);
}

// The control serves to name the window, yet it must itself be visible and enabled. The title bar
// lies outside what Qt draws, so the event is sent straight to the window.
void Driver::doubleClickTitle(const QString& control, Where where) {
    QWidget* window = reach(control, where).window();
    perform([window] {
        const QPointF title(window->width() / 2.0, -10); // above the window's own area
        QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, title, window->mapToGlobal(title),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &click);
    });
}

void Driver::fill(const QString& control, const QString& text, Where where) {
    click(control, where);
    // The click may have made the program check the field that was left, and that can raise a box.
    requireNoBox(where);
    // Without this check the text would go into whichever field still has the keyboard. A control
    // that passes the focus on to a child is refused too.
    if (QWidget* focused = QApplication::focusWidget(); focused != &find(control, where))
        cannot(control + " takes no entry; the keyboard is in " + focus(), where);
    // Clearing by keys lets the field see the same edits as from a user; an empty text just
    // empties it.
    press(Qt::CTRL | Qt::Key_A, where);
    press(Qt::Key_Delete, where);
    type(text, where);
}

void Driver::select(const QString& control, const QString& option, Where where) {
    auto* list = qobject_cast<QComboBox*>(&reach(control, where));
    // Unlike captions, options are compared exactly, blanks and case included.
    const int line = list ? list->findText(option) : -1;
    if (line < 0)
        cannot(control + " does not offer " + option, where);
    // One that takes typing opens its list from its arrow.
    const QPoint arrow(list->width() - list->height() / 2, list->height() / 2);
    clickAt(*list, list->isEditable() ? arrow : list->rect().center());
    if (!list->view()->isVisible())
        cannot(control + " takes no entry", where);
    // Looked up again, because opening the list may have filled it anew.
    const int target = list->findText(option);
    perform([=] {
        // Return in the open list makes the combo box report a user's choice; setting its index
        // directly would not emit activated().
        list->view()->setCurrentIndex(list->model()->index(target, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
    });
}

void Driver::clickCell(int row, const QString& heading, Where where) {
    requireNoBox(where);
    QTableView& view = table();
    const QModelIndex cell = view.model()->index(row, columnOf(view, heading));
    if (!cell.isValid())
        cannot(QString("there is no row %1").arg(row), where);
    // visualRect is relative to the viewport and lies outside it for a cell that is scrolled away,
    // so the scrolling has to come first.
    view.scrollTo(cell);
    clickAt(*view.viewport(), view.visualRect(cell).center());
}

void Driver::doubleClickCell(int row, const QString& heading, Where where) {
    clickCell(row, heading, where);
    requireNoBox(where);
    // The first click may have scrolled the grid or changed its rows, so the view and the cell's
    // place are worked out again.
    QTableView& view = table();
    // As in doubleClick, takes back the gap that QTest leaves after a release.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    clickAt(*view.viewport(), view.visualRect(view.model()->index(row, columnOf(view, heading))).center());
}

void Driver::rightClickCell(int row, const QString& heading, Where where) {
    clickCell(row, heading, where);
    QTableView& view = table();
    // The left click made the cell current. If the program kept another cell current, the menu is
    // asked for there.
    clickAt(*view.viewport(), view.visualRect(view.currentIndex()).center(), Qt::RightButton);
}

// The keys go to whatever has the keyboard after one click, so the grid must open its editor on
// that click.
void Driver::fillCell(int row, const QString& heading, const QString& text, Where where) {
    clickCell(row, heading, where);
    press(Qt::CTRL | Qt::Key_A, where);
    press(Qt::Key_Delete, where);
    type(text, where);
}

void Driver::choosePopup(const QString& prompt, Where where) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without an open menu the list is empty and the call ends in the error below; a disabled
    // entry counts as not offered.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (bare(action->text()) == bare(prompt) && action->isEnabled()) {
            return perform([=] {
                menu->setActiveAction(action);
                // Making an entry with a submenu active opens the submenu, from which a further
                // call can choose.
                if (!action->menu())
                    QTest::keyClick(menu, Qt::Key_Return);
            });
        }
    }
    cannot("no menu offers " + prompt, where);
}

QString Driver::box() const {
    // The box starts some lines with a line separator of its own, which keeps a path whole.
    return boxInFront() ? boxInFront()->text().remove(QChar::LineSeparator) : QString();
}

QStringList Driver::boxLines() const {
    auto* label = boxInFront() ? boxInFront()->findChild<QLabel*>("qt_msgbox_label") : nullptr;
    // The label has such a document if it shows rich text; for plain text this throws.
    auto* document = label ? label->findChild<QTextDocument*>() : nullptr;
    if (!document)
        throw Error("no message box in front that draws its text as a document");
    label->grab(); // which lays the text out as it is drawn
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block is a paragraph and may wrap: one drawn on two lines gives two entries.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        }
    }
    return lines;
}

QMessageBox::Icon Driver::boxIcon() const {
    return boxInFront() ? boxInFront()->icon() : QMessageBox::NoIcon;
}

void Driver::answer(const QString& text, const QString& button, Where where) {
    // Compares the first line alone: a box saying "A\nB" is answered by "A".
    if (!boxInFront() || box().section('\n', 0, 0) != text)
        cannot(QString("expected the box \"%1\", but found \"%2\"").arg(text, box()), where);
    const auto* label = boxInFront()->findChild<QLabel*>("qt_msgbox_label");
    // A label that does not wrap loses whatever exceeds its width, so being narrower than its size
    // hint means cut text.
    if (label && !label->wordWrap() && label->width() < label->sizeHint().width())
        cannot("the box cuts its text \"" + box() + '"', where);
    // The button is found by its enum name, whatever caption it shows; only "OK" is spelled
    // differently there. An unknown name gives -1, for which no button is found.
    const QByteArray key = button == u"OK" ? "Ok" : button.toLatin1();
    const int which = QMetaEnum::fromType<QMessageBox::StandardButtons>().keyToValue(key);
    QAbstractButton* pressed = boxInFront()->button(QMessageBox::StandardButton(which));
    if (!pressed)
        cannot("the box has no button " + button, where);
    clickAt(*pressed, pressed->rect().center());
}

void Driver::answerFile(const QString& accept, const QString& path, Where where) {
    auto* dialog = qobject_cast<QFileDialog*>(&front());
    if (!dialog)
        cannot("expected a file dialog, but found \"" + front().windowTitle() + '"', where);
    if (dialog->labelText(QFileDialog::Accept) != accept)
        cannot("the file dialog accepts with \"" + dialog->labelText(QFileDialog::Accept) + '"', where);
    if (path.isEmpty())
        return perform([=] { dialog->reject(); });
    // The object name that Qt's own file dialog gives its entry box.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name)
        cannot("the file dialog has no box for the name", where);
    perform([=] {
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

QWidget& Driver::front() const {
    QWidget* window = topWindow();
    if (!window)
        throw Error("no window is open");
    const auto* main = qobject_cast<QMainWindow*>(window);
    const auto* screens = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
    // Screens inside the main window are no top-level windows, so the current one is taken from
    // the MDI area. Its inner widget is returned, and title() thus reads the screen's own title.
    return screens && screens->currentSubWindow() ? *screens->currentSubWindow()->widget() : *window;
}

QWidget* Driver::lookFor(const QString& control) const {
    // A form's field comes before a grid's cell of the same name, and what is in view before what is not.
    const auto rank = [](QWidget* widget) {
        // A cell's widget sits in the grid's viewport, which makes the grid its grandparent. The
        // lowest rank wins: a visible cell (1) beats a hidden field (2), and a hidden cell (3)
        // beats a visible label (4).
        const bool isCell = qobject_cast<QTableView*>(widget->parentWidget()->parentWidget());
        return (qobject_cast<QLabel*>(widget) ? 4 : 0) + (widget->isVisible() ? 0 : 2) + isCell;
    };
    QWidget* best = nullptr;
    for (QWidget* widget : front().findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool matches = widget->objectName().compare(control, Qt::CaseInsensitive) == 0 ||
                             (button && bare(button->text()) == bare(control)) ||
                             (label && bare(label->text()) == bare(control));
        // The strict comparison keeps the first of equals. Object names match in any case,
        // captions only in their own.
        if (matches && (!best || rank(widget) < rank(best)))
            best = widget;
    }
    return best;
}

QWidget& Driver::find(const QString& control, Where where) const {
    QWidget* widget = lookFor(control);
    if (!widget)
        cannot(QString("no control %1 in \"%2\" %3").arg(control, title(), box()), where);
    return *widget;
}

bool Driver::isShown(const QString& control) const {
    QWidget* widget = lookFor(control);
    if (!widget)
        return false;
    const auto [tabs, page] = hiddenPageOf(widget);
    // A control that just its unselected page keeps out of view counts as shown, since reach could
    // bring it up. One hidden on the page itself does not.
    return tabs ? widget->isVisibleTo(static_cast<QTabWidget*>(tabs->parent())->widget(page))
                : widget->isVisible();
}

QString Driver::text(const QString& control, Where where) const {
    QWidget& widget = find(control, where);
    if (const auto* list = qobject_cast<QComboBox*>(&widget))
        return list->currentText();
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(&widget))
        return memo->toPlainText();
    // Must come before the "text" property, which for a check box is its caption.
    if (const auto* tick = qobject_cast<QCheckBox*>(&widget))
        return tick->isChecked() ? "T" : "F";
    // For a group of radio buttons the answer is the caption of the chosen one.
    for (const QRadioButton* option : widget.findChildren<QRadioButton*>()) {
        if (option->isChecked())
            return option->text();
    }
    const auto* line = qobject_cast<QLineEdit*>(&widget);
    if (line && !line->inputMask().isEmpty() && !line->text().contains(QRegularExpression(R"(\d)")))
        return {}; // an empty date shows its separators
    return widget.property("text").toString();
}

QString Driver::focus() const {
    const QWidget* widget = QApplication::focusWidget();
    // A radio button answers with its parent's name, the same one under which text reads the
    // chosen option.
    if (qobject_cast<const QRadioButton*>(widget))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

QTableView& Driver::table() const {
    for (QTableView* view : front().findChildren<QTableView*>()) {
        if (view->isVisible())
            return *view;
    }
    throw Error(QString("no grid in \"%1\" %2").arg(title(), box()));
}

// Given headings set the order of the columns and may name hidden ones. Without them the visible
// columns come in the model's order. An empty cell still takes its place, as in "1||x".
QStringList Driver::rows(const QStringList& headings) const {
    const QTableView& view = table();
    QList<int> columns;
    for (const QString& heading : headings)
        columns << columnOf(view, heading);
    for (int column = 0; headings.isEmpty() && column < view.model()->columnCount(); ++column) {
        if (!view.isColumnHidden(column))
            columns << column;
    }
    QStringList all;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QStringList cells;
        for (const int column : columns)
            cells << view.model()->index(row, column).data().toString();
        all << cells.join('|');
    }
    return all;
}

// The row is -1 while no cell is current.
int Driver::currentRow() const {
    return table().currentIndex().row();
}

QLabel* Driver::notice() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"notice" && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

void Driver::screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QWidgetList windows{topWindow()};
    // Goes up through the owners, so the list runs from the bottom window to the one in front,
    // which is the order of painting.
    while (windows.first()->parentWidget())
        windows.prepend(windows.first()->parentWidget()->window());
    for (QWidget* floating : QApplication::topLevelWidgets()) {
        const QWidget* owner = floating->parentWidget();
        if (floating->windowType() == Qt::Tool && floating->isVisible() && owner &&
            windows.contains(owner->window()))
            windows.insert(windows.indexOf(owner->window()) + 1, floating);
    }
    // Places are relative to the bottom window, whose size is also the picture's; what reaches
    // beyond it is cut off.
    const QPoint origin = windows.first()->geometry().topLeft();
    QPixmap picture = windows.takeFirst()->grab();
    QPainter painter(&picture);
    for (QWidget* window : windows) { // with a frame, which no window manager is here to draw
        // The frame adds 1 pixel at the sides and bottom and 26 on top for the title. A window of
        // 200 by 80 at (100, 100) from the origin gets a frame of 202 by 107 at (99, 74), and its
        // content lands at (100, 100) again.
        const QRect frame = window->geometry().translated(-origin).adjusted(-1, -26, 1, 1);
        painter.fillRect(frame, Qt::darkGray);
        painter.setPen(Qt::white);
        painter.drawText(frame.topLeft() + QPoint(8, 18), window->windowTitle());
        painter.drawPixmap(frame.topLeft() + QPoint(1, 26), window->grab());
    }
    if (QLabel* shown = notice()) // which has no frame
        painter.drawPixmap(shown->geometry().topLeft() - origin, shown->grab());
    // The painter has to release the pixmap before it is saved.
    painter.end();
    QDir().mkpath(folder);
    picture.save(QDir(folder).filePath(name + ".png"));
}

} // namespace pdvex::test
