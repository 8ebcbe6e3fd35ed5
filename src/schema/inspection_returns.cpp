/*
 * Defines the slip and line tables of returns in pd, then the views that open a slip with its
 * lines.
 */
#include "schema/inspection_returns.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Chkinp::Chkinp() : Table("pd", "chkinp") {}
Chkinpi::Chkinpi() : Table("pd", "chkinpi") {}

const Chkinp chkinp;
const Chkinpi chkinpi;

const View chkinp_v = editView("chkinp_v", chkinp.tradeno);
const View chkinp_sv = searchView("chkinp_sv", chkinp.tradeno);
const View chkinpi_v = View("chkinpi_v", from(chkinpi).orderBy({chkinpi.line_no}))
                           .linesOf(chkinp_v, chkinp.tradeno, chkinpi.tradeno)
                           .updatable({chkinpi.tradeno, chkinpi.itemno});

} // namespace pdvex::db
