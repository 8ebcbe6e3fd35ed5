#pragma once

#include "core/site_programs.h"

namespace pdvex {

/// Runs a print dialog's export program. It finds a copy of `rows` as its current table, under the alias
/// `rows`, the dialog's `variables`, and the spreadsheet list engine (docs/customising.md).
/// A failure is an Error that names the file; a list that was not finished leaves no workbook.
void runExportProgram(Session& session, const QString& path, const RowSet& rows, const Scope& variables,
                      const ShowBox& showBox);

} // namespace pdvex
