/*
 * Shows a report as one column of sheets and finds texts in it. Sheets stand one pitch apart, so
 * page numbers and scroll positions turn into each other by plain arithmetic. A new document,
 * zoom, fit or window size goes through arrange(), which resets the scroll bars. Moving a bar runs
 * scrollContentsBy(), which works out the current page anew, so code that wants a certain page
 * sets current_ after scrolling. Matches are held in the page's millimetres and in page order,
 * which the searches in find() and paintEvent() rely on.
 */
#include "output/preview/page_view.h"

#include "platform/report/page_painter.h"
#include "platform/report/typesetting.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace pdvex {
namespace {

constexpr int kGap = 16;
constexpr QColor kDesk{0x8a, 0x93, 0x9b};
constexpr QColor kMatch{0xff, 0xf0, 0x90};
constexpr QColor kMarkedMatch{0xff, 0xb8, 0x60};

const report::Document kNoDocument;

QRectF inkOf(const report::PlacedText& text) {
    QRectF ink;
    for (int line = 0; line < text.lines.size(); ++line)
        ink |= report::lineRect(text, line);
    return ink.adjusted(-0.5, 0, 0.5, 0);
}

} // namespace

PageView::PageView() : document_(&kNoDocument) {
    setObjectName("pages");
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // or fitting the width could flicker
    horizontalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setSingleStep(40);
}

void PageView::setDocument(const report::Document& document) {
    document_ = &document;
    // The old matches hold pages and places of the previous document, so they go before the new
    // one is laid out.
    collectMatches({});
    arrange();
    goToPage(1);
}

void PageView::goToPage(int page) {
    page = std::clamp(page, 1, std::max(pageCount(), 1));
    verticalScrollBar()->setValue((page - 1) * pitch());
    current_ = page; // the last pages may be unable to scroll to the top
    changed();
}

void PageView::setZoom(double zoom) {
    zoom_ = zoom;
    setFit(Fit::None);
}

void PageView::setFit(Fit fit) {
    fit_ = fit;
    arrange();
}

void PageView::stepZoom(int direction) {
    double next = zoom_;
    // The steps rise, so going up keeps the first one above the zoom and going down the last one
    // below it: from 1.1 that is 1.25 or 1. Past either end the zoom stays, but a fit still ends.
    for (const double step : kZoomSteps)
        if ((step - zoom_) * direction > 0.01 && (next == zoom_ || direction < 0))
            next = step;
    setZoom(next);
}

int PageView::pitch() const {
    return sheetSize().height() + kGap;
}

QRect PageView::sheetRect(int page) const {
    const int left = std::max(kGap, (viewport()->width() - sheetSize().width()) / 2);
    return {QPoint(left - horizontalScrollBar()->value(),
                   kGap + (page - 1) * pitch() - verticalScrollBar()->value()),
            sheetSize()};
}

void PageView::arrange() {
    const QSize room = viewport()->size();
    if (fit_ != Fit::None) {
        const QSizeF paper = document_->paper * logicalDpiX() / 25.4;
        const double across = (room.width() - 2 * kGap) / paper.width();
        const double down = (room.height() - 2 * kGap) / paper.height();
        // A4 at 96 dpi is 794 pixels wide at zoom 1, so a room of 1000 gives 968 / 794, about
        // 1.22. A room smaller than the gaps gives a negative value, which the clamp lifts to
        // 0.02.
        zoom_ = std::clamp(fit_ == Fit::Width ? across : std::min(across, down), 0.02, 10.0);
    }

    QScrollBar& bar = *verticalScrollBar();
    // Read before the range changes: 2000 of 10000 pixels is 0.2, which becomes 4000 when the
    // pages grow to 20000.
    const double shareAbove = double(bar.value()) / (bar.maximum() + bar.pageStep());
    // Setting the range and value below may run scrollContentsBy(), so the page is kept here and
    // put back afterwards.
    const int page = current_, height = pageCount() * pitch() + kGap;
    bar.setPageStep(std::max(room.height(), 1));
    bar.setRange(0, std::max(height - room.height(), 0));
    bar.setValue(qRound(shareAbove * height));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setRange(0, std::max(sheetSize().width() + 2 * kGap - room.width(), 0));
    current_ = page;
    if (fit_ == Fit::Page)
        goToPage(page);
    viewport()->update();
    changed();
}

PageView::Found PageView::find(const QString& words, int direction) {
    if (words != words_) {
        collectMatches(words);
        // The first match on or after the current page. With matches on pages 2, 5 and 9 and page
        // 4 current, going forward marks page 5 and going back page 2.
        marked_ = int(std::ranges::lower_bound(matches_, current_, {}, &Match::page) - matches_.begin());
        direction = std::min(direction, 0);
    }
    viewport()->update();
    const int count = int(matches_.size());
    if (count == 0)
        return {};
    // Adding count keeps the sum from going negative. The remainder wraps at both ends, also when
    // no match follows the current page and marked_ equals count.
    marked_ = (marked_ + direction + count) % count;
    reveal(matches_[marked_]);
    return {marked_ + 1, count};
}

void PageView::collectMatches(const QString& words) {
    words_ = words;
    matches_.clear();
    for (int page = 1; page <= pageCount() && !words.isEmpty(); ++page)
        for (const report::PlacedText& text : document_->pages[page - 1].texts) {
            // People type a number without its commas.
            const bool isNumber = text.value.kind() == Value::Kind::Number;
            if (text.text.contains(words, Qt::CaseInsensitive) ||
                (isNumber && QString(text.text).remove(',').contains(words)))
                matches_.push_back({page, inkOf(text)});
        }
}

void PageView::reveal(const Match& match) {
    const double scale = pixelsPerMillimetre();
    const QRect place =
        QRectF(match.rect.topLeft() * scale + sheetRect(match.page).topLeft(), match.rect.size() * scale)
            .toRect();
    if (!viewport()->rect().contains(place)) {
        const QPoint shift = place.center() - viewport()->rect().center();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + shift.y());
    }
    current_ = match.page;
    changed();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kDesk);
    // The sheet of page p ends at p * pitch(), so a division skips the pages already scrolled
    // past.
    for (int page = verticalScrollBar()->value() / pitch() + 1; page <= pageCount(); ++page) {
        const QRect sheet = sheetRect(page);
        if (sheet.top() > viewport()->height())
            break;
        painter.fillRect(sheet.translated(2, 2), kDesk.darker(130));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(pixelsPerMillimetre(), pixelsPerMillimetre());
        report::paintPage(painter, document_->pages[page - 1]);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply); // as a marker pen does
        for (const Match& match : std::ranges::equal_range(matches_, page, {}, &Match::page))
            painter.fillRect(match.rect, &match == &matches_[marked_] ? kMarkedMatch : kMatch);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    arrange();
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() != Qt::ControlModifier)
        QAbstractScrollArea::wheelEvent(event);
    else if (const int turn = event->angleDelta().y())
        stepZoom(turn > 0 ? 1 : -1);
}

void PageView::scrollContentsBy(int, int) {
    const QScrollBar& bar = *verticalScrollBar();
    // The page at a point half a page, or half a window if that is less, below the top. With a
    // pitch of 1016 and 800 pixels in sight, page 2 takes over at 616.
    const int inSight = (bar.value() + std::min(pitch(), viewport()->height()) / 2) / pitch() + 1;
    current_ = std::max(1, bar.value() == bar.maximum() ? pageCount() : std::min(inSight, pageCount()));
    viewport()->update();
    changed();
}

} // namespace pdvex
