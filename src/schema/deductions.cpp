/*
 * Binds the deduction and its lines to pd, with views to edit and search deductions and to list
 * their lines.
 */
#include "schema/deductions.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Outsub::Outsub() : Table("pd", "outsub") {}
Ositem::Ositem() : Table("pd", "ositem") {}

const Outsub outsub;
const Ositem ositem;

const View outsub_v = editView("outsub_v", outsub.tradeno);
const View outsub_sv = searchView("outsub_sv", outsub.tradeno);
// Lines follow their deduction through tradeno; an update identifies a line by line_no and tradeno
// together.
const View ositem_v = View("ositem_v", from(ositem).orderBy({ositem.tradeno, ositem.line_no}))
                          .linesOf(outsub_v, outsub.tradeno, ositem.tradeno)
                          .updatable({ositem.line_no, ositem.tradeno});

} // namespace pdvex::db
