#pragma once

#include "platform/report/pages.h"

namespace pdvex::report {

/// The page's pictures and barcodes, each with the very place that it covers. Missing ones are left out.
std::vector<PlacedPicture> picturesOf(const Page& page);

QByteArray encoded(const QImage& image, const char* format = "PNG", int quality = -1);

} // namespace pdvex::report
