#pragma once

#include "framework/control.h"
#include "framework/editor.h"

class QLabel;

namespace pdvex {

/// A labelled field of a form.
class FieldControl : public Control {
public:
    FieldControl(Form& form, Entry entry);

    /// More hooks can be added to it until the form starts.
    Entry& entry() { return entry_; }
    /// Null without a caption, and for a check box, which carries its own.
    QLabel* label() const { return label_; }
    Value value() const;

    QWidget* widget() const override { return editor_->widget(); }
    bool canEnter() const override;
    void enter() override;
    void takeFocus() override { editor_->takeFocus(); }
    bool commit() override;
    void exit() override { editor_->reset(value()); }
    void refresh() override;
    QString labelOf(const Field& field) const override {
        return entry_.field.is(field) ? entry_.label() : QString();
    }

private:
    Record& record() const;

    bool keyPressed(const QKeyEvent& key) override;
    bool mousePressed(QWidget* part, const QMouseEvent& event) override;
    bool doubleClicked(QWidget* part) override;
    void contextMenu(QWidget* part, QPoint at) override;

    Entry entry_;
    std::unique_ptr<Editor> editor_;
    QLabel* label_ = nullptr;
};

} // namespace pdvex
