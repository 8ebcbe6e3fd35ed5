#pragma once

#include "platform/report/pages.h"

namespace pdvex::report {

/// What two lengths may differ by and still count as equal.
constexpr double kTolerance = 0.01;

/// A band filled with its values and not yet on a page. Places count from its own top left corner.
struct Block {
    double height = 0;
    Page content;

    /// Removes as much from the top as fits in `room` and returns it. Memos part between two lines.
    Block takeTop(double room);
    void moveOnto(Page& page, QPointF corner, int bandNumber) &&;
};

} // namespace pdvex::report
