/*
 * Defines the subcontractor receipt tables and views, with product lines and used-up materials as
 * two sets of lines under outinp_v.
 */
#include "schema/subcontractor_receipts.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Outinp::Outinp() : Table("pd", "outinp") {}
Outinpp::Outinpp() : Table("pd", "outinpp") {}
Outinpi::Outinpi() : Table("pd", "outinpi") {}

const Outinp outinp;
const Outinpp outinpp;
const Outinpi outinpi;

const View outinp_v = editView("outinp_v", outinp.inpno);
const View outinp_sv = searchView("outinp_sv", outinp.inpno);
// Sorted by line_no but updated by pkno, so a line can be renumbered, say from 3 to 2, and still
// be matched to its stored row by an unchanged pkno.
const View outinpp_v = View("outinpp_v", from(outinpp).orderBy({outinpp.inpno, outinpp.line_no}))
                           .linesOf(outinp_v, outinp.inpno, outinpp.inpno)
                           .updatable({outinpp.inpno, outinpp.pkno});
const View outinpi_v = View("outinpi_v", from(outinpi).orderBy({outinpi.inpno, outinpi.line_no}))
                           .linesOf(outinp_v, outinp.inpno, outinpi.inpno)
                           .updatable({outinpi.inpno, outinpi.pkno});

} // namespace pdvex::db
