#include "framework/control.h"

#include "core/language.h"
#include "framework/form.h"
#include "framework/messages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace pdvex {

Control::Control(Form& form, const QString& name) : form_(form) {
    setObjectName(name);
}

void Control::watch(QWidget* part) {
    part->setFocusPolicy(Qt::TabFocus);
    part->setAcceptDrops(false);
    part->installEventFilter(this);
}

bool Control::isOffered() const {
    for (const QWidget* w = widget(); w && w != &form_; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return widget()->isEnabled();
}

bool Control::mousePressed(QWidget*, const QMouseEvent&) {
    return !form_.moveTo(*this);
}

void Control::contextMenu(QWidget* part, QPoint at) {
    if (form_.activeControl() != this)
        return;
    QMenu menu(part);
    addEditActions(menu, form_.focusWidget());
    menu.exec(at);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu: {
        bool handled = true;
        form_.reporting([&] { handled = handle(static_cast<QWidget*>(watched), event); });
        return handled;
    }
    case QEvent::Wheel: // scrolling past a list or a spinner must not change it
        return form_.activeControl() != this && !qobject_cast<QAbstractScrollArea*>(watched->parent());
    case QEvent::FocusIn: // Qt moved the focus after all, as it does when a window is activated
        QMetaObject::invokeMethod(
            this, [this] { form_.restoreFocus(); }, Qt::QueuedConnection);
        return false;
    default:
        return false;
    }
}

bool Control::handle(QWidget* part, QEvent* event) {
    const bool isActive = form_.activeControl() == this;
    if (isActive)
        form_.unsettle();

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        return (isActive && keyPressed(key)) || form_.keyPressed(key) || !isActive;
    }
    case QEvent::MouseButtonPress:
        form_.activate();
        return mousePressed(part, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return !isActive || doubleClicked(part);
    case QEvent::ContextMenu:
        contextMenu(part, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return !isActive;
    }
}

namespace {

void addEditActions(QMenu& menu, QWidget* box, const std::array<QString, 4>& prompts) {
    const bool isText = qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box);
    for (int i = 0; const char* slot : {"cut", "copy", "paste", "selectAll"}) {
        menu.addAction(prompts[i++], [box, slot] { QMetaObject::invokeMethod(box, slot); })
            ->setEnabled(isText);
    }
}

} // namespace

void addEditActions(QMenu& menu, QWidget* box) {
    addEditActions(menu, box,
                   {bilingual("剪  下", "Cut"), bilingual("複  製", "Copy"), bilingual("貼 上", "Paste"),
                    bilingual("全 選", "Select all")});
}

void showEditPopup() {
    QMenu menu;
    addEditActions(menu, QApplication::focusWidget(),
                   {bilingual("剪  下", "Cut"), bilingual("覆  製", "Copy"), bilingual("貼 上", "Paste"),
                    bilingual("全 選", "Select All")});
    menu.exec(QCursor::pos());
}

} // namespace pdvex
