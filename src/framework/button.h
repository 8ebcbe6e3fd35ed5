#pragma once

#include "framework/control.h"

#include <QAbstractButton>

#include <functional>

namespace pdvex {

/// The description of a button.
struct Command {
    QString name;
    QString caption;
    /// Pressed with Alt.
    char accessKey = 0;
    QString icon;
    QString tip;
    std::function<void()> action;
    std::function<bool()> enabled;
    /// Positions of the form's rights string. A button that one of them denies is hidden.
    std::vector<int> rights;
    bool visible = true;
    /// Whether the field in use must pass its check first. Not for Undo and Cancel.
    bool checksEntry = true;
    std::function<void()> rightClick;
    /// Whether Enter and Tab stop at a button in the body. Not for one that is seldom wanted.
    bool takesFocus = true;
};

class Button : public Control {
public:
    enum class Look {
        Push,    ///< in the body of a form, and a stop of the focus
        Tool,    ///< on a bar, the icon above the caption
        Compact, ///< on a bar, the icon beside the caption
    };

    Button(Form& form, Command command, Look look);

    /// Does what a click does, if a click is allowed now.
    void press();

    QAbstractButton* widget() const override { return button_; }
    bool canEnter() const override { return look_ == Look::Push && command_.takesFocus && isAllowed(); }
    void refresh() override;

private:
    bool isDenied() const;
    bool isAllowed() const;
    void run(const std::function<void()>& action);

    bool keyPressed(const QKeyEvent& key) override;
    bool mousePressed(QWidget*, const QMouseEvent&) override { return false; }
    bool doubleClicked(QWidget*) override { return false; }
    void contextMenu(QWidget*, QPoint) override;

    Command command_;
    Look look_;
    QAbstractButton* button_;
    bool running_ = false;
    bool wasEnabled_ = true;
};

} // namespace pdvex
