#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

class QPrinter;

namespace pdvex::report {

/// Counted from 1. When either end is 0, all pages.
struct PageRange {
    int first = 0;
    int last = 0;
};

/// Prints without a dialog, on the document's paper and with its printer block; afterwards the printer is
/// set as before. A range beyond the last page prints nothing. Throws Error when the printer fails.
void print(const Document& document, QPrinter& printer, PageRange range = {}, const Progress& progress = {});

} // namespace pdvex::report
