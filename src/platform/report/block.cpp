/*
 * Parts a filled band where a page ends and puts the pieces onto pages. takeTop settles the cut
 * first, then how far the remainder moves up, and only then deals out the shapes, because both
 * numbers must hold for the whole block. What remains counts from 0 again, so takeTop can be
 * repeated for the next page. moveOnto uses the block up.
 */
#include "platform/report/block.h"

#include "platform/report/typesetting.h"

namespace pdvex::report {
namespace {

bool crosses(const QRectF& rect, double cut) {
    return rect.top() < cut - kTolerance && rect.bottom() > cut + kTolerance;
}

/// The lowest place within `room` that goes through no picture or barcode, and parts no text's first or last
/// line from its edge.
double cleanCut(const Page& content, double room) {
    std::vector<QRectF> solids;
    for (const PlacedText& text : content.texts) {
        const double line = lineHeight(text.look), last = text.inset + (text.lines.size() - 1) * line;
        solids.push_back({0, text.rect.top(), 1, text.inset + line});
        solids.push_back({0, text.rect.top() + last, 1, line + text.inset});
    }
    for (const PlacedPicture& picture : content.pictures)
        solids.push_back(picture.rect);
    for (const PlacedBarcode& barcode : content.barcodes)
        solids.push_back(barcode.rect);
    // From the lowest top upwards, one pass is enough: a cut raised to one top cannot enter a
    // solid already passed. With room 50, solids 45 to 55 and 40 to 46 give 45, then 40. A solid
    // that starts at 0 and exceeds the room gives 0.
    std::ranges::sort(solids, std::greater(), &QRectF::top);

    double cut = room;
    for (const QRectF& solid : solids)
        if (crosses(solid, cut))
            cut = solid.top();
    return cut;
}

int linesAbove(const PlacedText& text, double cut) {
    // The tolerance keeps a line that ends right at the cut. With top 10, inset 1, line height 5
    // and cut 22 this is 2.2, so two lines.
    const double lines = (cut + kTolerance - text.rect.top() - text.inset) / lineHeight(text.look);
    return std::clamp(int(lines), 0, int(text.lines.size()));
}

/// Leaves the first `count` lines in `top` and the others in `rest`, which begin as the same text.
void partLines(PlacedText& top, PlacedText& rest, int count) {
    qsizetype length = 0;
    top.lines.resize(count);
    // Counts the characters that the kept lines take up in the text. A line break belongs to no
    // line and is added, while a wrapped line has none: "ab" of "ab\ncd" counts 3.
    for (const QString& line : top.lines) {
        length += line.size();
        length += top.text.mid(length, 1) == "\n";
    }
    rest.lines.remove(0, count);
    rest.text.remove(0, length);
    // When only empty space lies below the cut, the upper part keeps its whole text and original
    // value.
    if (!rest.lines.isEmpty()) {
        top.text.truncate(length);
        top.value = top.text;
    }
    rest.value = rest.text;
}

} // namespace

Block Block::takeTop(double room) {
    const double cut = cleanCut(content, room);
    // The lines that the cut goes through move down whole, so less is gone than the cut's height.
    double gone = cut;
    // The inset is left out of the sum so that the remainder has one at its top again. Four lines
    // of 5 with inset 1, from 0 to 22 and cut at 12, keep two lines above; gone is 10, and the
    // remainder is 12 high.
    for (const PlacedText& text : content.texts)
        if (const int count = linesAbove(text, cut); crosses(text.rect, cut) && count < text.lines.size())
            gone = std::min(gone, text.rect.top() + count * lineHeight(text.look));

    const auto isAbove = [&](double y) { return y <= cut + kTolerance; };
    // What began above the cut starts at the new top; the rest keeps its distances.
    const auto carried = [&](double y) { return y < cut - kTolerance ? 0 : y - gone; };
    Block top{.height = cut}, rest{.height = height - gone};
    const auto part = [&](auto member, auto partContent) {
        // A copy, since the shape is changed below while content must stay as it was.
        for (auto shape : content.*member) {
            if (isAbove(shape.rect.bottom())) {
                (top.content.*member).push_back(shape);
                continue;
            }
            if (crosses(shape.rect, cut)) {
                auto& upper = (top.content.*member).emplace_back(shape);
                partContent(upper, shape);
                upper.rect.setBottom(cut);
            }
            shape.rect.setCoords(shape.rect.left(), carried(shape.rect.top()), shape.rect.right(),
                                 carried(shape.rect.bottom()));
            (rest.content.*member).push_back(shape);
        }
    };
    const auto nothingInside = [](auto&, auto&) {};
    part(&Page::texts,
         [&](PlacedText& upper, PlacedText& lower) { partLines(upper, lower, linesAbove(upper, cut)); });
    part(&Page::boxes, nothingInside);
    // cleanCut has moved the cut off pictures and barcodes, so these go whole to one side.
    part(&Page::pictures, nothingInside);
    part(&Page::barcodes, nothingInside);
    for (const auto& [line, look] : content.lines) {
        if (isAbove(std::min(line.y1(), line.y2())))
            top.content.lines.push_back(
                {{line.x1(), std::min(line.y1(), cut), line.x2(), std::min(line.y2(), cut)}, look});
        if (!isAbove(std::max(line.y1(), line.y2())))
            rest.content.lines.push_back(
                {{line.x1(), carried(line.y1()), line.x2(), carried(line.y2())}, look});
    }
    *this = std::move(rest);
    return top;
}

void Block::moveOnto(Page& page, QPointF corner, int bandNumber) && {
    const auto move = [&](auto member) {
        for (auto& shape : content.*member)
            (page.*member).emplace_back(std::move(shape)).rect.translate(corner);
    };
    // Must come before the texts are moved out.
    for (PlacedText& text : content.texts)
        text.bandNumber = bandNumber;
    move(&Page::texts);
    move(&Page::boxes);
    move(&Page::pictures);
    move(&Page::barcodes);
    for (const auto& [line, look] : content.lines)
        page.lines.push_back({line.translated(corner), look});
}

} // namespace pdvex::report
