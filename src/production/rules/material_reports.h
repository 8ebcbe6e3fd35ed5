#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports on what material the orders need, were given and used up.
namespace pdvex {

/// `pgpqty`: the material lines of the orders planned to start in a period, by material. `stno` is the
/// order's stock room, not the line's.
PrintJob expectedPicking(Store& store, const Period& plannedStart);

/// `pdmopd`: the picking lines of a period, by material. Quantities are as entered, and `moptype` tells the
/// returns. `batchno` holds the product, `checkman` the sales order and `rem` the parent order.
PrintJob pickingByMaterial(Store& store, const Period& picked);

/// `pdlined`: the same by production line (`line_no2`), then material.
PrintJob pickingByLine(Store& store, const Period& picked, const Codes& lines);

/// `pduninp`: what was picked against what was used, by material. An order's usage of a material stands on
/// the first of its lines for that material.
PrintJob materialInProgress(Store& store, const Codes& orders);

/// `pdmanug`: what is needed against what was picked, by order. The material's room is related as `gstock`.
PrintJob materialAnalysis(Store& store, const Codes& orders);

} // namespace pdvex
