/*
 * Binds the help topics to pd, with a search view on helpno.
 */
#include "schema/help.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Helpkv::Helpkv() : Table("pd", "helpkv") {}

const Helpkv helpkv;

const View helpkv_sv = searchView("helpkv_sv", helpkv.helpno);

} // namespace pdvex::db
