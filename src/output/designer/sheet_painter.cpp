/*
 * Paints a design in layers: the ruler, the paper and bar of each strip, the items, and the
 * selection on top. Items become a report page in millimetres, which the report painter draws
 * under the transform of their band; outlines, bars and handles are drawn in pixels and keep their
 * line width at any scale. The papers are finished before the first item is painted, so an item
 * that hangs over into the next band is not covered by it.
 */
#include "output/designer/sheet_painter.h"

#include "framework/theme.h"
#include "output/designer/editing/band_edits.h"
#include "platform/report/barcode.h"
#include "platform/report/page_painter.h"
#include "platform/report/typesetting.h"

#include <QPainter>

namespace pdvex::designer {
namespace {

using Kind = Item::Kind;

constexpr QColor kUnprintable{0xf7, 0xf7, 0xf7};
constexpr QColor kBar{0xcf, 0xda, 0xe3};
constexpr QColor kOutline{0xc4, 0xcf, 0xd8};
constexpr QColor kOutside{0xc0, 0x39, 0x2b, 60};

report::PlacedText expressionIn(const Item& item, const QRectF& rect) {
    report::Look look = item.look;
    look.color = kAccent;
    // Decimals or a total point to a number, so an automatic alignment is settled as right; one
    // that was chosen stands.
    if (look.align == report::Align::Auto && (!item.decimals.isEmpty() || item.total != report::Total::None))
        look.align = report::Align::Right;
    // The prefix is picked by the numeric value of report::Total, so an enumerator added or moved
    // there must be matched here. Value 1 with the text amount reads "Σ amount".
    const QString text =
        QStringList{"", "Σ ", "# "}[int(item.total)] + (item.text.isEmpty() ? "？" : item.text);
    return report::fitText(text, text, rect, look);
}

report::Page pageOf(const Band& band) {
    report::Page page;
    for (const Item& item : band.items) {
        const QRectF& rect = item.rect;
        // Pictures and barcodes give up the foot of their rectangle to the expression: 4 mm, or
        // half the height of an item lower than 8 mm. A barcode 6 mm high keeps 3 mm of bars above
        // 3 mm of text.
        const double captionHeight = std::min(4.0, rect.height() / 2);
        const QRectF above = rect.adjusted(0, 0, 0, -captionHeight);
        switch (item.kind) {
        case Kind::Label:
            // The rectangle stays as designed, so a label that would stretch is shown wrapped
            // inside it.
            page.texts.push_back(report::fitText(
                item.text, item.text, rect, item.look,
                item.overflow == report::Overflow::Stretch ? report::Overflow::Wrap : item.overflow));
            break;
        case Kind::Field:
            page.texts.push_back(expressionIn(item, rect));
            break;
        case Kind::Line:
            page.lines.push_back({{rect.topLeft(), rect.bottomRight()}, item.look});
            break;
        case Kind::Box:
            page.boxes.push_back({rect, item.look});
            break;
        case Kind::Picture:
            page.pictures.push_back({above, icon("image", kRule).pixmap(128).toImage()});
            break;
        case Kind::Barcode:
            // The bars encode a fixed text whatever the item holds; what will be printed is told
            // by the expression below them.
            page.barcodes.push_back({above, {}, report::code39("12345")});
            break;
        }
        if (item.kind == Kind::Picture || item.kind == Kind::Barcode)
            page.texts.push_back(expressionIn(item, {above.bottomLeft(), rect.bottomRight()}));
    }
    return page;
}

/// Counts centimetres from the left margin.
void paintRuler(QPainter& painter, const Sheet& sheet, const Design& design) {
    // The strips share their left edge, so the transform of the first one gives the x positions
    // for the whole sheet.
    const QTransform toPixels = sheet.transformOf(sheet.strips().front().band);
    painter.setPen(kFaintInk);
    // Marks come every 5 mm: at 25 a short one of 3 pixels, at 30 one of 6 pixels with the number
    // 3.
    for (int length = 0; length <= design.layout.paper.bodyWidth(); length += 5) {
        const double x = toPixels.map(QPointF(length, 0)).x();
        const bool whole = length % 10 == 0;
        painter.drawLine(QLineF(x, Sheet::kRulerHeight - (whole ? 6 : 3), x, Sheet::kRulerHeight));
        if (whole)
            painter.drawText(QRectF(x - 15, 0, 30, Sheet::kRulerHeight - 6), Qt::AlignCenter,
                             QString::number(length / 10));
    }
}

void paintPaper(QPainter& painter, const Sheet& sheet, const Design& design, const Sheet::Strip& strip) {
    const report::Paper& paper = design.layout.paper;
    const QTransform toPixels = sheet.transformOf(strip.band);
    const double width = design.widthOf(strip.band), height = design[strip.band].height;
    // Grey goes over the full paper first and white over the printable part, which leaves the
    // margins grey.
    painter.fillRect(strip.body, kUnprintable);
    painter.fillRect(toPixels.mapRect(QRectF(0, 0, width, height)), Qt::white);
    painter.setPen(kOutline);
    painter.drawRect(strip.body);
    painter.setPen(QPen(kRule, 1, Qt::DashLine));
    // A detail band may print in several columns. With a width of 60 and a gap of 5 the second
    // starts at 65 and the third at 130; they are outlined, while the items appear in the first.
    for (int column = 1; strip.band.kind == BandKind::Detail && column < paper.across; ++column)
        painter.drawRect(toPixels.mapRect(QRectF(column * (width + paper.gap), 0, width, height)));

    const bool current = strip.band == design.currentBand;
    painter.fillRect(strip.bar, current ? kAccent : kBar);
    painter.setPen(current ? Qt::white : kInk);
    const QRectF text = strip.bar.adjusted(8, 0, -8, 0);
    painter.drawText(text, Qt::AlignVCenter, "▲ " + bandCaption(design, strip.band));
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight, QString("%1 mm").arg(height));
}

void paintItems(QPainter& painter, const Sheet& sheet, const Design& design, BandId band) {
    painter.setPen(QPen(kOutline, 1, Qt::DotLine));
    for (int index = 0; index < std::ssize(design[band].items); ++index)
        painter.drawRect(sheet.rectOf({band, index}));
    painter.save();
    // Combined with the transform that the painter already has, so an offset set by the caller
    // stays in force.
    painter.setTransform(sheet.transformOf(band), true);
    report::paintPage(painter, pageOf(design[band]));
    // Marks items that pass the right edge of the band by more than 0.1 mm: in a band 100 mm wide,
    // one ending at 100.05 is left alone and one at 100.2 is tinted.
    for (const Item& item : design[band].items)
        if (item.rect.right() > design.widthOf(band) + 0.1)
            painter.fillRect(item.rect, kOutside);
    // The outlines of the next band and the selection are in pixels, so the millimetre transform
    // must not outlast this band.
    painter.restore();
}

void paintSelection(QPainter& painter, const Sheet& sheet, const Design& design) {
    painter.setPen(kAccent);
    painter.setBrush(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 35));
    for (const ItemId id : design.selection)
        painter.drawRect(sheet.rectOf(id));
    // Handles follow in a pass of their own, so that the tint of one selected item does not cover
    // the handles of another.
    painter.setBrush(Qt::white);
    for (const ItemId id : design.selection)
        for (const Sheet::Handle& handle : sheet.handlesOf(id))
            painter.drawRect(handle.rect);
}

} // namespace

void paintSheet(QPainter& painter, const Sheet& sheet, const Design& design) {
    painter.save();
    QFont font = painter.font();
    // Set in pixels because the ruler and the bars keep their height of 22 pixels at any scale.
    font.setPixelSize(12);
    painter.setFont(font);
    paintRuler(painter, sheet, design);
    for (const Sheet::Strip& strip : sheet.strips())
        paintPaper(painter, sheet, design, strip);
    for (const Sheet::Strip& strip : sheet.strips())
        paintItems(painter, sheet, design, strip.band);
    paintSelection(painter, sheet, design);
    painter.restore();
}

} // namespace pdvex::designer
