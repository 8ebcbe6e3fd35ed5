/*
 * Defines two tables and their views as namespace-scope constants. These are initialised from top
 * to bottom, so each view must stay below the tables and views it is built from.
 */
#include "schema/users.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Usermark::Usermark() : Table("pd", "usermark") {}
Useritem::Useritem() : Table("pd", "useritem") {}

const Usermark usermark;
const Useritem useritem;

const View usermark_v = editView("usermark_v", usermark.logno);
const View usermark_sv = searchView("usermark_sv", usermark.logno, fieldsBefore(usermark.outprimk));
const View useritem_v = View("useritem_v", from(useritem).orderBy({useritem.logno, useritem.funno}))
                            .linesOf(usermark_v, usermark.logno, useritem.logno)
                            .updatable({useritem.logno, useritem.funno});

} // namespace pdvex::db
