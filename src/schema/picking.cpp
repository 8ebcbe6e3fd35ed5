/*
 * Defines the picking slip tables, then the slip views and the line view that hangs on mop_v by
 * slip number.
 */
#include "schema/picking.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Mop::Mop() : Table("pd", "mop") {}
Mopitem::Mopitem() : Table("pd", "mopitem") {}

const Mop mop;
const Mopitem mopitem;

const View mop_v = editView("mop_v", mop.mopno);
const View mop_sv = searchView("mop_sv", mop.mopno);
// A line is identified by slip and line_no; pkno points at the order's material line instead.
const View mopitem_v = View("mopitem_v", from(mopitem).orderBy({mopitem.line_no}))
                           .linesOf(mop_v, mop.mopno, mopitem.mopno)
                           .updatable({mopitem.mopno, mopitem.line_no});

} // namespace pdvex::db
