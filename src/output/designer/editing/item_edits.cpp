/*
 * Adds, removes, moves and resizes items in a design. Steps are first cut to the room there is,
 * then setRect stores the rectangle, rounds it, keeps its lower end on the page and lets the band
 * grow. Moves and resizes work on the selection, whose ids are positions, so removal and transfer
 * between bands have to rebuild it. Snapping changes nothing itself: it only works out a step to
 * pass on.
 */
#include "output/designer/editing/item_edits.h"

#include "output/designer/editing/band_edits.h"

#include <QLineF>

namespace pdvex::designer {
namespace {

using Kind = Item::Kind;

constexpr double kGrid = 0.5;
constexpr double kPull = 0.8; // from how far another item's edge attracts
constexpr double kSmallest = 1;

bool isText(Kind kind) {
    return kind == Kind::Label || kind == Kind::Field;
}

// The sizes stand in the order of Item::Kind.
QSizeF usualSize(Kind kind) {
    static const QSizeF sizes[] = {{25, 6}, {25, 6}, {40, 0}, {40, 15}, {25, 25}, {45, 10}};
    return sizes[int(kind)];
}

// Compares distances between centres, within this band only. Without any text there the style is
// empty.
QString nearestTextStyle(const Band& band, QPointF place) {
    const Item* nearest = nullptr;
    const auto distance = [&](const Item& item) { return QLineF(item.rect.center(), place).length(); };
    for (const Item& item : band.items)
        if (isText(item.kind) && (!nearest || distance(item) < distance(*nearest)))
            nearest = &item;
    return nearest ? nearest->style : QString();
}

/// The part of a step that keeps [from, to] inside [0, room]. What is outside already may stay there.
double stepWithin(double step, double from, double to, double room) {
    // With an item from 5 to 30 in a room of 100, a step of -8 becomes -5 and one of 80 becomes
    // 70. The limits enclose 0, so an item that sticks out cannot go further out, but may come
    // back.
    return std::clamp(step, std::min(0.0, -from), std::max(0.0, room - to));
}

// Limits only the lower end; callers see to the sides and the top.
void setRect(Design& design, ItemId id, QRectF rect) {
    const double room = design.layout.paper.bodyHeight();
    // The top moves up before the bottom is cut, so some height remains: on a page body of 200, an
    // item 10 high at 250 ends up from 199 to 200.
    rect.moveTop(std::min(rect.top(), room - std::min(kSmallest, rect.height())));
    rect.setBottom(std::min(rect.bottom(), room));
    design[id].rect = {tidy(rect.x()), tidy(rect.y()), tidy(rect.width()), tidy(rect.height())};
    if (rect.bottom() > design[id.band].height)
        setBandHeight(design, id.band, rect.bottom());
}

double toGrid(double length) {
    return qRound(length / kGrid) * kGrid;
}

} // namespace

void addItem(Design& design, Kind kind, BandId band, QRectF rect) {
    if (kind == Kind::Line) // hardly anyone wants a line that is nearly level
        rect.setSize(rect.width() >= rect.height() ? QSizeF(rect.width(), 0) : QSizeF(0, rect.height()));
    // Under 2 mm both ways counts as a click rather than a drag.
    if (std::max(rect.width(), rect.height()) < 2 * kSmallest) {
        rect.setSize(usualSize(kind));
        // Moves up instead of making the band grow: in a band of 10, a click at 7 puts a text 6
        // high at 4.
        if (rect.height() <= design[band].height)
            rect.moveBottom(std::min(rect.bottom(), design[band].height));
    }
    const QString style = isText(kind) ? nearestTextStyle(design[band], rect.center()) : QString();
    design[band].items.push_back(design.layout.newItem(kind, kind == Kind::Label ? "文字" : "", {}, style));

    const ItemId id{band, int(design[band].items.size()) - 1};
    placeItem(design, id, rect);
    design.selection = {id};
    design.currentBand = band;
}

void removeSelected(Design& design) {
    // Goes from the last to the first: erasing item 1 before item 3 would turn 3 into 2.
    for (auto id = design.selection.rbegin(); id != design.selection.rend(); ++id)
        design[id->band].items.erase(design[id->band].items.begin() + id->index);
    design.selection.clear();
}

void moveSelected(Design& design, QPointF by) {
    // Narrows one common step for all before anything moves: if one item has 4 mm left of a step
    // of 10, all move 4. The band's present height is the limit downwards, so a move does not
    // stretch it.
    for (const ItemId id : design.selection) {
        const QRectF rect = design[id].rect.normalized();
        by = {stepWithin(by.x(), rect.left(), rect.right(), design.widthOf(id.band)),
              stepWithin(by.y(), rect.top(), rect.bottom(), design[id.band].height)};
    }
    for (const ItemId id : design.selection)
        setRect(design, id, design[id].rect.translated(by));
}

void moveSelectedTo(Design& design, BandId band, QPointF by) {
    // The selection is sorted by band first, so comparing its two ends is enough.
    if (design.selection.empty() || design.selection.begin()->band != design.selection.rbegin()->band)
        return;
    std::vector<Item> moved;
    QPointF corner = design[*design.selection.begin()].rect.topLeft();
    for (const ItemId id : design.selection) {
        const QRectF rect = moved.emplace_back(design[id]).rect.normalized();
        corner = {std::min(corner.x(), rect.left()), std::min(corner.y(), rect.top())};
    }
    // Runs after the copies are made, and leaves the selection empty for the new ids. The indices
    // below count from what remains, so the target may be the same band.
    removeSelected(design);

    // From the band's corner, where they are sure to fit, they go as far as there is room.
    for (const Item& item : moved) {
        const ItemId id{band, int(design[band].items.size())};
        design[band].items.push_back(item);
        setRect(design, id, item.rect.translated(-corner));
        design.selection.insert(id);
    }
    moveSelected(design, corner + by);
    design.currentBand = band;
}

// The opposite edge stays put: dragging the left edge of an item from 10 to 15 by 8 stops at 14.
void resizeSelected(Design& design, Qt::Edges edges, QPointF by) {
    for (const ItemId id : design.selection) {
        QRectF rect = design[id].rect;
        // What is thinner than the minimum already, such as a line, may keep its size but not
        // shrink further.
        const double narrowest = std::min(kSmallest, rect.width()),
                     lowest = std::min(kSmallest, rect.height());
        const double side = edges & Qt::LeftEdge ? rect.left() : rect.right();
        const QPointF step(stepWithin(by.x(), side, side, design.widthOf(id.band)), by.y());
        if (edges & Qt::LeftEdge)
            rect.setLeft(std::min(rect.left() + step.x(), rect.right() - narrowest));
        if (edges & Qt::RightEdge)
            rect.setWidth(std::max(rect.width() + step.x(), narrowest));
        if (edges & Qt::TopEdge)
            rect.setTop(std::min(std::max(rect.top() + step.y(), 0.0), rect.bottom() - lowest));
        if (edges & Qt::BottomEdge)
            rect.setHeight(std::max(rect.height() + step.y(), lowest));
        setRect(design, id, rect);
    }
}

void placeItem(Design& design, ItemId id, const QRectF& rect) {
    const double room = design.widthOf(id.band);
    const double smallest = design[id].kind == Kind::Line ? 0 : kSmallest;
    // The width is cut to the room first, as the clamp below needs an upper bound that is not
    // negative. In a room of 190, a width of 50 typed at 160 lands at 140.
    const double width = std::min(std::max(rect.width(), smallest), room);
    setRect(design, id,
            {std::clamp(rect.x(), 0.0, room - width), std::max(rect.y(), 0.0), width,
             std::max(rect.height(), smallest)});
}

QPointF snappedStep(const Design& design, const QRectF& rect, Qt::Edges edges, QPointF by) {
    const double x = edges & Qt::LeftEdge ? rect.left() : rect.right();
    const double y = edges & Qt::TopEdge ? rect.top() : rect.bottom();
    // The edge goes to the grid, not the step: a right edge at 30.2 moved by 1.1 would be at 31.3,
    // goes to 31.5, and the step is 1.3.
    QPointF step(toGrid(x + by.x()) - x, toGrid(y + by.y()) - y);

    double nearest = kPull;
    const auto attract = [&](double edge, double line) {
        // Measured from the unsnapped place, and the closest line wins over the grid: with that
        // edge at 31.3, another item's edge at 31.9 makes the step 1.7.
        if (const double distance = std::abs(edge + by.x() - line); distance < nearest) {
            nearest = distance;
            step.setX(line - edge);
        }
    };
    for (const ItemId id : design.items()) {
        // Selected items take part in the edit, so their edges are no fixed line to align with.
        if (design.selection.contains(id))
            continue;
        for (const double line : {design[id].rect.left(), design[id].rect.right()}) {
            if (edges & Qt::LeftEdge)
                attract(rect.left(), line);
            if (edges & Qt::RightEdge)
                attract(rect.right(), line);
        }
    }
    return step;
}

} // namespace pdvex::designer
