/*
 * Defines the receipt tables and views. Product lines and material-usage lines are two separate
 * sets under the same parent view, finp_v, both tied to it by receipt number.
 */
#include "schema/receipts.h"

#include "schema/resources.h"
#include "schema/view_kinds.h"

namespace pdvex::db {

Finp::Finp() : Table("pd", "finp") {}
Inpitem::Inpitem() : Table("pd", "inpitem") {}
Inpitem2::Inpitem2() : Table("pd", "inpitem2") {}

const Finp finp;
const Inpitem inpitem;
const Inpitem2 inpitem2;

const View finp_v = editView("finp_v", finp.inpno);
// Joins workline to bring in linename. That table is an inline variable in the included header, so
// it is already built here; an extern table from another source file would carry no such promise.
const View finp_sv =
    View("finp_sv", from(finp.finpn).require(workline.line_no, finp.line_no, {workline.linename}))
        .startingAt(finp.inpno);
const View inpitem_v = View("inpitem_v", from(inpitem).orderBy({inpitem.line_no}))
                           .linesOf(finp_v, finp.inpno, inpitem.inpno)
                           .updatable({inpitem.inpno, inpitem.line_no});
const View inpitem_sv = searchView("inpitem_sv", inpitem.inpno);
const View inpitem2_v = View("inpitem2_v", from(inpitem2).orderBy({inpitem2.line_no}))
                            .linesOf(finp_v, finp.inpno, inpitem2.inpno)
                            .updatable({inpitem2.inpno, inpitem2.line_no});

} // namespace pdvex::db
