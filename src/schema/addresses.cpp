/*
 * Binds the address table to st and builds its search view on serno.
 */
#include "schema/addresses.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Addr::Addr() : Table("st", "addr") {}

const Addr addr;

const View addr_sv = searchView("addr_sv", addr.serno);

} // namespace pdvex::db
