#pragma once

#include "output/designer/editing/design.h"
#include "platform/report/feed.h"

namespace pdvex::designer {

/// Made-up rows with a value for every name that the layout reads and `globals` lack. A name has the type
/// of the stored field that it is called after, else the one that its use suggests.
report::Feed sampleFeed(const Design& design, const Scope& globals);

} // namespace pdvex::designer
