#pragma once

#include "output/print/job/print_job.h"

/// What the layouts of the outsourcing documents are run on.
namespace pdvex {

PrintJob noticeJob(Store& store, const Record& notice);
PrintJob issueJob(Store& store, const Record& issue);
PrintJob supplierReceiptJob(Store& store, const Record& receipt);
PrintJob deductionJob(Store& store, const Record& deduction);
PrintJob priceListJob(Store& store, const Record& list);

} // namespace pdvex
