#pragma once

#include "output/charts/charts.h"

namespace pdvex {

/// The one function of the chart module, by that name: drawChart() into `picture`.
inline constexpr char kDrawChart[] = "pdvexDrawChart";
using DrawChart = void (*)(const ChartKind& kind, const DataSheet& sheet, QSizeF millimetres,
                           QImage& picture);

} // namespace pdvex
