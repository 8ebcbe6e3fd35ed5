/*
 * Binds goods and their kinds to st, or goods to another database and name, and builds their
 * views.
 */
#include "schema/goods.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Goods::Goods() : Table("st", "goods") {}
Goods::Goods(const QString& database, const QString& name) : Table(database, name) {}
Kind::Kind() : Table("st", "kind") {}

const Goods goods;
const Kind kind;

// The field list is cut at udcname16, so the order of fields in Goods matters here.
const View goods_sv = searchView("goods_sv", goods.goodno, fieldsBefore(goods.udcname16));
const View kind_v = editView("kind_v", kind.line_no);
const View kind_sv = searchView("kind_sv", kind.line_no);
// Searches by the kind's name, where kind_sv uses its serial.
const View kind_sv2 = searchView("kind_sv2", kind.kindno);
const View kind_tv = listView("kind_tv", kind.line_no);

} // namespace pdvex::db
