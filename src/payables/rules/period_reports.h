#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports on what went to the subcontractors in a period, and what came back.
namespace pdvex {

struct LineSelection {
    Codes suppliers;
    Codes goods;
    Period period;
};

// Lines by date and `tradeno`, each with `supname`, `goodname`, `unit` and `spec`.

/// `pdomop`
PrintJob issuedLines(Store& store, const LineSelection& wanted);
/// `pdpinp`: the notices' product lines that have not all come back.
PrintJob expectedLines(Store& store, const LineSelection& wanted);
/// `pdinp`
PrintJob receivedLines(Store& store, const LineSelection& wanted);
/// `pdsa`
PrintJob deductedLines(Store& store, const LineSelection& wanted);

/// `pdsgio`: the material that the subcontractors hold now, by goods.
PrintJob heldMaterial(Store& store, const Codes& suppliers, const Codes& materials);

// Received lines, totalled and ranked by their amount, which is left in `saleprice`. Each line's amount is
// rounded to `decimals` first, as on its receipt.

/// `pstotinp`: the rank is in `inpqty`.
PrintJob supplierRanking(Store& store, const Codes& suppliers, const Period& received, int decimals);
/// `pgtotinp`: the rank is in `line_no`.
PrintJob productRanking(Store& store, const Codes& products, const Period& received, int decimals);

} // namespace pdvex
