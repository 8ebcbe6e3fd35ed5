/*
 * Turns a print job into pages: it finds the layout, puts the job's variables over the session's
 * globals and paginates the rows.
 */
#include "output/print/job/print_job.h"

#include "core/language.h"
#include "core/session.h"
#include "platform/desktop/paths.h"
#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"

namespace pdvex {
namespace {

QString findLayout(const Paths& paths, const QString& name) {
    // The order decides between files of one name: with both label.frx and label.lbx on the path,
    // label.frx is used.
    for (const char* extension : {".frx", ".lbx"}) {
        if (const std::optional<QString> path = paths.find(name + extension))
            return *path;
    }
    throw Error(bilingual("找不到報表檔 %1", "The layout %1 was not found").arg(name));
}

} // namespace

Scope variablesOf(const Session& session, const PrintJob& job) {
    return session.globals().merge(job.feed.variables);
}

report::Document pagesOf(const Session& session, PrintJob job, const report::Progress& progress) {
    const Paths& paths = session.paths();
    const QString path = findLayout(paths, job.layout);
    job.feed.variables = variablesOf(session, job);
    // A picture that is not found gives an empty path here, not an error.
    job.feed.findPicture = [&paths](const QString& name) { return paths.find(name).value_or(QString()); };
    return report::paginate(report::loadLayout(path), path, job.feed, progress);
}

} // namespace pdvex
