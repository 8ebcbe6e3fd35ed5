/*
 * Defines the views of production lines and process steps. Only workno gets its object here, since
 * workline is defined inline in the header.
 */
#include "schema/resources.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Workline::Workline() : Table("pd", "workline") {}
Workno::Workno() : Table("pd", "workno") {}

const Workno workno;

const View workline_sv = searchView("workline_sv", workline.line_no);
const View workno_v = editView("workno_v", workno.work_no);
const View workno_sv = searchView("workno_sv", workno.work_no);

} // namespace pdvex::db
