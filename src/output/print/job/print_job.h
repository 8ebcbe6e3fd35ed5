#pragma once

#include "platform/report/feed.h"
#include "platform/report/pages.h"
#include "platform/report/progress.h"

/// What a print dialog hands to the report run. Nothing here needs widgets, so rules can build it.
namespace pdvex {

class Session;

inline constexpr char kNothingFound[] = "W無此資料";

struct PrintJob {
    /// The bare name of a `.frx` or `.lbx` file on the search path.
    QString layout;
    report::Feed feed;
    /// The message, box letter included, that takes the place of a report without rows. Without one, such
    /// a report is printed.
    QString whenEmpty;
    /// Off, all pages are printed whatever range was chosen.
    bool takesPageRange = true;
};

/// The session's globals (`cQtydec`, `cPridec` and `cAmodec` among them), and over them the job's variables.
Scope variablesOf(const Session& session, const PrintJob& job);

/// Runs the layout. A missing or faulty one is an Error that names it.
report::Document pagesOf(const Session& session, PrintJob job, const report::Progress& progress = {});

} // namespace pdvex
