#pragma once

#include "platform/store/row_set.h"

#include <optional>

/// The windows that put lots on the lines of issues and receipts.
namespace pdvex {

class Form;
class Workbench;

/// `smplotadd`: lets the user tick lots that have stock, and gives a material line for the whole of each.
/// Nothing when the window is just closed.
std::optional<RowSet> pickLots(Workbench& bench);

/// `outinprem`: shows the lot of a receipt's product line. It can be changed while the receipt can.
void editLot(const Form& receiptScreen, Record& line);

} // namespace pdvex
