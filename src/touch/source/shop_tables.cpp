/*
 * Declares the shop's tables once for each side and hands out the set that matches a source. The
 * two sets are built on first use and shared from then on. Both carry the same members, so callers
 * use one set of names, while `database()` lists just the tables that belong to the side.
 */
#include "touch/source/shop_tables.h"

#include "touch/source/master_data.h"

namespace pdvex::touch {
namespace {

QString databaseOf(Side side) {
    return side == Side::Local ? QString(ShopTables::kLocalDatabase) : QString(Tables::kServerDatabase);
}

// On the server `goods` becomes `st_goods`; the local name stays as it is.
QString nameOf(Side side, const char* local) {
    return side == Side::Local ? QString(local) : "st_" + QString(local);
}

} // namespace

QuantityBreaks::QuantityBreaks(const QString& database, const QString& name) : Table(database, name) {
    declareQuantityBreaks(this, maxqty, mprice);
}

// Expands to the database and name arguments of a table, and needs the constructor's parameter `s`
// in scope.
#define TWIN(local) databaseOf(s), nameOf(s, local)

ShopTables::ShopTables(Side s)
    : side(s),
      goods(TWIN("goods")),
      ctm(TWIN("ctm")),
      endsales(TWIN("endsales")),
      cgitem(TWIN("cgitem")),
      opitem(TWIN("opitem")),
      promotion1(TWIN("promotion1")),
      promotion2(TWIN("promotion2")),
      bom(TWIN("bom")),
      bitem(TWIN("bitem")),
      me_meb(databaseOf(s), "me_meb"),
      goods2(databaseOf(s), "st_goods2"),
      prbitem(databaseOf(s), "prbitem"),
      makei(databaseOf(s), "makei") {}

#undef TWIN

// The result points at this object's own members, so it must not outlive these tables.
Database ShopTables::database() const {
    Database made{databaseOf(side),
                  {&goods, &ctm, &endsales, &cgitem, &opitem, &promotion1, &promotion2, &bom, &bitem},
                  {}};
    // Members and quantity breaks are listed for the server, process steps and processes for the
    // local side, though all four are constructed on both.
    if (side == Side::Server)
        made.tables.insert(made.tables.end(), {&me_meb, &goods2});
    else
        made.tables.insert(made.tables.end(), {&prbitem, &makei});
    return made;
}

const ShopTables& localShopTables() {
    static const ShopTables tables(Side::Local);
    return tables;
}

const ShopTables& serverShopTables() {
    static const ShopTables tables(Side::Server);
    return tables;
}

const ShopTables& shopTables(const Source& source) {
    return source.isServer() ? serverShopTables() : localShopTables();
}

} // namespace pdvex::touch
