#pragma once

#include "output/designer/editing/design.h"

/// Items stay between the margins and inside their band; where they need it, the band grows.
namespace pdvex::designer {

/// Adds an item that looks like the nearest text, and selects it. A `rect` without a size gets the usual one.
void addItem(Design& design, Item::Kind kind, BandId band, QRectF rect);
void removeSelected(Design& design);

/// The items keep their distances: all stop when one of them meets an edge.
void moveSelected(Design& design, QPointF by);
/// Does nothing unless all of them are in one band. `by` counts from their places in that band.
void moveSelectedTo(Design& design, BandId band, QPointF by);
/// Moves these edges of each item.
void resizeSelected(Design& design, Qt::Edges edges, QPointF by);

/// Gives the item a place and a size that were typed in.
void placeItem(Design& design, ItemId id, const QRectF& rect);

/// The step nearest to `by` that brings these edges of the item to the grid, or, sideways, into line with
/// an unselected item of any band. That keeps a column's caption, cells and total together.
QPointF snappedStep(const Design& design, const QRectF& rect, Qt::Edges edges, QPointF by);

} // namespace pdvex::designer
