#pragma once

#include "platform/report/pages.h"

class QPainter;

namespace pdvex::report {

/// Paints on any device. The painter's unit must be the millimetre, and its origin the paper's corner.
/// The paper itself is not painted.
void paintPage(QPainter& painter, const Page& page);

/// The page on white paper.
QImage pageImage(const Page& page, const QSizeF& paper, double dotsPerInch);

} // namespace pdvex::report
