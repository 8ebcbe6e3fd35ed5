/*
 * Groups the tables and views into one Database description per database, and serves both lookup
 * by name and creation from those descriptions. The lookups walk the five program databases and
 * then tax, comparing names without regard to case. The creation functions hand a single
 * description to the store. A new table or view must therefore be entered in its list here as well
 * as declared in its header, or the lookups will not find it and the store is not told of it.
 */
#include "schema/databases.h"

#include "schema/addresses.h"
#include "schema/bills.h"
#include "schema/bulletin.h"
#include "schema/cheques.h"
#include "schema/counters.h"
#include "schema/currencies.h"
#include "schema/deductions.h"
#include "schema/general.h"
#include "schema/goods.h"
#include "schema/help.h"
#include "schema/inspection_returns.h"
#include "schema/master_counters.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/phrases.h"
#include "schema/picking.h"
#include "schema/process_prices.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/sales_orders.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "schema/tax.h"
#include "schema/users.h"

namespace pdvex::db {

const Database& pdDatabase() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The lists point at the global constants and own nothing. The initialisers must keep the
    // order in which Database declares its members.
    static const Database database{
        .name = "pd",
        .tables = {&phmst,   &phrase,  &helpkv,   &workline, &useritem, &usermark, &manucmd,  &manucmdi,
                   &mop,     &mopitem, &workno,   &mseqno,   &oseqno,   &finp,     &inpitem2, &inpitem,
                   &chkinp,  &chkinpi, &mopseqno, &outwork,  &outworki, &outworkp, &suppitem, &supprice,
                   &outmopi, &outmop,  &outmopp,  &omseqno,  &ssgoods,  &outinpp,  &outinp,   &outinpi,
                   &oiseqno, &outsub,  &ositem,   &otsseqno, &cashout,  &cashotra, &cashotrb, &inpseqno},
        .views = {&phmst_v,     &phrase_sv,  &phrase_v,   &helpkv_sv,   &workline_sv, &useritem_v,
                  &usermark_sv, &usermark_v, &manucmd_v,  &manucmd_sv,  &manucmdi_v,  &mop_v,
                  &mopitem_v,   &mop_sv,     &workno_v,   &workno_sv,   &finp_v,      &finp_sv,
                  &inpitem_v,   &inpitem_sv, &chkinp_v,   &chkinpi_v,   &inpitem2_v,  &chkinp_sv,
                  &outwork_v,   &outworki_v, &outwork_sv, &outworkp_v,  &supprice_v,  &suppitem_v,
                  &supprice_sv, &outmop_v,   &outmopi_v,  &outworkp_sv, &outmop_sv,   &outmopp_v,
                  &outinp_v,    &outinpi_v,  &outinpp_v,  &outinp_sv,   &ositem_v,    &outsub_v,
                  &outsub_sv,   &cashout_v,  &cashotra_v, &cashotrb_v,  &cashout_sv}};
    return database;
}

const Database& stDatabase() {
    static const Database database{
        .name = "st",
        .tables = {&ctm, &sales, &stock, &sup, &dgoods, &seqno, &ctmkind, &goods, &ctmkseq, &supkseq,
                   &goodkseq, &baseqno, &bom, &bitem, &currency, &salc, &bgoods, &kind, &addr},
        .views = {&sales_v,    &ctm_sv,   &stock_v,  &stock_sv, &sales_sv,  &sup_sv,   &addr_sv,
                  &ctmkind_cv, &sales_cv, &stock_cv, &ctm_uv,   &ctmkind_v, &goods_sv, &bom_v,
                  &bitem_v,    &bom_sv,   &salc_sv,  &kind_v,   &kind_sv,   &kind_sv2, &kind_tv}};
    return database;
}

const Database& gaDatabase() {
    static const Database database{
        .name = "ga", .tables = {&dept, &case_}, .views = {&dept_sv, &dept_v, &case_v, &case_sv}};
    return database;
}

const Database& ckDatabase() {
    static const Database database{
        .name = "ck", .tables = {&account, &bankio, &checkout}, .views = {&account_sv, &checkout_v}};
    return database;
}

const Database& crDatabase() {
    static const Database database{.name = "cr", .tables = {&cr_pubmsg}, .views = {&pubmsg_v}};
    return database;
}

const Database& taxDatabase() {
    static const Database database{.name = "tax",
                                   .tables = {&rphead, &rphitem, &tpay, &busitype, &taxarea, &recpseq},
                                   .views = {&rphead_v, &rphitem_v, &recpseq_sv}};
    return database;
}

// Each call returns a new vector, so a caller may extend its copy, as findIn does, without
// affecting others. The databases it points at are shared.
std::vector<const Database*> programDatabases() {
    return {&pdDatabase(), &stDatabase(), &ckDatabase(), &gaDatabase(), &crDatabase()};
}

namespace {

// The member pointer picks which list to search, tables or views, and also fixes Item. std::invoke
// lets nameOf be a data member or a member function of Item.
template <class Item, class NameOf>
const Item* findIn(std::vector<const Item*> Database::*list, NameOf nameOf, const QString& name) {
    std::vector<const Database*> databases = programDatabases();
    // Tax goes last because programDatabases leaves it out; on a shared name, the program's own
    // databases win.
    databases.push_back(&taxDatabase());
    for (const Database* database : databases) {
        for (const Item* item : database->*list) {
            // The first match ends the search, so list order decides between equal names. "BOM"
            // matches a table named "bom".
            if (name.compare(std::invoke(nameOf, item), Qt::CaseInsensitive) == 0)
                return item;
        }
    }
    return nullptr;
}

} // namespace

const Table* findTable(const QString& name) {
    return findIn(&Database::tables, &Table::tableName, name);
}

// Trims the name before the lookup, which findTable itself does not do: " bom " is found here but
// not there. The error message shows the name as it was given.
const Table& tableNamed(const QString& name) {
    const Table* table = findTable(name.trimmed());
    if (!table)
        throw Error("沒有資料表 " + name);
    // The check above has ruled out null, and the reference is to a global constant that the
    // caller must not delete.
    return *table;
}

const View* findView(const QString& name) {
    return findIn(&Database::views, &View::name, name);
}

// Passes the current layout of pd, the one findTable and findView search.
void _indexpd(Store& store, const Store::Status& status) {
    store.create(pdDatabase(), status);
}

void _indexst(Store& store, const Store::Status& status) {
    store.create(stDatabase(), status);
}

void _indexga(Store& store, const Store::Status& status) {
    store.create(gaDatabase(), status);
}

void _indexck(Store& store, const Store::Status& status) {
    store.create(ckDatabase(), status);
}

void _indexcr(Store& store, const Store::Status& status) {
    store.create(crDatabase(), status);
}

// Tax has its own creation function although programDatabases does not list it.
void _indextax(Store& store, const Store::Status& status) {
    store.create(taxDatabase(), status);
}

// Takes the earlier layout, not pdDatabase(). The lookups above do not search that description, so
// a table or view found just there cannot be reached by name.
void _index(Store& store, const Store::Status& status) {
    store.create(olderPdDatabase(), status);
}

} // namespace pdvex::db
