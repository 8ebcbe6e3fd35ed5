/*
 * Defines the settlement tables and views. Settled receipts and ticked deductions are two
 * independent sets of lines under cashout_v, both linked by cashino.
 */
#include "schema/settlements.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Cashout::Cashout() : Table("pd", "cashout") {}
Cashotra::Cashotra() : Table("pd", "cashotra") {}
Cashotrb::Cashotrb() : Table("pd", "cashotrb") {}

const Cashout cashout;
const Cashotra cashotra;
const Cashotrb cashotrb;

const View cashout_v = editView("cashout_v", cashout.cashino);
const View cashout_sv = searchView("cashout_sv", cashout.cashino);
// Neither line table has a line number, so no order is set, and a row is identified by its
// settlement and receipt number.
const View cashotra_v = View("cashotra_v", from(cashotra))
                            .linesOf(cashout_v, cashout.cashino, cashotra.cashino)
                            .updatable({cashotra.cashino, cashotra.inpno});
// Here tradeno is a deduction number; with cashino it forms the same key as tag cashinot.
const View cashotrb_v = View("cashotrb_v", from(cashotrb))
                            .linesOf(cashout_v, cashout.cashino, cashotrb.cashino)
                            .updatable({cashotrb.cashino, cashotrb.tradeno});

} // namespace pdvex::db
