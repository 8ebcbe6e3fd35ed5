/*
 * Sets up a shop with the same rows in a local store and in the server's twins, and plays the part
 * of its screens. The constructor makes both sides, points the host at them and fills them;
 * SetUp() then skips the test if there is no server. The host's forms note their call in `opened`
 * before they run a callback or take a scripted answer, so a test can check which window came up
 * and with what arguments. Helpers that change rows write to both sides through sourceOf(), which
 * goes by the table's database.
 */
#include "support/touch/shop.h"

namespace pdvex::touch::test {

Decimal ShopHost::readScale(int number) {
    opened << QString("readweight|%1").arg(number);
    // The scale is asked by a code of two digits, so number 3 is sent as "03", while `opened` has
    // "readweight|3". With a scale set, the scripted readings stay untouched.
    if (scale)
        return scale->readWeight(QString("%1").arg(number, 2, 10, QChar('0')));
    return nextOf(scaleReadings, Decimal(0));
}

void ShopHost::processOptionsForm(const QString& form, ProcessOptions& options) {
    opened << form;
    if (onProcessOptions)
        onProcessOptions(options);
}

void ShopHost::composedGoodsForm(int serial) {
    opened << QString("bomadd|%1").arg(serial);
    if (onComposedGoods)
        onComposedGoods(serial);
}

Decimal ShopHost::peopleForm() {
    opened << "peopleadd|0|0|0";
    return nextOf(people, Decimal(0));
}

void ShopHost::lendingForm(const QString& goodsNo, const QString& member) {
    opened << "borrowadd|" + goodsNo + "|" + member;
    if (onLending)
        onLending(goodsNo);
}

void ShopHost::returnForm(const QString& goodsNo, const QString& member, const QString& document) {
    opened << "retboradd|" + goodsNo + "|" + member + "|" + document;
    if (onReturn)
        onReturn(goodsNo);
}

// Needs the twins for a server table: insert() checks for them first, and the other callers rely
// on SetUp() having skipped the test without them.
RowSource& Shop::sourceOf(const Table& table) {
    if (table.databaseName() == Tables::kServerDatabase)
        return twins_->source();
    return store;
}

void Shop::insert(const Table& table, Values values) {
    // The constructor fills the tables even without a server, before SetUp() can skip, so the
    // server's half of each both() has to be dropped here.
    if (!twins_ && table.databaseName() == Tables::kServerDatabase)
        return; // no server: the test is skipped
    Record row(table);
    for (const auto& [name, value] : values)
        row.set(table.field(name), value);
    sourceOf(table).insert(row);
}

void Shop::changeGoods(const QString& goodsNo, Values values) {
    for (const ShopTables* t : {&localShopTables(), &serverShopTables()}) {
        Record row(t->goods);
        Fields changed;
        for (const auto& [name, value] : values) {
            row.set(t->goods.field(name), value);
            changed.push_back(t->goods.field(name));
        }
        // The row has values only for the named fields, so the list of changed fields goes with it
        // to say which ones to write.
        sourceOf(t->goods).updateAll(t->goods, t->goods.goodno == goodsNo, row, changed);
    }
}

void Shop::emptyTables() {
    for (const Table* table : localShopTables().database().tables)
        store.removeAll(*table);
    // The two server databases share some tables, which are therefore emptied twice; the second
    // time finds nothing to remove.
    if (twins_)
        for (const Database& database : {serverShopTables().database(), serverTables().database()})
            for (const Table* table : database.tables)
                twins_->source().removeAll(*table);
}

// Tests of the local side are skipped too when there is no server, since the twins are needed
// whatever the parameter.
void Shop::SetUp() {
    if (!twins_)
        ServerTwins::skipTest();
}

Shop::Shop() : store(site.location({ShopTables::kLocalDatabase})) {
    // The local tables must exist, and the twins be made, before the first both() below.
    store.create(localShopTables().database());
    // The tiles' screens of both sides reach the server. The ordering controls read some of the same
    // twins with fewer fields, from the same tables.
    if (ServerTwins::configured())
        twins_ = std::make_unique<ServerTwins>(
            std::vector<Database>{serverShopTables().database(), serverTables().database()});
    host.sources = {&store, twins_ ? &twins_->source() : nullptr};
    // Both sources are handed over in either run; the parameter sets only this switch, so the two
    // sides are tested on equal rows.
    host.psqlquery = GetParam() == Side::Server;
    host.folder = site.folder();
    host.settings.setmark(Settings::kFirst, 250, 3, "000");    // whole quantities, prices and amounts
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(12, 0)); // a Tuesday
    host.order.header.set(orderHeader().taxrate, 5);

