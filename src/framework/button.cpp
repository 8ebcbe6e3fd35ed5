#include "framework/button.h"

#include "framework/form.h"
#include "framework/messages.h"
#include "framework/theme.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace pdvex {
namespace {

/// Qt would take the focus, and click a moment later; an access key must act at once, as a click does.
template <class Base>
class Prompt : public Base {
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return Base::event(event);
        this->click();
        return true;
    }
};

QAbstractButton* makeWidget(Button::Look look) {
    if (look == Button::Look::Push) {
        auto* button = new Prompt<QPushButton>;
        button->setIconSize({18, 18});
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return button;
    }
    auto* button = new Prompt<QToolButton>;
    button->setAutoRaise(true);
    button->setToolButtonStyle(look == Button::Look::Tool ? Qt::ToolButtonTextUnderIcon
                                                          : Qt::ToolButtonTextBesideIcon);
    button->setIconSize(look == Button::Look::Tool ? QSize(24, 24) : QSize(20, 20));
    return button;
}

} // namespace

Button::Button(Form& form, Command command, Look look)
    : Control(form, command.name), command_(std::move(command)), look_(look), button_(makeWidget(look)) {
    button_->setParent(&form);
    button_->setObjectName(command_.name);
    const QString accessKey = command_.accessKey ? QString("(&%1)").arg(command_.accessKey) : QString();
    button_->setText(command_.caption.trimmed() + accessKey);
    button_->setToolTip(command_.tip);
    if (!command_.icon.isEmpty())
        button_->setIcon(icon(command_.icon));
    if (auto* tool = qobject_cast<QToolButton*>(button_); tool && button_->text().isEmpty())
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (command_.caption == u"...")
        button_->setFixedWidth(36);
    if (isDenied())
        button_->hide();

    watch(button_);
    if (look != Look::Push)
        button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QAbstractButton::clicked, this, &Button::press);
}

bool Button::isDenied() const {
    return !command_.visible || !std::ranges::all_of(command_.rights, [this](int position) {
        return form_.rights().allows(position);
    });
}

bool Button::isAllowed() const {
    return isOffered() && !isDenied() && (!command_.enabled || command_.enabled());
}

void Button::refresh() {
    // Only a change is passed on, so that a button which a start program has disabled stays so.
    const bool enabled = !isDenied() && (!command_.enabled || command_.enabled());
    if (enabled != std::exchange(wasEnabled_, enabled))
        button_->setEnabled(enabled);
}

void Button::press() {
    run(command_.action);
}

void Button::run(const std::function<void()>& action) {
    if (running_ || !isAllowed())
        return;
    const QScopedValueRollback once(running_, true);
    Control* const wasActive = form_.activeControl();
    const bool ran = form_.reporting([&] {
        if (!command_.checksEntry || form_.settle())
            action();
    });
    // A command that was refused, such as a save, may have left the control in use on its way. The entry
    // stays, and the keys go on where the user was typing.
    if (!ran && !form_.activeControl() && !form_.isFinished() && (form_.isEntering() || form_.isWindow()))
        form_.reporting([&] { form_.moveBackTo(wasActive); });
    form_.reporting([this] { form_.refresh(); });
}

bool Button::keyPressed(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) {
        const bool sideways = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
        if (sideways)
            form_.moveOn(key.key() == Qt::Key_Right);
        return sideways || form_.movesOn(key);
    }
    press();
    return true;
}

void Button::contextMenu(QWidget*, QPoint) {
    if (command_.rightClick)
        run(command_.rightClick);
}

} // namespace pdvex
