/*
 * Binds the bill tables to st, or to a database and name the caller gives, and builds the views
 * that edit and search bills and list their lines.
 */
#include "schema/bills.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Bom::Bom() : Table("st", "bom") {}
Bitem::Bitem() : Table("st", "bitem") {}
Bom::Bom(const QString& database, const QString& name) : Table(database, name) {}
Bitem::Bitem(const QString& database, const QString& name) : Table(database, name) {}

const Bom bom;
const Bitem bitem;

const View bom_v = editView("bom_v", bom.prodno);
const View bom_sv = searchView("bom_sv", bom.prodno, {bom.prodno, bom.datadate});
const View bitem_v = View("bitem_v", from(bitem).orderBy({bitem.line_no}))
                         .linesOf(bom_v, bom.prodno, bitem.prodno)
                         .updatable({bitem.prodno, bitem.line_no});

} // namespace pdvex::db
