/*
 * Defines the sales order table and its one view, a search by salcno.
 */
#include "schema/sales_orders.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Salc::Salc() : Table("st", "salc") {}

const Salc salc;

const View salc_sv = searchView("salc_sv", salc.salcno);

} // namespace pdvex::db
