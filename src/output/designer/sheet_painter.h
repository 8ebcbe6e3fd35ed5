#pragma once

#include "output/designer/sheet.h"

class QPainter;

namespace pdvex::designer {

/// Items look as they print, except that an expression stands where its value will.
void paintSheet(QPainter& painter, const Sheet& sheet, const Design& design);

} // namespace pdvex::designer
