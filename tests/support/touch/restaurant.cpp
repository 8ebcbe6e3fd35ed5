/*
 * Scripts a restaurant for the touch tests: the host's windows are replaced by answers set
 * beforehand, and a store is filled with menus, goods, tastes and tables. Each window method first
 * notes its name and arguments in opened, then runs a callback or gives back a prepared value, so
 * a test can check which windows came up and in what order. Rows of the server database wait in
 * serverRows_ until serverMode(true) first connects the server twins, and go straight to the
 * server from then on. serverDown, serverBack and, in server mode, otherTerminal need that
 * connection to have been made.
 */
#include "support/touch/restaurant.h"

#include "schema/goods.h"
#include "schema/parties.h"
#include "touch/display/serial_ports.h"

namespace pdvex::touch::test {

// Notes every text, but takes a scripted answer only for a text starting with a capital Y or Z.
// Any other text, an empty one included, returns 1 and leaves the answers for the next question,
// so a test need not script plain notices.
int ScriptedHost::msgbox(const QString& text) {
    messages << text;
    // The callback runs before the answer is taken, so an answer it adds to the script can serve
    // this same box.
    if (onBox)
        onBox(text);
    if (!text.startsWith('Y') && !text.startsWith('Z'))
        return 1;
    return nextOf(answers, 6);
}

// The entry is noted before the callback runs, so windows that the callback opens in turn come
// after this one in opened. The mobile flag changes only the first part of the entry, from
// tsbomadd1 to mtsbomadd1.
void RestaurantHost::sizeAndSeasoningWindow(const OptionCall& call) {
    opened << QString("%1|%2|%3|%4|%5")
                  .arg(globals.mobile ? "mtsbomadd1" : "tsbomadd1")
                  .arg(call.kindNo)
                  .arg(call.goodsNo)
                  .arg(call.menuNo.trimmed(), call.seasoningSource);
    if (onSizeAndSeasoning)
        onSizeAndSeasoning(call);
}

// Works like sizeAndSeasoningWindow, but its entry has no seasoning source: goods 1 of kind 1 in
// menu C1 give "tsbomadd2|1|1|C1".
void RestaurantHost::setMealWindow(const OptionCall& call) {
    opened << QString("%1|%2|%3|%4")
                  .arg(globals.mobile ? "mtsbomadd2" : "tsbomadd2")
                  .arg(call.kindNo)
                  .arg(call.goodsNo)
                  .arg(call.menuNo.trimmed());
    if (onSetMeal)
        onSetMeal(call);
}

Decimal RestaurantHost::quantityWindow() {
    opened << "qtyadd";
    return nextOf(quantities, Decimal(0));
}

// Passes the present quantity to nextOf, where quantityWindow passes 0. The entry holds it through
// plain, so 2.00 is noted as "tqtyadd|2".
Decimal RestaurantHost::itemQuantityWindow(const Decimal& present) {
    opened << (globals.mobile ? "mtqtyadd|" : "tqtyadd|") + plain(present);
    return nextOf(itemQuantities, present);
}

// Gives the same flavour answer on every call, since it is a single value and not a queue; a test
// that needs another answer must set it between calls. The two unnamed arguments are neither noted
// nor used.
FlavourAnswer RestaurantHost::flavourWindow(const QString& menuNo, int itemNo, const QString&,
                                            const QString& goodsName, const QString&) {
    opened << QString("flavorform|%1|%2|%3").arg(menuNo.trimmed()).arg(itemNo).arg(goodsName);
    return flavour;
}

// The offer comes by reference, so the callback answers by changing it in place. Without a
// callback the caller gets it back as it was.
void ScriptedHost::addOnWindow(AddOnOffer& offer) {
    opened << "getitemg|" + plain(offer.maxQuantity);
    if (onAddOn)
        onAddOn(offer);
}

void RestaurantHost::companionWindow(RowSet& companions) {
    opened << "gettsmenui2";
    if (onCompanions)
        onCompanions(companions);
}

Verification RestaurantHost::verificationForm(int form) {
    opened << QString("class%1").arg(form);
    return verification;
}

// The five texts go in with one arg call, so a percent sign inside a table number or area is not
// taken for a place marker. The add mode is noted as T or F, and the callback is told the table
// number alone.
void RestaurantHost::orderingScreen(const QString& tableNo, const QString& time, const QString& area,
                                    const QString& salesNo, bool addMode) {
    opened << QString("output4|%1|%2|%3|%4|%5").arg(tableNo, time, area, salesNo, addMode ? "T" : "F");
    if (onOrdering)
        onOrdering(tableNo);
}

// The callback edits the pieces in place and its result says how the editor was left. With no
// callback the result is false and the pieces stay untouched.
bool RestaurantHost::splitEditor(const QString& tableNo, const QString& area, int motherKey, RowSet& pieces) {
    opened << QString("sptable|%1|%2|%3").arg(tableNo, area).arg(motherKey);
    return onSplit ? onSplit(pieces) : false;
}

Decimal RestaurantHost::readWeight(const QString& code) {
    opened << "readweight|" + code;
    return nextOf(weights, Decimal(0));
}

QString plain(const Decimal& number) {
    QString text = number.toString();
    // Zeros are cut only behind a decimal point; without this check 100 would shrink to "1".
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        // When all decimals were zeros the bare point is left over, as in "3.", and has to go too.
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

namespace {

// Used by the constructor and by otherWorkstation, so both open the same databases of the same
// site.
StoreLocation locationOf(const ScratchSite& site) {
    return site.location({Tables::kLocalDatabase, "st", Tables::kLightDatabase});
}

} // namespace

void Restaurant::insert(const Table& table, Values values) {
    Record row(table);
    for (const auto& [name, value] : values)
        row.set(table.field(name), value);
    put(row);
}

// Routes the row by the database its table belongs to. A server row is queued while there is no
// connection, which lets the constructor describe server data without needing a server.
void Restaurant::put(const Record& row) {
    if (row.shape().table()->databaseName() != Tables::kServerDatabase)
        store.insert(row);
    else if (twins_)
        twins_->source().insert(row);
    else
        serverRows_.push_back(row);
}

// Collects the names of the given fields beside their values, so the update is told which columns
// to write; the other fields of the record were never set. It writes through the host's present
// source, whereas put chooses by the table's database.
void Restaurant::change(const Table& table, const Condition& where, Values values) {
    Record row(table);
    Fields changed;
    for (const auto& [name, value] : values) {
        row.set(table.field(name), value);
        changed.push_back(table.field(name));
    }
    host.source().rows.updateAll(table, where, row, changed);
}

void Restaurant::emptyTables() {
    // The "st" list repeats the one the constructor creates; a table added there has to be added
    // here as well, or its rows survive the emptying.
    for (const Database& database : {localTables().database(), localTables().lightDatabase(),
                                     Database{"st", {&db::goods, &db::ctm}, {}}})
        for (const Table* table : database.tables)
            store.removeAll(*table);
    // Queued rows must go as well, or a later connectServer would bring the removed data back.
    serverRows_.clear();
    if (twins_)
        for (const Table* table : serverTables().database().tables)
            twins_->source().removeAll(*table);
}

// Connects on the first switch to the server only; switching off just clears the flag and keeps
// the connection for the next time. On false the test has been marked as skipped and the mode is
// unchanged, so the caller should return at once.
bool Restaurant::serverMode(bool on) {
    if (on && !twins_) {
        if (!ServerTwins::configured()) {
            ServerTwins::skipTest();
            return false;
        }
        connectServer();
    }
    host.psqlquery = on;
    return true;
}

void Restaurant::connectServer() {
    twins_ = std::make_unique<ServerTwins>(std::vector<Database>{serverTables().database()});
    host.sources.server = &twins_->source();
    // The queued rows go in as one transaction, and the queue is emptied only after the commit.
    // Later rows bypass the queue, because twins_ is already set.
    Transaction all(twins_->source());
    for (const Record& row : serverRows_)
        twins_->source().insert(row);
    all.commit();
    serverRows_.clear();
}

// Needs an earlier serverMode(true) that succeeded, because twins_ is null until then. The same
// holds for serverBack.
void Restaurant::serverDown() {
    twins_->down();
}

void Restaurant::serverBack() {
    // The host lets go of its source before back() runs, so it holds no pointer to the old one
    // meanwhile, and then takes the one that back() returns.
    host.sources.server = nullptr;
    host.sources.server = &twins_->back();
}

// Fills only the part that fits the present mode: a connection with its source in server mode,
// otherwise a second store on the same files.
OtherTerminal Restaurant::otherTerminal() const {
    OtherTerminal other;
    if (host.psqlquery) {
        other.connection = twins_->connect();
        // The source is built on the connection, so the connection has to be set first.
        other.server = std::make_unique<ServerSource>(*other.connection);
    } else {
        other.store = otherWorkstation();
    }
    return other;
}

// The location of the store comes from site, so site has to be declared before store in the class.
// No twins exist yet, so all server rows put here end up in the queue.
Restaurant::Restaurant() : store(locationOf(site)) {
    store.create(localTables().database());
    store.create({"st", {&db::goods, &db::ctm}, {}});
    store.create(localTables().lightDatabase());
    // The server source stays null until connectServer sets it.
    host.sources = {&store, nullptr};
    host.folder = site.folder();
    host.settings.setmark(Settings::kFirst, 250, 3, "000"); // whole quantities, prices and amounts
    host.looks.menuColour = colourOf(250, 240, 220);
    host.looks.kindColour = colourOf(230, 240, 250);
    host.looks.goodsColour = colourOf(255, 255, 255);
    host.looks.optionColour = colourOf(245, 245, 245);
    host.looks.emptyColour = colourOf(200, 230, 200);
    host.looks.usedColour = colourOf(250, 180, 120);
    host.looks.reservedColour = colourOf(250, 230, 120);
    host.looks.paidColour = colourOf(160, 200, 250);
    host.globals.nowUser = "SA";
    host.globals.runId = "RUN1";
    host.order.header.set(orderHeader().taxrate, 5);
    host.addPad(pads::menus, "mbtn", 6);
    host.addPad(pads::kinds, "kbtn", 6);
    host.addPad(pads::goods, "gbtn", 6);

    // Menus, their kinds and goods.
    both(&Tables::tsmenu, {{"tsmno", "A1"}, {"tsmname", "午餐"}, {"showmk", 1}, {"tindex", 1}});
    both(&Tables::tsmenu, {{"tsmno", "B1"}, {"tsmname", "飲料"}, {"showmk", 1}, {"tindex", 3}});
    // The tindex values give the order A1, C1, B1, so a list sorted by them differs from one
    // sorted by menu number.
    both(&Tables::tsmenu, {{"tsmno", "C1"}, {"tsmname", "套餐"}, {"showmk", 1}, {"tindex", 2}});
    // The one menu with showmk 0; it has no kinds either.
    both(&Tables::tsmenu, {{"tsmno", "D1"}, {"tsmname", "宵夜"}, {"showmk", 0}});
    both(&Tables::tsmmk, {{"tsmno", "A1"}, {"pkno", 1}, {"line_no", 1}, {"mkdname", "麵類"}});
    both(&Tables::tsmmk, {{"tsmno", "A1"}, {"pkno", 2}, {"line_no", 2}, {"mkdname", "飯類"}});
    both(&Tables::tsmmk, {{"tsmno", "A1"}, {"pkno", 3}, {"line_no", 3}, {"mkdname", "小菜"}, {"tstqty", 1}});
    both(&Tables::tsmmk, {{"tsmno", "B1"}, {"pkno", 1}, {"line_no", 1}, {"mkdname", "冷飲"}});
    both(&Tables::tsmmk, {{"tsmno", "C1"}, {"pkno", 1}, {"line_no", 1}, {"mkdname", "套餐"}});
    // Writes each row twice, once for the local and once for the server tables, since a record is
    // tied to the fields of its own table. The extra values are set last, so they win over the
    // fixed ones.
    const auto goods = [&](const char* menu, int kind, int serial, const char* no, const char* name,
                           int price, Values more = {}) {
        for (const Tables* t : {&localTables(), &serverTables()}) {
            Record row(t->tsmmg);
            row.set(t->tsmmg.tsmno, menu).set(t->tsmmg.kpkno, kind).set(t->tsmmg.pkno, serial);
            row.set(t->tsmmg.line_no, serial).set(t->tsmmg.goodno, no).set(t->tsmmg.goodname2, name);
            row.set(t->tsmmg.listprice, price);
            for (const auto& [field, value] : more)
                row.set(t->tsmmg.field(field), value);
            put(row);
        }
    };
    // The sizeqty of 2 matches the two tsmmgs rows below, as the tstqty of N002 matches its two
    // tsmmgt rows and the pakqty of S001 its two tsmmgp rows. Keep the counts in step when adding
    // rows.
    goods("A1", 1, 1, "N001", "牛肉麵", 110, {{"sizeqty", 2}, {"cost", 40}});
    goods("A1", 1, 2, "N002", "陽春麵", 60, {{"tstqty", 2}});
    goods("A1", 1, 3, "N003", "炸醬麵", 80);
    goods("A1", 1, 4, "N004", "麻醬麵", 70, {{"stopmark", 1}});
    goods("A1", 1, 5, "N005", "餛飩麵", 85, {{"kbmark", 1}});
    const char* rice[] = {"滷肉飯", "雞腿飯", "排骨飯", "焢肉飯", "鱈魚飯", "牛腩飯", "蝦仁飯"};
    // Makes R001 to R007 at 40 to 100 in steps of 10. The text behind qPrintable lives until the
    // call ends, and both rows are put before that.
    for (int i = 0; i < 7; ++i)
        goods("A1", 2, i + 1, qPrintable(QString("R%1").arg(i + 1, 3, 10, QChar('0'))), rice[i], 40 + 10 * i);
    goods("A1", 3, 1, "V001", "燙青菜", 40);
    goods("B1", 1, 1, "D001", "紅茶", 30);
    goods("B1", 1, 2, "D002", "綠茶", 30);
    goods("C1", 1, 1, "S001", "商業套餐", 180, {{"pakmark", 1}, {"pakqty", 2}});
    goods("C1", 1, 2, "S002", "兒童套餐", 120, {{"pakmark", 1}});

    // The goods master: a master price wins over the menu's, a price of 0 leaves the menu's.
    const auto master = [&](const char* no, const char* name, int price, int cost, int scost) {
        Record row(db::goods);
        row.set(db::goods.goodno, no).set(db::goods.goodname, name).set(db::goods.listprice, price);
        row.set(db::goods.cost, cost).set(db::goods.scost, scost);
        store.insert(row);
        insert(serverTables().goods,
               {{"goodno", no}, {"goodname", name}, {"listprice", price}, {"cost", cost}, {"scost", scost}});
    };
    // By the rule above N001 sells at 120 instead of 110 and N005 at 90 instead of 85, while N003
    // keeps its menu price of 80.
    master("N001", "牛肉麵", 120, 50, 45);
    master("N002", "陽春麵", 60, 20, 18);
    master("N003", "炸醬麵", 0, 25, 22);
    master("N005", "餛飩麵", 90, 30, 28);
    master("D001", "紅茶", 30, 5, 5);
    master("D002", "綠茶", 30, 5, 5);
    master("S001", "商業套餐", 180, 70, 65);
    Record customer(db::ctm);
    customer.set(db::ctm.ctmno, "C001").set(db::ctm.discrate, 90);
    store.insert(customer);
    insert(serverTables().ctm, {{"ctmno", "C001"}, {"discrate", 90}});

    // Sizes of the beef noodles; seasonings of the plain noodles and of the noodle kind.
    both(&Tables::tsmmgs, {{"tsmno", "A1"},
                           {"kpkno", 1},
                           {"gpkno", 1},
                           {"line_no", 1},
                           {"pkno", 1},
                           {"sizename", "大碗"},
                           {"listprice", 150}});
    both(&Tables::tsmmgs, {{"tsmno", "A1"},
                           {"kpkno", 1},
                           {"gpkno", 1},
                           {"line_no", 2},
                           {"pkno", 2},
                           {"sizename", "小碗"},
                           {"listprice", 0}});
    both(&Tables::tstst, {{"gtstno", "T01"}, {"gtstname", "辣度"}});
    both(&Tables::tstst, {{"gtstno", "T02"}, {"gtstname", "加料"}});
    both(&Tables::tsmmgt, {{"tsmno", "A1"}, {"kpkno", 1}, {"gpkno", 2}, {"line_no", 1}, {"gtstno", "T01"}});
    both(&Tables::tsmmgt, {{"tsmno", "A1"}, {"kpkno", 1}, {"gpkno", 2}, {"line_no", 2}, {"gtstno", "T02"}});
    // The kind has only group T01 while N002 has T01 and T02, so the result shows whether the
    // goods' own groups or those of the kind were used.
    both(&Tables::tsmmkt, {{"tsmno", "A1"}, {"kpkno", 1}, {"line_no", 1}, {"gtstno", "T01"}});
    const char* hot[] = {"小辣", "中辣", "大辣"};
    for (int i = 0; i < 3; ++i)
        both(&Tables::tststm,
             {{"gtstno", "T01"}, {"pkno", i + 1}, {"line_no", i + 1}, {"tstname", hot[i]}, {"oneflag", 1}});
    const std::pair<const char*, Decimal> extras[] = {
        {"加蛋", 10},   {"加麵", 15},  {"加菜", Decimal::fromUnits(25, 1)}, {"加肉", 30}, {"加豆干", 10},
        {"加海帶", 10}, {"加貢丸", 15}};
    for (int i = 0; i < 7; ++i)
        both(&Tables::tststm, {{"gtstno", "T02"},
                               {"pkno", i + 1},
                               {"line_no", i + 1},
                               {"tstname", extras[i].first},
                               {"addprice", extras[i].second},
                               {"maxflag", 2}});

    // The business set meal: a main dish and a drink.
    both(
        &Tables::tsmmgp,
        {{"tsmno", "C1"}, {"kpkno", 1}, {"gpkno", 1}, {"line_no", 1}, {"gtstno", "S01"}, {"pkname", "主餐"}});
    both(
        &Tables::tsmmgp,
        {{"tsmno", "C1"}, {"kpkno", 1}, {"gpkno", 1}, {"line_no", 2}, {"gtstno", "S02"}, {"pkname", "飲料"}});
    both(&Tables::tststg, {{"gtstno", "S01"}});
    both(&Tables::tststg, {{"gtstno", "S02"}, {"addmark", 1}});
    // The goodno of each choice names goods entered above, R002 and R003 for the main dish, D001
    // and D002 for the drink. In both groups the second choice has an addprice and the first has
    // none.
    both(&Tables::tststgi, {{"gtstno", "S01"},
                            {"pkno", 1},
                            {"line_no", 1},
                            {"pkgoodname", "雞腿飯"},
                            {"goodno", "R002"},
                            {"oneflag", 1}});
    both(&Tables::tststgi, {{"gtstno", "S01"},
                            {"pkno", 2},
                            {"line_no", 2},
                            {"pkgoodname", "排骨飯"},
                            {"goodno", "R003"},
                            {"addprice", 10},
                            {"oneflag", 1}});
    both(&Tables::tststgi, {{"gtstno", "S02"},
                            {"pkno", 1},
                            {"line_no", 1},
                            {"pkgoodname", "紅茶"},
                            {"goodno", "D001"},
                            {"qtyflag", 1}});
    both(&Tables::tststgi, {{"gtstno", "S02"},
                            {"pkno", 2},
                            {"line_no", 2},
                            {"pkgoodname", "綠茶"},
                            {"goodno", "D002"},
                            {"addprice", 5},
                            {"qtyflag", 1}});

    // The menu items of the two-pad screen.
    const auto item = [&](const char* menu, int serial, const char* name, int price, Values more = {}) {
        for (const Tables* t : {&localTables(), &serverTables()}) {
            Record row(t->tsmenui);
            row.set(t->tsmenui.tsmno, menu).set(t->tsmenui.pkno, serial).set(t->tsmenui.tiindex, serial);
            row.set(t->tsmenui.goodname, name).set(t->tsmenui.saleprice, price);
            row.set(t->tsmenui.goodno, QString("M%1%2").arg(menu).arg(serial));
            for (const auto& [field, value] : more)
                row.set(t->tsmenui.field(field), value);
            put(row);
        }
    };
    item("A1", 1, "牛肉麵", 120, {{"cost", 50}});
    item("A1", 2, "麻辣鍋", 300, {{"goodtype", 1}});
    item("A1", 3, "秤重滷味", 2, {{"weightmk", 1}});
    item("A1", 4, "商業簡餐", 200, {{"goodtype", 2}});
    item("A1", 5, "鍋貼", 60, {{"mebprice", 50}});
    // Gives serials 1 to 7 at prices 36 to 42, as the price counts from i and the serial from i -
    // 5.
    for (int i = 6; i <= 12; ++i)
        item("B1", i - 5, qPrintable(QString("飲品%1").arg(i - 5)), 30 + i);
    both(&Tables::tsfset, {{"tsmno", "A1"}, {"pkno", 2}, {"fsetno", "F1"}});
    // These rows belong to item 4 by menu and serial, unlike the tststg rows above, which are
    // keyed by gtstno. The space before the first name is part of the stored data.
    both(&Tables::tststg, {{"tsmno", "A1"}, {"pkno", 4}, {"goodname", " 例湯"}, {"saleprice", 20}});
    both(&Tables::tststg, {{"tsmno", "A1"}, {"pkno", 4}, {"goodname", "紅茶"}, {"saleprice", 25}});

    // Tastes.
    const char* tastes[] = {"少冰", "去冰", "半糖",   "無糖", "加辣", "不辣",
                            "少鹽", "去蔥", "去香菜", "加蒜", "加醋", "加檸檬"};
    // Numbers run from "01" to "12", padded so that they sort as text. Every third taste, 03, 06,
    // 09 and 12, costs 5 and the others are free.
    for (int i = 0; i < 12; ++i)
        both(&Tables::taste, {{"tasteno", QString("%1").arg(i + 1, 2, 10, QChar('0'))},
                              {"taname", tastes[i]},
                              {"taprice", i % 3 == 2 ? 5 : 0}});

    // The table map: the hall (A) with six tables, the terrace (B) with three.
    both(&Tables::tsarea, {{"areano", "A"}, {"areaname", "大廳"}, {"imaxno", 6}});
    both(&Tables::tsarea, {{"areano", "B"}, {"areaname", "露臺"}, {"imaxno", 3}});
    // Lays the tables out three to a row; the division drops the remainder before the
    // multiplication. Table 5 has i - 1 = 4, so row 1 and column 1, which puts it at top 150 and
    // left 190. Steps of 170 and 130 leave gaps of 20 around tables of 150 by 110. The count of 6
    // has to match the imaxno of the area.
    for (int i = 1; i <= 6; ++i)
        both(&Tables::tstable, {{"areano", "A"},
                                {"pkno", i},
                                {"line_no", i},
                                {"tableno", QString("A0%1").arg(i)},
                                {"tbtop", 20 + (i - 1) / 3 * 130},
                                {"tbleft", 20 + (i - 1) % 3 * 170},
                                {"tbwidth", 150},
                                {"tbheight", 110},
                                {"tbpamt", 4},
                                {"usetime", 90},
                                {"tbfont", "Noto Sans CJK TC,14,"}});
    // A single row at left 20, 190 and 360. These tables set no tbfont, unlike those in the hall.
    for (int i = 1; i <= 3; ++i)
        both(&Tables::tstable, {{"areano", "B"},
                                {"pkno", i},
                                {"line_no", i},
                                {"tableno", QString("B0%1").arg(i)},
                                {"tbtop", 20},
                                {"tbleft", 20 + (i - 1) * 170},
                                {"tbwidth", 150},
                                {"tbheight", 110},
                                {"tbpamt", 2},
                                {"usetime", 60}});
    // Ties the user SA, whom the globals name as the present user, to sales number S01; the two
    // have to agree.
    both(&Tables::psusermark, {{"logno", "SA"}, {"salesno", "S01"}});
}

// Opens a second store on the same location and creates no tables, as the constructor has already
// done so. The caller owns it.
std::unique_ptr<Store> Restaurant::otherWorkstation() const {
    return std::make_unique<Store>(locationOf(site));
}

// Gives the order as "name|quantity|price" in the order of its lines, with numbers through plain,
// so two bowls at 120 read "牛肉麵|2|120". An empty order gives an empty list.
QStringList Restaurant::lines() const {
    QStringList all;
    const OrderLines& l = orderLines();
    for (const Record& line : host.order.lines)
        all << QString("%1|%2|%3").arg(line[l.goodname2], plain(line[l.tradeqty]), plain(line[l.saleprice]));
    return all;
}

} // namespace pdvex::touch::test
