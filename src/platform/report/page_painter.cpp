/*
 * Draws finished pages with a QPainter, on the sheets of a paged device or into an image. For
 * both, the painter is first scaled to millimetres; the page routine then scales back to dots and
 * paints in layers: boxes, pictures, texts, barcodes, lines. Its helpers work in dots and leave
 * their pen and font behind, so that the next text or frame can skip setting what is already
 * right. Saving and restoring the painter keeps these changes within one page.
 */
#include "platform/report/page_painter.h"

#include "platform/report/typesetting.h"
#include "platform/values/error.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace pdvex::report {
namespace {

/// How far the baseline lies below the middle of a Chinese character, as a share of the type size.
constexpr double kBaselineDrop = 0.38;

QRectF inDots(const QRectF& rect) {
    return {rect.topLeft() * kDotsPerMillimetre, rect.size() * kDotsPerMillimetre};
}

QPen penOf(const Look& look) {
    // A pen of width 0 would still draw a hairline in Qt, so "no line" has to be NoPen.
    if (look.lineWidth <= 0 || !look.lineColor.isValid())
        return Qt::NoPen;
    return {look.lineColor, look.lineWidth * kDotsPerMillimetre, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

/// Fills first, so that none covers a neighbour's frame. The pen is set only when it changes, which keeps
/// a PDF small.
void paintFillsAndFrames(QPainter& painter, const auto& shapes) {
    for (const auto& shape : shapes)
        if (shape.look.fill.isValid())
            painter.fillRect(inDots(shape.rect), shape.look.fill);
    // Null at first, because the painter may still hold a pen from an earlier layer. Later it
    // points into `shapes`.
    const Look* current = nullptr;
    for (const auto& shape : shapes) {
        const Look& look = shape.look;
        if (look.lineWidth <= 0)
            continue;
        if (!current || current->lineWidth != look.lineWidth || current->lineColor != look.lineColor)
            painter.setPen(penOf(look));
        current = &look;
        painter.drawRect(inDots(shape.rect));
    }
}

void paintPicture(QPainter& painter, const PlacedPicture& picture) {
    const QRectF frame = inDots(picture.rect);
    if (picture.image.isNull()) {
        painter.setPen(penOf(houseStyles()["cell"]));
        painter.drawRect(frame);
        return;
    }
    // Scaled to fit, then centred: an image of 400 by 200 in a frame of 100 by 100 dots becomes
    // 100 by 50, with 25 dots free above and below.
    QRectF target({}, QSizeF(picture.image.size()).scaled(frame.size(), Qt::KeepAspectRatio));
    target.moveCenter(frame.center());
    painter.drawImage(target, picture.image);
}

void paintLines(QPainter& painter, const PlacedText& text) {
    if (const QFont font = fontOf(text.look); font != painter.font())
        painter.setFont(font);
    if (painter.pen().color() != text.look.color)
        painter.setPen(text.look.color);
    // drawText takes the baseline, not the middle: at a size of 100 dots it lies 38 dots below the
    // middle of the line.
    const double drop = painter.font().pixelSize() * kBaselineDrop;
    for (int line = 0; line < text.lines.size(); ++line) {
        const QRectF place = inDots(lineRect(text, line));
        painter.drawText(QPointF(place.left(), place.center().y() + drop), text.lines[line]);
    }
}

void paintBarcode(QPainter& painter, const PlacedBarcode& barcode) {
    const QRectF area = inDots(barcode.rect);
    const QBitArray& modules = barcode.modules;
    // Equal neighbours are drawn as one rectangle, so that antialiasing leaves no seams inside a
    // wide bar. Modules 1 1 0 1 give the runs 0-2, 2-3 and 3-4, of which the first and last are
    // filled. Without modules the loop does not run, and nothing is divided by zero.
    for (qsizetype start = 0, end = 0; start < modules.size(); start = end) {
        while (end < modules.size() && modules[end] == modules[start])
            ++end;
        const double module = area.width() / modules.size();
        if (modules[start])
            painter.fillRect(
                QRectF(area.left() + start * module, area.top(), (end - start) * module, area.height()),
                Qt::black);
    }
}

} // namespace

void paintPage(QPainter& painter, const Page& page) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(1 / kDotsPerMillimetre, 1 / kDotsPerMillimetre);
    // drawRect would otherwise fill the frames with the caller's brush and cover the fills below
    // them.
    painter.setBrush(Qt::NoBrush);

    paintFillsAndFrames(painter, page.boxes);
    for (const PlacedPicture& picture : page.pictures)
        paintPicture(painter, picture);
    paintFillsAndFrames(painter, page.texts);
    // A frame without a valid colour leaves NoPen, whose colour is black as well. paintLines
    // compares colours only, so it would keep that pen and black text would not show.
    painter.setPen(Qt::black);
    for (const PlacedText& text : page.texts)
        paintLines(painter, text);
    for (const PlacedBarcode& barcode : page.barcodes)
        paintBarcode(painter, barcode);
    for (const PlacedLine& line : page.lines) {
        painter.setPen(penOf(line.look));
        painter.drawLine(line.line.p1() * kDotsPerMillimetre, line.line.p2() * kDotsPerMillimetre);
    }
    painter.restore();
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, std::span<const Page> pages,
                const Progress& progress) {
    // From the device's dots to millimetres, at 25.4 to the inch. The scale is added to the
    // painter's own, which is why the painter must be fresh.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    for (int done = 0; const Page& page : pages) {
        // The first sheet is there once the painter has begun; only later pages ask for a new one.
        if (done > 0 && !device.newPage())
            throw Error(QString("無法列印第 %1 頁").arg(done + 1));
        paintPage(painter, page);
        ++done;
        if (progress)
            progress(done, int(pages.size()));
    }
}

QImage pageImage(const Page& page, const QSizeF& paper, double dotsPerInch) {
    // Pixels per millimetre: at 254 dots per inch it is 10, and A4 becomes 2100 by 2970 pixels.
    const double scale = dotsPerInch / 25.4;
    QImage image((paper * scale).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(scale * 1000));
    image.setDotsPerMeterY(qRound(scale * 1000));
    // A new QImage holds undefined pixels, and paintPage leaves the paper to its caller.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, page);
    return image;
}

} // namespace pdvex::report
