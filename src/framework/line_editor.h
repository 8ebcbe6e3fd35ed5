#pragma once

#include "framework/editor.h"

#include <QLineEdit>

namespace pdvex {

/// The editor of texts, numbers and dates.
class LineEditor : public Editor, QObject {
public:
    LineEditor(const Entry& entry, Place place, bool upperCase);

    QWidget* widget() override { return box_; }
    void takeFocus() override;
    void setEnterable(bool enterable) override;
    bool wantsKey(int key) const override;
    bool isLive() const override { return kind() == Value::Kind::Text; }

private:
    Value::Kind kind() const { return entry_.field.kind(); }
    void display(const Value& value) override;
    Value read() const override;
    bool eventFilter(QObject*, QEvent* event) override;

    const Entry& entry_;
    Place place_;
    QLineEdit* box_ = new QLineEdit;
    bool isEmpty_ = true;
    /// Nothing was pressed since the field was entered.
    bool untouched_ = false;
};

/// Lets in as much text as a field of that width holds.
QValidator* textValidator(int width, bool upperCase, QObject* parent);

/// White where one can type, tinted where a value is only shown.
void tint(QWidget* box, bool enterable);

} // namespace pdvex
