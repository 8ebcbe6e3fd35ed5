#pragma once

#include "sample/master_data.h"

namespace pdvex {
class Session;
}

namespace pdvex::sample {

/// Fills a new site with a believable manufacturer: its settings, its master data, and the year up to today
/// with about this many manufacturing orders. There are half as many goods, and a dozen lines for each order.
Catalogue makeFirm(Session& session, int orders);

} // namespace pdvex::sample
