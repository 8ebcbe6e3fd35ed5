#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports on what the plant has produced.
namespace pdvex {

struct ProductReceipts {
    QString product;
    Period received;
    QString order; ///< blank for all
    QString room;  ///< of the good quantity; blank for all
};

/// `pdinps`: one product's receipt lines by date. Quantities are as entered, and `inptype` tells the returns.
PrintJob productionDetail(Store& store, const ProductReceipts& wanted);

/// `pdtotinp`: one row for each product and production line (`line_no2`), less what went back for rework.
PrintJob productionTotals(Store& store, const Period& received, const Codes& lines);

} // namespace pdvex
