#pragma once

#include "core/session.h"
#include "core/settings.h"
#include "framework/layout.h"
#include "framework/workbench.h"
#include "platform/store/store.h"

#include <QWidget>

class QEventLoop;
class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;

namespace pdvex {

class FieldControl;

/// `pcondflag`. Fields take entry only while adding or editing.
enum class FormState { Adding = 1, Browsing = 2, Editing = 3, Deleting = 4, Undoing = 7 };

/// The base of every window of the program (`stdforms`): its state, its rights, its controls and the focus
/// among them. It has no close box, and ends only by finish().
class Form : public QWidget {
public:
    Form(const Opening& opening, const QString& name, const QString& caption);
    ~Form() override;

    Workbench& bench() const { return bench_; }
    Session& session() const { return bench_.session(); }
    Store& store() const { return session().store(); }
    const Settings& settings() const { return session().settings(); }
    const Rights& rights() const { return rights_; }

    // Building, in the constructor of a screen.

    /// `top` and `foot` are strips of buttons. The focus visits the body first.
    void setBody(const Item& body, const std::optional<Item>& top = {}, const std::optional<Item>& foot = {});
    /// Puts one more item below the body, behind those that were put there before.
    QWidget* append(const Item& item);
    /// Fields of this record's table are edited in it. The form itself holds the values of all others.
    void bindTo(Record& record) { bound_ = &record; }
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto control = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*controls_.emplace_back(std::move(control)));
    }
    void setOpensModal(bool modal) { modal_ = modal; }
    bool opensModal() const { return modal_; }
    /// `pxytype`: 1 to 4 for the workbench's anchors; anything else is the middle.
    void setPlacement(int type) { placement_ = type; }
    int placement() const { return placement_; }
    /// `pscrprg`: the name of the start program and of the adjustment window; at first "Scr_" and the name.
    void setStartProgram(const QString& name) { startProgram_ = name; }
    const QString& startProgram() const { return startProgram_; }
    /// Fills the workbench without a frame, below every other screen, as a main screen would.
    void setFillsWorkbench() { fillsWorkbench_ = true; }
    bool fillsWorkbench() const { return fillsWorkbench_; }
    /// Keeps the house colour, whatever the site's screen colour.
    void keepColour() { takesColour_ = false; }
    /// An entry of the right-click menu, after the edit actions.
    void addShortcut(const QString& prompt, std::function<void()> action);
    /// The next free name of that kind: the kind and the first number that no widget of the form has.
    /// Start programs find groups and ranges by their kind and number.
    QString nextName(const QString& kind) const;

    // Life.

    /// Colours the form, runs the site's start program and logs the entry.
    virtual void start();
    /// Starts the form as a modal window, and returns when it has finished.
    void exec();
    void finish();
    bool isFinished() const { return finished_; }
    /// Whether a record is being added or edited that only the form's own save or undo may end. Its close is
    /// not offered then, and the program does not end either.
    virtual bool holdsEntry() const { return false; }
    /// Brings the form to the front.
    void activate();
    /// Where a start program puts the window, from the top left of the window that it opens over.
    void placeAt(QPoint topLeft) { placedAt_ = topLeft; }
    /// Starts the window's list again at the first row of `view` whose key is not below `key`, as a pick
    /// list does when it opens. False where the window lists no rows of that view.
    virtual bool restartList(const QString& view, const QString& key) {
        (void)view, (void)key;
        return false;
    }

    // Values.

    /// The bound record, or else the form's own values.
    Record& record() { return bound_ ? *bound_ : own_; }
    /// The one of the two that holds the field.
    Record& recordWith(const Field& field);
    /// What an entry shows for a record. Rows that were looked up are remembered until the state is set.
    Value valueOf(const Entry& entry, const Record& record) const;
    /// Reads in one go what these records look up for the entry, so that a grid need not ask row by row.
    void lookUpAhead(const Entry& entry, const std::vector<const Record*>& records) const;
    /// Makes every control show the values and the state as they are now.
    void refresh();
    /// How the form labels that field: the caption of its field or column; empty when it shows none.
    QString labelOf(const Field& field) const;
    /// What reportingErrors() does, for what the user set off on this form: a value too wide for its field
    /// is refused in the words of the form's label of the field, never by its table and column.
    bool reporting(const std::function<void()>& action);

    FormState state() const { return state_; }
    bool isEntering() const { return state_ == FormState::Adding || state_ == FormState::Editing; }
    /// Leaves the control in use without a check, and shows the record in the new state.
    void setState(FormState state);
    /// As setState(), for a caller that shows the record itself once it has changed it.
    void enterState(FormState state);

    // Focus.

    /// Null when there is none of that name, in any case. The first key field, plain field and grid are
    /// also `fgetkey1`, `getkey1` and `xbrowse1`, and so on.
    Control* control(const QString& name) const;
    FieldControl& fieldOf(const Field& field) const;
    Control* activeControl() const { return active_; }
    /// Takes and checks what was typed in the control in use. False when it was refused.
    bool settle();
    /// False when the control in use refuses to be left, or this one cannot be entered.
    bool moveTo(Control& target);
    bool moveTo(const QString& name);
    void moveOn(bool forward = true);
    void moveToFirst();
    /// Back to the control where the user was, or to the first one when that can no longer be entered.
    void moveBackTo(Control* place);
    void turnTo(QTabWidget& pages, int page);
    /// Gives Qt's focus back to the control in use.
    void restoreFocus();

    // For controls.

    /// Something may have been typed since settle().
    void unsettle() { settled_ = false; }
    /// Enter, Tab and the up and down arrows. False for any other key.
    bool movesOn(const QKeyEvent& key);
    /// The keys that work everywhere on the form. False for any other.
    virtual bool keyPressed(const QKeyEvent& key);

