#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

#include <optional>

/// The reports on what is owed to subcontractors, and what they were paid.
namespace pdvex {

inline constexpr char kNoSuchRows[] = "S無此查詢資料";

/// `posupde`: the lines of a supplier's receipts of the period that are not exactly paid, with the open
/// balances from before the period (`lnPredebt`) and within it (`lnPredent`). Nothing without such lines.
std::optional<PrintJob> statementFor(Store& store, const Record& supplier, const Period& received);

/// `pototde`: each supplier's receipts, paid or not, totalled in `tamount` and ranked in `tax`.
PrintJob receiptTotals(Store& store, const Codes& suppliers, const Period& received);

/// `pdayco`: the settlements of one supplier by date; a blank code is all.
PrintJob payments(Store& store, const QString& supno, const Period& paid);

} // namespace pdvex
