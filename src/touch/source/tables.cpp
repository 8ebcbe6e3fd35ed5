/*
 * Gives the ordering controls one set of table members for two layouts. The side passed to the
 * constructor settles each table's database and name, and `database()` and `lightDatabase()` group
 * the tables by where they live. The accessors at the end each return one shared object, built on
 * the first call, so references to its fields stay good while the program runs.
 */
#include "touch/source/tables.h"

namespace pdvex::touch {
namespace {

QString databaseOf(Side side) {
    return side == Side::Local ? Tables::kLocalDatabase : Tables::kServerDatabase;
}

/// The server's names: most tables take "ts_", the master data "st_", the holidays "sa_".
QString nameOf(Side side, const char* local, const char* server) {
    // Both names are passed because no single prefix fits: `tsmenu` pairs with `ts_tsmenu`,
    // `tstable` with `st_tstable`, and `psusermark` with `ts_usermark`.
    return side == Side::Local ? QString(local) : QString(server);
}

} // namespace

#define TWIN(local, server) databaseOf(s), nameOf(s, local, server)

// The last three members do not use the macro, since their local databases differ: goods and
// customers are in `st`, the area rows in `tsk`. Two members are called `tstable` locally and are
// told apart by database alone; on the server their names differ.
Tables::Tables(Side s)
    : side(s),
      tsmenu(TWIN("tsmenu", "ts_tsmenu")),
      tsmenui(TWIN("tsmenui", "ts_tsmenui")),
      tsmmk(TWIN("tsmmk", "ts_tsmmk")),
      tsmmg(TWIN("tsmmg", "ts_tsmmg")),
      tsmmgp(TWIN("tsmmgp", "ts_tsmmgp")),
      tsmmgt(TWIN("tsmmgt", "ts_tsmmgt")),
      tsmmkt(TWIN("tsmmkt", "ts_tsmmkt")),
      tsmmgs(TWIN("tsmmgs", "ts_tsmmgs")),
      tstst(TWIN("tstst", "ts_tstst")),
      tststm(TWIN("tststm", "ts_tststm")),
      tststgi(TWIN("tststgi", "ts_tststgi")),
      tststg(TWIN("tststg", "ts_tststg")),
      tsfset(TWIN("tsfset", "ts_tsfset")),
      taste(TWIN("taste", "ts_taste")),
      tstable(TWIN("tstable", "st_tstable")),
      tsarea(TWIN("tsarea", "st_tsarea")),
      toutp(TWIN("toutp", "st_toutp")),
      psusermark(TWIN("psusermark", "ts_usermark")),
      promotion1(TWIN("promotion1", "ts_promotion1")),
      promotion2(TWIN("promotion2", "ts_promotion2")),
      promotion3(TWIN("promotion3", "ts_promotion3")),
      promotion4(TWIN("promotion4", "ts_promotion4")),
      promotion5(TWIN("promotion5", "ts_promotion5")),
      holitem(TWIN("holitem", "sa_holitem")),
      goods(s == Side::Local ? QString("st") : databaseOf(s), nameOf(s, "goods", "st_goods")),
      ctm(s == Side::Local ? QString("st") : databaseOf(s), nameOf(s, "ctm", "st_ctm")),
      areaRows(s == Side::Local ? QString(kLightDatabase) : databaseOf(s),
               nameOf(s, "tstable", "ts_tstable")) {}

// Table key n is at index n - 1 of each deque: key 12 has its opening time in `ttime[11]`, the
// column `ttime12`.
AreaRows::AreaRows(const QString& database, const QString& name) : Table(database, name) {
    for (int n = 1; n <= kTables; ++n) {
        const QString key = QString::number(n);
        ttime.emplace_back(this, "ttime" + key, 5);
        tmqty.emplace_back(this, "tmqty" + key, 4);
        tamo.emplace_back(this, "tamo" + key, 14, 4);
        tabcolor.emplace_back(this, "tabcolor" + key, 10);
    }
}

#undef TWIN

// Rules count from 1 to 5 and are not range-checked; rule 3 reads `rules[2]`, which is
// `promotion3`.
const Promotions& Tables::promotion(int rule) const {
    const Promotions* rules[] = {&promotion1, &promotion2, &promotion3, &promotion4, &promotion5};
    return *rules[rule - 1];
}

Database Tables::database() const {
    Database made{databaseOf(side),
                  {&tsmenu,     &tsmenui,    &tsmmk,      &tsmmg,      &tsmmgp,     &tsmmgt,
                   &tsmmkt,     &tsmmgs,     &tstst,      &tststm,     &tststgi,    &tststg,
                   &tsfset,     &taste,      &tstable,    &tsarea,     &toutp,      &psusermark,
                   &promotion1, &promotion2, &promotion3, &promotion4, &promotion5, &holitem},
                  {}};
    // On the server these three share the one database with the rest; on the local side they
    // belong to `st` and `tsk` and would be created in the wrong place.
    if (side == Side::Server)
        made.tables.insert(made.tables.end(), {&goods, &ctm, &areaRows});
    return made;
}

Database Tables::lightDatabase() const {
    // The area rows are already in the server's `database()`, so listing them here too would
    // declare them twice.
    if (side == Side::Server)
        return {};
    return {kLightDatabase, {&areaRows}, {}};
}

const Tables& localTables() {
    static const Tables tables(Side::Local);
    return tables;
}

const Tables& serverTables() {
    static const Tables tables(Side::Server);
    return tables;
}

// The tables of open orders and rentals have no side and an empty database name, so one object of
// each serves both modes.
const OrderHeader& orderHeader() {
    static const OrderHeader table;
    return table;
}

const OrderLines& orderLines() {
    static const OrderLines table;
    return table;
}

const RentalHeader& rentalHeader() {
    static const RentalHeader table;
    return table;
}

const RentalLines& rentalLines() {
    static const RentalLines table;
    return table;
}

} // namespace pdvex::touch
