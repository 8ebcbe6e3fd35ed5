#pragma once

#include "framework/editor.h"

#include <QLineEdit>

class QTimer;

namespace pdvex {

/// The text box of every editor that is typed into. A key that it refuses (a letter in a number, a digit
/// past the mask, a character past the field's width) would vanish unseen: it gives a sign instead, the
/// desktop's warning sound and a short mark on the box. What it keeps is as it was.
class TypingBox : public QLineEdit {
public:
    TypingBox();

    /// The mark of a refused key, while it shows.
    static constexpr char kMarkName[] = "refusedKey";

private:
    struct Seen {
        QString text;
        int caret;
        int selected;
        qsizetype selectedLength;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const { return {text(), cursorPosition(), selectionStart(), selectedText().size()}; }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void signRefusal();

    QWidget* mark_;
    QTimer* fading_;
};

/// The editor of texts, numbers and dates.
class LineEditor : public Editor, QObject {
public:
    LineEditor(const Entry& entry, Place place, bool upperCase);

    QWidget* widget() override { return box_; }
    void takeFocus() override;
    void takeFocusAtEnd() override;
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
    QLineEdit* box_ = new TypingBox;
    bool isEmpty_ = true;
    /// Nothing was pressed since the field was entered.
    bool untouched_ = false;
    /// The box was entered in the event that is being delivered now.
    bool entering_ = false;
    /// A click that is kept from the box has not been let go yet.
    bool holding_ = false;
};

/// Lets in as much text as a field of that width holds.
QValidator* textValidator(int width, bool upperCase, QObject* parent);

/// White where one can type, tinted where a value is only shown.
void tint(QWidget* box, bool enterable);

} // namespace pdvex