    both(&ShopTables::goods, {{"goodno", "A001"},
                              {"goodname", "礦泉水"},
                              {"gbarcode", "4710001"},
                              {"listprice", 20},
                              {"listprice3", 18},
                              {"cost", 8},
                              {"scost", 7},
                              {"quantity", 50},
                              {"safeqty", 10}});
    // listprice and listprice3 are equal here, so a test that must tell them apart needs A001 with
    // its 20 and 18.
    both(&ShopTables::goods, {{"goodno", "A002"},
                              {"goodname", "綠茶"},
                              {"gbarcode", "4710002"},
                              {"listprice", 100},
                              {"listprice3", 100},
                              {"discrate", 90},
                              {"limitprice", 90},
                              {"cost", 40},
                              {"quantity", 5},
                              {"safeqty", 4}});
    both(&ShopTables::goods, {{"goodno", "B001"}, {"goodname", "禮盒"}, {"listprice", 300}, {"cobmk", 1}});
    both(&ShopTables::goods, {{"goodno", "B002"}, {"goodname", "餅乾"}, {"listprice", 30}, {"cost", 10}});
    both(&ShopTables::goods, {{"goodno", "B003"}, {"goodname", "茶葉"}, {"listprice", 50}, {"cost", 20}});
    // C001, P001, T001 and Z001 each carry a mark that no other goods here have, so a test picks
    // its case by the code.
    both(&ShopTables::goods,
         {{"goodno", "C001"}, {"goodname", "香蕉"}, {"listprice", 40}, {"weightmk", 1}, {"wgw", 1}});
    both(&ShopTables::goods, {{"goodno", "P001"}, {"goodname", "組合包"}, {"listprice", 150}, {"pgmark", 1}});
    // The prices 100, 90 and 80 all differ, so the price on a line shows which of them was taken.
    both(&ShopTables::goods, {{"goodno", "Q001"},
                              {"goodname", "米"},
                              {"listprice", 100},
                              {"maxqty1", 10},
                              {"mprice1", 90},
                              {"maxqty2", 20},
                              {"mprice2", 80}});
    both(&ShopTables::goods, {{"goodno", "T001"}, {"goodname", "午餐盒"}, {"listprice", 60}, {"notaxmk", 1}});
    both(&ShopTables::goods, {{"goodno", "Z001"}, {"goodname", "外銷品"}, {"listprice", 50}, {"zmark", 1}});
    both(&ShopTables::bom, {{"prodno", "B001"}});
    both(&ShopTables::bitem, {{"prodno", "B001"}, {"goodno", "B003"}, {"bomqty", 1}, {"line_no", 2}});
    both(&ShopTables::bitem, {{"prodno", "B001"}, {"goodno", "B002"}, {"bomqty", 2}, {"line_no", 1}});
    both(&ShopTables::ctm, {{"ctmno", "M01"}, {"ctmname", "王小明"}, {"outside", 3}, {"discrate", 95}});
    // The later date is one day before the host's clock, which stands at the 29th.
    both(&ShopTables::endsales, {{"goodno", "A002"},
                                 {"gmark", 0},
                                 {"besdate", QDate(2026, 12, 1)},
                                 {"eesdate", QDate(2026, 12, 28)}});
}

void Shop::promote(const SalesPromotions ShopTables::*table, const QString& goods,
                   const std::vector<std::pair<const char*, Value>>& more) {
    for (const ShopTables* t : {&localShopTables(), &serverShopTables()}) {
        const SalesPromotions& p = t->*table;
        // Clearing the goods' old rows first leaves one row on each side however often a test
        // calls this.
        sourceOf(p).removeAll(p, p.goodno == goods);
        Record row(p);
        row.set(p.goodno, goods).set(p.begdate, QDate(2026, 12, 1)).set(p.enddate, QDate(2026, 12, 31));
        row.set(p.beghour, 9).set(p.begmin, 0).set(p.endhour, 18).set(p.endmin, 30);
        // Applied last, so a test can override the dates and hours above. The host's clock of
        // 12:00 on the 29th lies inside them; passing an endhour of 11 would end the promotion at
        // 11:30, before it.
        for (const auto& [name, value] : more)
            row.set(p.field(name), value);
        sourceOf(p).insert(row);
    }
}

// Goes straight to the touch handler with a new tile that has only its kind and code set; no view
// is made and refreshTile() is not called.
void Shop::tap(const QString& code) {
    Tile tile;
    tile.kind = TileKind::Sales;
    tile.pgoodno = code;
    touchGoodsTile(host, tile);
}

QStringList Shop::lines() const {
    const OrderLines& l = orderLines();
    QStringList all;
    // Two waters at 20 with a blank okind give "A001|2|20|", the last bar staying. The four texts
    // are filled in by one arg() call, so a percent sign in a code is not taken for a place.
    for (const Record& line : host.order.lines)
        all << QString("%1|%2|%3|%4")
                   .arg(line[l.goodno].trimmed(), plain(line[l.tradeqty]), plain(line[l.saleprice]),
                        line[l.okind].trimmed());
    return all;
}

} // namespace pdvex::touch::test
