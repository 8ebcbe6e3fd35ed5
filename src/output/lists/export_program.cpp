/*
 * Runs a site program on a copy of the rows and then shows the workbook that it left open and
 * visible.
 */
#include "output/lists/export_program.h"

#include "output/lists/list_engine.h"

namespace pdvex {

void runExportProgram(Session& session, const QString& path, const RowSet& rows, const Scope& variables,
                      const ShowBox& showBox) {
    RowBuffer copy(rows);
    Environment extras;
    extras.variables = variables;
    SiteProgram site(session, extras, showBox);
    site.tables().add("rows", copy);

    // Must exist before the run, since its constructor offers the names that the program calls.
    ListEngine engine(site);
    site.run(path);
    engine.showIfVisible();
}

} // namespace pdvex
