#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports that list orders by how far they have come. The status is never stored: it follows from the
/// actual dates, and its word is written over a column of the report's rows.
namespace pdvex {

/// Numbered as the dialogs' options are. An order with a finish date but no start date has no status.
enum class OrderStatus { NotStarted = 1, InProduction, Finished, Any };

enum class WorkSource { Plant = 1, Subcontractors, Both };

/// `pmplan`: the orders of a period by date, with the status in `checkman`.
PrintJob orderSchedule(Store& store, const Period& ordered, OrderStatus status);

/// `plplan`: the same for a range of production lines.
PrintJob lineSchedule(Store& store, const Period& ordered, const Codes& lines, OrderStatus status);

/// `ppdgood`: the orders by product, with the status in `rem`.
PrintJob productSchedule(Store& store, const Codes& products, const Period& ordered, OrderStatus status);

/// `pdsalc`: the work for a range of sales orders, with the status in `rem`.
///
/// A product line of an outsourcing notice takes the shape of an order, with `datatype` 4. It is finished
/// once all of it is back, and in production once some is, or material was issued for its notice.
PrintJob salesOrderProgress(Store& store, const Codes& salesOrders, OrderStatus status, WorkSource source);

} // namespace pdvex
