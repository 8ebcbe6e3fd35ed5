/*
 * Defines manufacturing orders and their material lines, which follow the order's edit view by
 * tradeno.
 */
#include "schema/orders.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Manucmd::Manucmd() : Table("pd", "manucmd") {}
Manucmdi::Manucmdi() : Table("pd", "manucmdi") {}

const Manucmd manucmd;
const Manucmdi manucmdi;

const View manucmd_v = editView("manucmd_v", manucmd.tradeno);
const View manucmd_sv = searchView("manucmd_sv", manucmd.tradeno);
// The key fields must exist in the older layout too, which rebuilds this view over a table that
// ends before pkno.
const View manucmdi_v = View("manucmdi_v", from(manucmdi).orderBy({manucmdi.line_no}))
                            .linesOf(manucmd_v, manucmd.tradeno, manucmdi.tradeno)
                            .updatable({manucmdi.tradeno, manucmdi.line_no});

} // namespace pdvex::db
