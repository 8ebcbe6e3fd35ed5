/*
 * Draws a strip of line numbers in the left margin of a plain text editor, and colours a line on
 * request. The strip is a bare child widget whose paint events pass through the editor's event
 * filter, since only the editor knows where its blocks lie. A changed block count or a resize lays
 * the strip out again; scrolling and repainting of the text repaint it.
 */
#include "output/designer/code_edit.h"

#include "framework/theme.h"

#include <QPainter>
#include <QTextBlock>

namespace pdvex {
namespace {

constexpr int kPadding = 8;
constexpr QColor kFaultyLine{0xfb, 0xdd, 0xd9};

} // namespace

CodeEdit::CodeEdit() : numbers_(new QWidget(this)) {
    QFont fixed({"Noto Sans Mono CJK TC", "MingLiU"});
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(16);
    setFont(fixed);
    setLineWrapMode(NoWrap);
    setTabStopDistance(4 * fontMetrics().horizontalAdvance(' '));

    numbers_->installEventFilter(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEdit::placeNumbers);
    connect(this, &QPlainTextEdit::updateRequest, numbers_, qOverload<>(&QWidget::update));
    // Any change to the text drops the colour, because the marked line may no longer be the faulty
    // one.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { setExtraSelections({}); });
}

// Out-of-range numbers go to the nearest line: 0 marks the first, and 50 in a text of 10 lines
// marks the tenth.
void CodeEdit::markLine(int line) {
    QTextEdit::ExtraSelection mark{
        QTextCursor(document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1)), {}};
    mark.format.setBackground(kFaultyLine);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    setTextCursor(mark.cursor);
    setExtraSelections({mark});
}

void CodeEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeNumbers();
}

bool CodeEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numbers_ && event->type() == QEvent::Paint)
        paintNumbers();
    return QPlainTextEdit::eventFilter(watched, event);
}

void CodeEdit::placeNumbers() {
    const int width =
        fontMetrics().horizontalAdvance(QString::number(std::max(100, blockCount()))) + 2 * kPadding;
    setViewportMargins(width, 0, 0, 0);
    numbers_->setGeometry(contentsRect().left(), contentsRect().top(), width, viewport()->height());
}

void CodeEdit::paintNumbers() {
    QPainter painter(numbers_);
    painter.fillRect(numbers_->rect(), kShownBase);
    painter.setPen(kFaintInk);
    painter.setFont(font());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
        // Blocks run downwards, so nothing after this one can be in sight.
        if (line.top() > numbers_->height())
            break;
        painter.drawText(QRectF(0, line.top(), numbers_->width() - kPadding, line.height()), Qt::AlignRight,
                         QString::number(block.blockNumber() + 1));
    }
}

} // namespace pdvex
