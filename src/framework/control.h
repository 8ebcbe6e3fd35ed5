#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

namespace pdvex {

class Field;
class Form;

/// One stop of a form's focus: a field, a grid, a button.
///
/// Qt cannot veto a change of focus, so it is not let to make any: a control's widgets take no focus from
/// a click, and the form calls leave() and enter() itself before the click or key gets through.
class Control : public QObject {
public:
    Control(Form& form, const QString& name);

    virtual QWidget* widget() const = 0;
    virtual bool canEnter() const = 0;
    /// Runs what belongs to entering, and takes the keyboard.
    virtual void enter() { takeFocus(); }
    virtual void takeFocus() { widget()->setFocus(); }
    /// Takes what was typed and checks it. False, or a Refusal, keeps the user here.
    virtual bool commit() { return true; }
    /// The user is elsewhere now; what was not committed is dropped.
    virtual void exit() {}
    /// Shows the values and the form's state as they are now.
    virtual void refresh() = 0;
    /// Another record is shown.
    virtual void rewind() {}
    /// How the control labels that field; empty when it shows no such field.
    virtual QString labelOf(const Field&) const { return {}; }

protected:
    /// Routes the keys and clicks of this widget through the control.
    void watch(QWidget* part);
    /// Whether the widget is on the form, if perhaps on another page.
    bool isOffered() const;

    // Each gives true when the widget must not see the event.
    virtual bool keyPressed(const QKeyEvent&) { return false; }
    virtual bool mousePressed(QWidget* part, const QMouseEvent& event);
    virtual bool doubleClicked(QWidget*) { return false; }
    virtual void contextMenu(QWidget* part, QPoint at);

    Form& form_;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handle(QWidget* part, QEvent* event);
};

/// Cut, copy, paste and select all, for a text box.
void addEditActions(class QMenu& menu, QWidget* box);
/// `tool_menu_model`: the same four at the mouse, for the box that has the keyboard, under the prompts of
/// the procedure file.
void showEditPopup();

} // namespace pdvex
