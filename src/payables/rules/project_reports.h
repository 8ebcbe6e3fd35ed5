#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports that follow a project.
namespace pdvex {

struct Projects {
    QString code;
    /// Else every project that begins with the code; a blank one then also takes in what has no project.
    bool isWhole = false;
};

/// `pcasework`: the notices' product lines by date, with the names of all that they refer to.
PrintJob projectWork(Session& session, const Projects& projects, const Period& sent);

/// `pcstot`, from the tables of the purchase-and-sales program: for each goods with order lines due in the
/// period, their total (`tradeqty`) and what the project's documents hold of it, at all dates (`qty1`) and
/// in the period (`qty2`), each also as a percentage of that total (`per1`, `per2`).
PrintJob projectProgress(Session& session, const Projects& projects, const Period& period);

} // namespace pdvex
