#pragma once

#include <QPlainTextEdit>

namespace pdvex {

/// Plain text in fixed-width type, with line numbers.
class CodeEdit : public QPlainTextEdit {
public:
    CodeEdit();

    /// Puts the caret on that line, counted from 1, and colours it until the text changes.
    void markLine(int line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeNumbers();
    void paintNumbers();

    QWidget* numbers_;
};

} // namespace pdvex
