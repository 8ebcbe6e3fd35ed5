#pragma once

class QWidget;

namespace pdvex {

struct FlowChart;
class Workbench;

/// Draws the chart at any size. Its boxes are buttons named `Container1`..., which open their screens.
QWidget* flowPage(Workbench& bench, FlowChart chart);

} // namespace pdvex
