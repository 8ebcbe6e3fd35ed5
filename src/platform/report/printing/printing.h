#pragma once

#include "platform/report/page_range.h"
#include "platform/report/progress.h"

class QPrinter;

namespace pdvex::report {

/// Prints without a dialog, on the document's paper and with its printer block; afterwards the printer is
/// set as before. A range beyond the last page prints nothing. Throws Error when the printer fails.
void print(const Document& document, QPrinter& printer, PageRange range = {}, const Progress& progress = {});

} // namespace pdvex::report
