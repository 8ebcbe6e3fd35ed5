/*
 * Defines the price list tables and their views; supprice_v must be built before suppitem_v, which
 * takes it as its parent.
 */
#include "schema/process_prices.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Supprice::Supprice() : Table("pd", "supprice") {}
Suppitem::Suppitem() : Table("pd", "suppitem") {}

const Supprice supprice;
const Suppitem suppitem;

const View supprice_v = editView("supprice_v", supprice.supno);
const View supprice_sv = searchView("supprice_sv", supprice.supno);
// Sorts and updates by supplier and product, the same pair that tag supitemng is keyed on.
const View suppitem_v = View("suppitem_v", from(suppitem).orderBy({suppitem.supno, suppitem.goodno}))
                            .linesOf(supprice_v, supprice.supno, suppitem.supno)
                            .updatable({suppitem.supno, suppitem.goodno});

} // namespace pdvex::db
