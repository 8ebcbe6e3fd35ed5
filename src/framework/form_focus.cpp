// The members of Form that move the focus.

#include "framework/field_control.h"
#include "framework/form.h"
#include "framework/line_grid.h"
#include "framework/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>

namespace pdvex {
namespace {

/// What a control is also known as, followed by its number among its like.
QString familyOf(Control* control) {
    if (auto* field = dynamic_cast<FieldControl*>(control))
        return field->entry().isKey() ? "fgetkey" : "getkey";
    return dynamic_cast<LineGrid*>(control) ? "xbrowse" : "";
}

/// Turns to the pages that the widget is on.
void reveal(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget())) {
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages->setCurrentWidget(widget);
        }
    }
}

} // namespace

Control* Form::control(const QString& name) const {
    const auto isAsked = [&](const QString& known) { return known.compare(name, Qt::CaseInsensitive) == 0; };
    for (const auto& control : controls_) {
        if (isAsked(control->objectName()))
            return control.get();
    }
    QHash<QString, int> counts;
    for (const auto& control : controls_) {
        if (const QString family = familyOf(control.get());
            isAsked(family + QString::number(++counts[family])))
            return control.get();
    }
    return nullptr;
}

FieldControl& Form::fieldOf(const Field& field) const {
    for (const auto& control : controls_) {
        if (auto* found = dynamic_cast<FieldControl*>(control.get()); found && found->entry().field.is(field))
            return *found;
    }
    throw Error(QString("%1 沒有欄位 %2").arg(objectName(), field.fullName()));
}

bool Form::commitActive() {
    const QScopedValueRollback checking(checking_, true);
    QGuiApplication::inputMethod()->commit(); // what is still being composed belongs to this field
    bool passed = false;
    reporting([&] { passed = active_->commit(); });
    return passed;
}

bool Form::settle() {
    if (checking_) // a hook of the control is moving the focus
        return true;
    if (active_ && !settled_) {
        settled_ = commitActive();
        refresh();
        return settled_;
    }
    return true;
}

void Form::dropActive() {
    // Qt must not be left to choose the next widget, as it would when this one is hidden or disabled.
    if (isAncestorOf(QApplication::focusWidget()))
        setFocus();
    if (Control* left = std::exchange(active_, nullptr))
        left->exit();
}

bool Form::moveTo(Control& target) {
    if (&target == active_)
        return true;
    if (!target.canEnter() || !settle() || !target.canEnter() || finished_)
        return false;
    if (&target == active_)
        return true;
    dropActive();
    reveal(target.widget());
    active_ = &target;
    settled_ = false;
    target.enter();
    refresh();
    return true;
}

bool Form::moveTo(const QString& name) {
    Control* target = control(name);
    return target && moveTo(*target);
}

void Form::moveOn(bool forward) {
    const Control* from = active_;
    // Leaving comes first, since it can enable or disable what follows, or move the focus itself.
    if (!settle() || (active_ && active_ != from))
        return;
    const int count = int(controls_.size());
    int at = int(std::ranges::find(controls_, from, &std::unique_ptr<Control>::get) - controls_.begin());
    if (at == count && forward)
        at = -1;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (controls_[at]->canEnter()) {
            moveTo(*controls_[at]);
            return;
        }
    }
}

void Form::moveToFirst() {
    const auto first =
        std::ranges::find_if(controls_, [](const auto& control) { return control->canEnter(); });
    if (first != controls_.end())
        moveTo(**first);
}

void Form::moveBackTo(Control* place) {
    if (!(place && place->canEnter() && moveTo(*place)))
        moveToFirst();
}

void Form::turnTo(QTabWidget& pages, int page) {
    if (!settle())
        return;
    dropActive();
    pages.setCurrentIndex(page);
    for (const auto& control : controls_) {
        if (pages.widget(page)->isAncestorOf(control->widget()) && moveTo(*control))
            break;
    }
}

void Form::restoreFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (finished_ || checking_ || QApplication::activePopupWidget() || !window()->isActiveWindow())
        return;
    if (!isWindow() && bench_.currentSubWindow() != parentWidget())
        return;
    if (!active_)
        setFocus();
    else if (active_->widget() != focus && !active_->widget()->isAncestorOf(focus))
        active_->takeFocus();
}

bool Form::movesOn(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Down:
        moveOn(true);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        moveOn(false);
        return true;
    default:
        return false;
    }
}

bool Form::keyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F3 || key.key() == Qt::Key_F4) {
        if (key.modifiers() == Qt::NoModifier && findChild<QWidget*>("cmdmenu1"))
            press(key.key() == Qt::Key_F3 ? "savebtn" : "abortbtn");
        return key.modifiers() == Qt::NoModifier;
    }
    // The access key of a command that is off must not land in the field as a letter.
    if ((key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
        !key.text().isEmpty() && key.text()[0].isPrint())
        return true;
    if (focusKeys_.contains(key.key())) {
        moveTo(focusKeys_[key.key()]);
        return true;
    }
    const bool turnsPage = key.key() == Qt::Key_PageDown || key.key() == Qt::Key_PageUp;
    if (auto* pages = findChild<QTabWidget*>();
        pages && turnsPage && key.modifiers() == Qt::ControlModifier) {
        const int step = key.key() == Qt::Key_PageDown ? 1 : pages->count() - 1;
        turnTo(*pages, (pages->currentIndex() + step) % pages->count());
        return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
    bool handled = true;
    reporting([&] { handled = keyPressed(*event) || (!active_ && movesOn(*event)); });
    event->setAccepted(handled);
}

/// Qt asks this for Tab while no control has the focus, and whenever it has hidden or disabled the widget
/// that had it. Declining lets a Tab arrive as a key; the focus stays on the form.
bool Form::focusNextPrevChild(bool) {
    if (hasFocus())
        return false;
    setFocus();
    QMetaObject::invokeMethod(
        this, [this] { restoreFocus(); }, Qt::QueuedConnection);
    return true;
}

} // namespace pdvex
