#pragma once

#include <QDialog>

#include <functional>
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
    /// Why Enter is refused on what was typed, or nothing where it is taken.
    using Check = std::function<QString(const QString& typed)>;

    void display(const QString& title, const QString& text, const QString& footer);
    /// Waits for Enter on an entry that matches `pattern` and that `check` takes. Enter on one that it
    /// refuses keeps the entry as it was typed, and says why below it. Nothing after Esc, or once the window
    /// is closed.
    std::optional<QString> ask(const QString& prompt, const QString& start = {},
                               const QString& pattern = ".*", Echo echo = Echo::Plain,
                               const Check& check = {});

private:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QLabel* text_;
    QLabel* prompt_;
    QLineEdit* entry_;
    QLabel* refused_; ///< why Enter was refused, until the entry changes
    QLabel* footer_;
    Check check_;
    QEventLoop* waiting_ = nullptr;
};

} // namespace pdvex
