/*
 * Defines the stock room, goods stock and lot stock tables. The three views all cover stock rooms
 * and are keyed by stno.
 */
#include "schema/stock.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Stock::Stock() : Table("st", "stock") {}
Dgoods::Dgoods() : Table("st", "dgoods") {}
Bgoods::Bgoods() : Table("st", "bgoods") {}

const Stock stock;
const Dgoods dgoods;
const Bgoods bgoods;

const View stock_v = editView("stock_v", stock.stno);
const View stock_sv = searchView("stock_sv", stock.stno);
const View stock_cv = listView("stock_cv", stock.stno);

} // namespace pdvex::db
