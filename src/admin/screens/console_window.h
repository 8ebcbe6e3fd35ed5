#pragma once

#include <QDialog>

#include <optional>

class QEventLoop;
class QLabel;
class QLineEdit;

namespace pdvex {

/// A text window that asks one thing at a time. Unlike a Form it needs no session.
class ConsoleWindow : public QDialog {
public:
    ConsoleWindow();

    enum class Echo { Plain, Masked };

    void display(const QString& title, const QString& text, const QString& footer);
    /// Waits for Enter on an entry that matches `pattern`. Nothing after Esc, or once the window is closed.
    std::optional<QString> ask(const QString& prompt, const QString& start = {},
                               const QString& pattern = ".*", Echo echo = Echo::Plain);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QLabel* text_;
    QLabel* prompt_;
    QLineEdit* entry_;
    QLabel* footer_;
    QEventLoop* waiting_ = nullptr;
};

} // namespace pdvex
