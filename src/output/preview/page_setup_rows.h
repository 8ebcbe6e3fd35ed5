#pragma once

#include "platform/report/printer_block.h"
#include "platform/store/row_set.h"

class QPrinter;

/// A printer's settings in Windows' codes and units, which layouts and site programs use on every system.
namespace pdvex {

/// With nothing left out.
report::PrinterBlock settingsOf(const QPrinter& printer);

/// The rows of `csResult`: src, name and value. What the system does not tell is 0 or empty.
RowSet pageSetupRows(const QPrinter& printer);

} // namespace pdvex
