#pragma once

namespace pdvex {

class Printers;
class SiteProgram;

/// Offers site programs the older report run, `xReport(mode, layout, kind)`, its page-range window
/// `getpageno()` and `bz_rpt2pdf(printer, layout, file)`, which run a layout over the program's current table
/// with the program's variables (docs/customising.md).
void offerOlderReportProcedures(SiteProgram& program, Printers& printers);

} // namespace pdvex
