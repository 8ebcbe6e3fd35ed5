#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

#include <span>

class QPagedPaintDevice;
class QPainter;

namespace pdvex::report {

/// Paints on any device. The painter's unit must be the millimetre, and its origin the paper's corner.
/// The paper itself is not painted.
void paintPage(QPainter& painter, const Page& page);

/// Paints one page on each sheet of the device, on which the painter has just begun.
void paintPages(QPainter& painter, QPagedPaintDevice& device, std::span<const Page> pages,
                const Progress& progress);

/// The page on white paper.
QImage pageImage(const Page& page, const QSizeF& paper, double dotsPerInch);

} // namespace pdvex::report
