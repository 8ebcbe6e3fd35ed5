#pragma once

#include "support/gui_fiber.h"

#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <source_location>

class QLabel;
class QTableView;

namespace pdvex::test {

/// Works real windows by keys and clicks, as a user would. Every call returns once the program waits for
/// the user again, be it in a message box or another modal window.
///
/// Controls are found by their objectName (buttons and pages also by their caption) in the window in front.
/// What a user could not do, such as clicking a disabled button or typing behind a box, throws.
class Driver {
public:
    using Where = std::source_location;

    Driver() = default;
    virtual ~Driver();

    /// Calls into the program directly; the call may open modal windows.
    void perform(std::function<void()> action);

    /// Types the text; "\t" is Tab, "\n" is Enter, and Chinese arrives as from an input method.
    void type(const QString& text, Where where = Where::current());
    void press(QKeyCombination key, Where where = Where::current());
    /// Clicks into a field and types over what it holds. The field is not left.
    void fill(const QString& control, const QString& text, Where where = Where::current());
    void click(const QString& control, Where where = Where::current());
    void doubleClick(const QString& control, Where where = Where::current());
    void rightClick(const QString& control, Where where = Where::current());
    /// Double-clicks the title bar of the window that holds the control, as the window manager draws it.
    void doubleClickTitle(const QString& control, Where where = Where::current());
    /// Picks a line of a drop-down list.
    void select(const QString& control, const QString& option, Where where = Where::current());
    /// A cell of the grid or list that is in view, by its row from 0 and its heading (blanks don't count).
    void clickCell(int row, const QString& heading, Where where = Where::current());
    void doubleClickCell(int row, const QString& heading, Where where = Where::current());
    void rightClickCell(int row, const QString& heading, Where where = Where::current());
    void fillCell(int row, const QString& heading, const QString& text, Where where = Where::current());
    /// Chooses an entry of the pop-up menu that is open.
    void choosePopup(const QString& prompt, Where where = Where::current());

    /// The text of the message box in front, as the program gave it; empty when there is none.
    QString box() const;
    /// The lines of that text as the box draws them.
    QStringList boxLines() const;
    /// The icon of the message box in front: a stop, a warning, a question or an information.
    QMessageBox::Icon boxIcon() const;
    /// Expects a message box whose first line is this text, and answers it: "OK", "Yes", "No", "Cancel"...
    void answer(const QString& text, const QString& button = "OK", Where where = Where::current());
    /// Expects a file dialog in front whose accept button says `accept`, and chooses `path` in it; an empty
    /// path cancels it.
    void answerFile(const QString& accept, const QString& path, Where where = Where::current());

    /// The modal window in front, else the active screen, else the main window.
    QWidget& front() const;
    QString title() const { return front().windowTitle(); }
    QWidget& find(const QString& control, Where where = Where::current()) const;
    /// What a field shows: its text, its chosen option, or "T" or "F".
    QString text(const QString& control, Where where = Where::current()) const;
    bool isShown(const QString& control) const;
    bool isEnabled(const QString& control) const { return isShown(control) && find(control).isEnabled(); }
    /// The name of the control that has the keyboard.
    QString focus() const;
    /// The rows of the grid or list in view, each as its cells joined by "|"; only these columns if given.
    QStringList rows(const QStringList& headings = {}) const;
    int currentRow() const;

    /// The wait window of a 'C' or 'D' message that is shown, if one is.
    QLabel* notice() const;

    /// Saves `<name>.png` of all windows in the folder that PDVEX_SCREENSHOTS names, if it is set: the one in
    /// front, the windows below it, the tool windows that float above them and the wait window.
    void screenshot(const QString& name) const;

protected:
    /// Ends whatever modal windows are still up. A message box that nobody answered fails the test.
    void closeModalWindows();
    void clickAt(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

private:
    QWidget* lookFor(const QString& control) const;
    QTableView& table() const;
    void requireNoBox(Where where) const;
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    QWidget& reach(const QString& control, Where where);

    GuiFiber fiber_;
};

} // namespace pdvex::test