protected:
    /// Presses the button of that name, if the form has one.
    bool press(const QString& button);
    /// Into the server's log while the form logs there, else into the file when it is there.
    void logAction(const QString& key, const QString& command) const;
    /// `psqlview`: the bars' rows go to the server's log.
    void setLogsToServer(bool toServer) { logsToServer_ = toServer; }

    /// Leaves the control in use without a check.
    void dropActive();
    /// Tells the controls that another record is shown.
    void rewind();

private:
    void holdValuesOf(const Entries& entries);
    /// Whether the record holds the entry's field itself, joined from its table.
    bool readsJoined(const Entry& entry, const Record& record) const;
    /// The fields that entries show of the table that the entry looks up, the entry's among them.
    Fields& shownWith(const Entry& entry) const;
    bool commitActive();

    bool focusNextPrevChild(bool) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// The form shows nothing that depends on the keyboard focus, so it is not repainted whole, as QWidget
    /// would do, when it takes the focus between fields or gives it to a message box.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void mousePressEvent(QMouseEvent*) override { activate(); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    Workbench& bench_;
    Rights rights_;
    FormState state_ = FormState::Browsing;
    Record* bound_ = nullptr;
    Record own_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* active_ = nullptr;
    bool settled_ = false;
    bool checking_ = false;
    /// By the full name of the key and the code; null when no row has it.
    mutable QHash<std::pair<QString, QString>, std::shared_ptr<const Record>> lookedUp_;
    /// The fields that entries show of each looked-up table, by the full name of its key.
    mutable QHash<QString, Fields> shownFrom_;

    QString startProgram_;
    /// F5, F6 and F7 go to the first key field, grid and plain field.
    QHash<int, QString> focusKeys_;
    std::vector<std::pair<QString, std::function<void()>>> shortcuts_;
    bool modal_ = false;
    bool logsToServer_ = false;
    bool takesColour_ = true;
    bool fillsWorkbench_ = false;
    int placement_ = 0;
    bool finished_ = false;
    QEventLoop* loop_ = nullptr;
    std::optional<QPoint> placedAt_;
    QHBoxLayout* appended_ = nullptr;
};

/// The button that closes the form without a look at the field in use: Cancel, or Leave. Esc presses it in
/// a Dialog.
Command closeButton(Form& form, const QString& caption);

} // namespace pdvex
