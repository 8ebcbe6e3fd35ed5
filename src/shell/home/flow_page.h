#pragma once

#include "shell/home/flow_charts.h"

#include <functional>

class QPainter;
class QWidget;

namespace pdvex {

class Workbench;

/// How a box of a chart is drawn.
struct BoxLook {
    QColor colour;
    /// Filled with its colour: a step of the work itself.
    bool solid = false;
    /// For work that this program does not do.
    bool dashed = false;
    /// 0 at rest, 1 under the mouse, 2 pressed.
    int emphasis = 0;
    /// Covers what lies beneath it.
    bool opaque = false;
};

/// White on the colour at 1, the colour itself at 0.
QColor paled(QColor colour, double strength);
/// The scale of a chart's sheet on a page of that size.
double chartScale(QSize page);
/// A box with its icon and caption, filling `area` of the painter.
void paintBox(QPainter& painter, const QRect& area, const FlowChart::Box& box, const FlowChart::Lane& lane,
              const BoxLook& look);
/// The lanes with their titles, and the arrows. `placeOf` gives a lane's or a box's place by its number.
void paintChartGround(QPainter& painter, const FlowChart& chart, const std::function<QRectF(int)>& placeOf,
                      double scale);

/// Draws the chart at any size. Its boxes are buttons named `Container1`..., which open their screens.
QWidget* flowPage(Workbench& bench, FlowChart chart);

} // namespace pdvex
