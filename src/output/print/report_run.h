#pragma once

#include "output/print/job/print_job.h"
#include "platform/report/page_range.h"

namespace pdvex {

class Workbench;

/// Where a report goes.
struct Output {
    enum class Mode { Print, Preview, Convert, Export };

    Mode mode = Mode::Print;
    report::PageRange pages; ///< to print
    QString exportProgram;   ///< to export with, without its extension
};

/// `xReport2`. Returns when a preview has been closed. False when the job's `whenEmpty` was shown instead,
/// or the user stopped it.
bool runReport(Workbench& bench, PrintJob job, const Output& output);

} // namespace pdvex
