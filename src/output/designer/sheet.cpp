/*
 * Stacks the bands in use below the ruler, each body followed by its bar, and answers questions of
 * place by mapping item rectangles through the transform of their band. The strips are laid out
 * once, in the constructor, while items and margins are read from the design at each call. A sheet
 * must therefore be built anew when a band height, the paper width or the set of bands in use
 * changes.
 */
#include "output/designer/sheet.h"

#include "output/designer/editing/band_edits.h"

namespace pdvex::designer {
namespace {

constexpr double kBorder = 12;
constexpr double kBarHeight = 22;
constexpr double kHandleSize = 7;
constexpr double kThinnest = 7; // as which a line counts for the mouse

// A level line at y 50 has no height, yet is reached from 46.5 to 53.5. Sides longer than 7 pixels
// stay as they are.
QRectF reachOf(const QRectF& rect) {
    QRectF reach({}, rect.size().expandedTo({kThinnest, kThinnest}));
    reach.moveCenter(rect.center());
    return reach;
}

} // namespace

Sheet::Sheet(const Design& design, double scale) : design_(design), scale_(scale) {
    const double width = design.layout.paper.size.width() * scale;
    double top = kRulerHeight;
    for (const BandId band : design.bands()) {
        if (!isInUse(design, band))
            continue;
        const QRectF body(kBorder, top, width, design[band].height * scale);
        strips_.push_back({band, body, {kBorder, body.bottom(), width, kBarHeight}});
        top = strips_.back().bar.bottom();
    }
}

// At 800 pixels, 210 mm of paper get 775 / 210 pixels per millimetre, so that size() stays just
// within the 800, borders included.
double Sheet::scaleToFit(const Design& design, int width) {
    return (width - 2 * kBorder - 1) / design.layout.paper.size.width();
}

QSize Sheet::size() const {
    QRectF all = strips_.back().bar;
    for (const ItemId id : design_.items())
        all |= rectOf(id);
    return {int(all.right() + kBorder), int(all.bottom() + kBorder)};
}

QTransform Sheet::transformOf(BandId band) const {
    // The band must have a strip.
    const QRectF body = std::ranges::find(strips_, band, &Strip::band)->body;
    // At scale 4 with a left margin of 10 mm, x = 5 mm lands at 12 + 40 + 20 = 72 pixels.
    return {scale_, 0, 0, scale_, body.left() + design_.layout.paper.margins.left() * scale_, body.top()};
}

QRectF Sheet::rectOf(ItemId id) const {
    return transformOf(id.band).mapRect(design_[id].rect.normalized());
}

std::vector<Sheet::Handle> Sheet::handlesOf(ItemId id) const {
    const QRectF rect = rectOf(id);
    using Side = std::pair<Qt::Edges, double>;
    std::vector<Side> across{{{}, rect.center().x()}}, down{{{}, rect.center().y()}};
    // A level or upright line has handles at its ends only.
    if (rect.width() > 0)
        across.insert(across.end(), {{Qt::LeftEdge, rect.left()}, {Qt::RightEdge, rect.right()}});
    if (rect.height() > 0)
        down.insert(down.end(), {{Qt::TopEdge, rect.top()}, {Qt::BottomEdge, rect.bottom()}});

    std::vector<Handle> handles;
    // Three places across times three down, less the centre, make eight handles; a level line has
    // one place down and so keeps two.
    for (const auto& [side, x] : across)
        for (const auto& [end, y] : down)
            if (side | end)
                handles.push_back(
                    {side | end, {x - kHandleSize / 2, y - kHandleSize / 2, kHandleSize, kHandleSize}});
    return handles;
}

const Sheet::Strip& Sheet::stripAt(QPointF point) const {
    const auto found =
        std::ranges::find_if(strips_, [&](const Strip& strip) { return point.y() < strip.bar.bottom(); });
    return found == strips_.end() ? strips_.back() : *found;
}

std::optional<ItemId> Sheet::itemAt(QPointF point) const {
    std::optional<ItemId> found;
    double smallest = qInf();
    for (const ItemId id : design_.items()) {
        const QRectF rect = rectOf(id);
        // The true area is compared, not the reach, so a line counts as 0 and wins over a box
        // around it. Among equals the later item wins.
        if (const double area = rect.width() * rect.height();
            reachOf(rect).contains(point) && area <= smallest) {
            smallest = area;
            found = id;
        }
    }
    return found;
}

Selection Sheet::itemsTouching(const QRectF& area) const {
    Selection touched;
    for (const ItemId id : design_.items())
        if (reachOf(rectOf(id)).intersects(area))
            touched.insert(id);
    return touched;
}

} // namespace pdvex::designer
