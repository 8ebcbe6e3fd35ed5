#include "framework/field_control.h"

#include "framework/entry_rules.h"
#include "framework/form.h"
#include "framework/messages.h"

#include <QKeyEvent>
#include <QLabel>

namespace pdvex {

FieldControl::FieldControl(Form& form, Entry entry)
    : Control(form, entry.name),
      entry_(std::move(entry)),
      editor_(editorFor(form, entry_, Editor::Place::Form)) {
    QWidget* box = editor_->widget();
    box->setParent(&form);
    for (QWidget* part : editor_->parts())
        watch(part);

    const bool isRadio = entry_.look == Entry::Look::Radio || entry_.look == Entry::Look::RadioColumn;
    if (!isRadio && entry_.field.type() != Field::Type::Memo && !entry_.isTick())
        box->setFixedWidth(naturalWidth(entry_, Editor::Place::Form, form.fontMetrics()));

    if (!entry_.caption.isEmpty() && !entry_.isTick()) {
        label_ = new QLabel(entry_.caption, &form);
        label_->setTextFormat(Qt::PlainText);
        if (entry_.labelRightClick) {
            watch(label_);
            label_->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (!entry_.isVisible) {
        box->hide();
        if (label_)
            label_->hide();
    }

    editor_->onEdited = [this] {
        if (editor_->isLive()) {
            form_.reporting([this] {
                takeTyped(*editor_, entry_, record());
                form_.refresh();
            });
        }
    };
}

Record& FieldControl::record() const {
    return form_.recordWith(entry_.lookedUp ? entry_.lookedUp->code : entry_.field);
}

Value FieldControl::value() const {
    return form_.valueOf(entry_, entry_.compute ? form_.record() : record());
}

bool FieldControl::canEnter() const {
    return entry_.isBound() && isOffered() && acceptsEntry(form_, entry_, record());
}

void FieldControl::enter() {
    enterEntry(form_, entry_, record());
    refresh();
    takeFocus();
}

bool FieldControl::commit() {
    takeTyped(*editor_, entry_, record());
    return leaveEntry(form_, entry_, record());
}

void FieldControl::refresh() {
    editor_->show(value());
    editor_->setEnterable(entry_.isBound() && acceptsEntry(form_, entry_, record()));
}

bool FieldControl::keyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F2 && entry_.isKey())
        return doubleClicked(widget());
    if (key.key() == Qt::Key_Down &&
        key.modifiers() == Qt::ControlModifier) // the double-click of the keyboard
        return doubleClicked(widget());
    return !editor_->wantsKey(key.key()) && form_.movesOn(key);
}

bool FieldControl::mousePressed(QWidget* part, const QMouseEvent& event) {
    return part != label_ && Control::mousePressed(part, event);
}

bool FieldControl::doubleClicked(QWidget* part) {
    if (part == label_ || !offerChoices(form_, entry_, label_ ? label_->text() : QString(), record()))
        return false;
    form_.refresh();
    takeFocus();
    return true;
}

void FieldControl::contextMenu(QWidget* part, QPoint at) {
    const Entry::Hook& hook = part == label_ ? entry_.labelRightClick : entry_.rightClick;
    if (!hook) {
        Control::contextMenu(part, at);
    } else if (canEnter() && form_.settle()) {
        hook(record());
        form_.refresh();
    }
}

} // namespace pdvex
