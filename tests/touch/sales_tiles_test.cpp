/*
 * Touches the twin, process, server sales, entry, rental, text and lending tiles of a shop host
 * and compares the lines, totals, messages and opened forms that result. A test puts goods and
 * settings in place, calls a touch function with a tile, then reads the host that the call
 * changed. The host carries its state from one touch to the next, so the steps inside a test
 * depend on their order and on the explicit resets between them. Forms are answered through
 * callbacks set on the host.
 */
#include "platform/dbf/dbf.h"
#include "support/touch/shop.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SalesTiles = Shop;

// Fills in only the code and leaves the rest of the tile at its defaults. The code may be a goods
// number or a barcode: 4710001 is the barcode of A001.
Tile tileOf(const QString& code) {
    Tile tile;
    tile.pgoodno = code;
    return tile;
}

// Walks one sale through pricing, tax, the second screen and composed goods, each stage building
// on the lines left by the one before. Emptying the order between stages would change the amounts
// and serials expected further down.
TEST_P(SalesTiles, TheTwinTilePricesByItsOwnRuleAndAsksForPeopleOnTheServer) {
    setting('6', 32, "1"); // dealer prices
    setting('6', 34, "1");
    setting('6', 40, "1"); // standard costs
    setting('5', 293, "1");
    setting('5', 400, "1");
    setting('5', 123, "1");
    host.fields.customer = "M01";
    changeGoods("A001", {{"peoplemk", 1}, {"gdrate1", 30}});
    host.people = {3, 4}; // the last answer stands
    EXPECT_TRUE(touchTwinGoodsTile(host, tileOf("4710001")));
    EXPECT_TRUE(touchTwinGoodsTile(host, tileOf("A001")));
    // Barcode and goods number lead to the same goods, so the second touch raises the first line
    // to 2 instead of adding another. 18 is the dealer price; the process tile's test charges 20
    // for the same goods.
    EXPECT_THAT(lines(), ElementsAre("A001|2|18|"));
    const Record& line = host.order.lines[0];
    EXPECT_EQ(line[orderLines().cost], 7);
    EXPECT_EQ(line[orderLines().rate1], 30);
    const bool onServer = GetParam() == Side::Server;
    EXPECT_EQ(line[orderLines().peopleqty], onServer ? 4 : 0); // never asked on the local tables
    // Both touches ask, also the one that only raises the quantity.
    EXPECT_EQ(host.opened.count("peopleadd|0|0|0"), onServer ? 2 : 0);

    // In English the three-part invoice has its English name.
    host.fields.tax = 9;
    host.fields.invoiceKind = "三聯";
    host.settings.setmark('0', 97, 1, "!");
    // With the English setting on, the Chinese kind does not lead to a new tax: the 9 typed above
    // must survive the touch.
    touchTwinGoodsTile(host, tileOf("NOSUCH"));
    EXPECT_THAT(host.messages, ElementsAre("S The absence of such goods, please re-enter"));
    EXPECT_EQ(host.fields.tax, 9);
    host.fields.invoiceKind = "Plus_tax";
    touchTwinGoodsTile(host, tileOf("B002"));
    // Two A001 at 18 and one B002 at 30 make 66. Five percent of that is 3.3, which is rounded to
    // 3.
    EXPECT_EQ(host.fields.amount, 66);
    EXPECT_EQ(host.fields.tax, 3); // a fixed 5 %

    // The second screen's rows are brought in line with the sale as a whole.
    const Fields fields{Text("goodname2", 40), Text("okind", 6),          Text("gnote2", 20),
                        Text("rem", 100),      Number("tradeqty", 13, 3), Number("saleprice", 14, 4),
                        Number("prtmark", 1),  Number("pkno", 5),         Number("bpkno", 5),
                        Number("delmark", 1)};
    // The table starts with a row of serial 9, which no line of the sale has. The touch keeps that
    // row but sets its delmark to 1, and writes rows for all lines of the sale, not just for the
    // one touched.
    RowSet stale(fields);
    stale.append().set(fields[0], "舊的").set(fields[7], 9);
    writeDbf(site.path("scr2_datai.dbf"), stale);
    setting('6', 84, "1");
    setting('6', 85, "0");
    touchTwinGoodsTile(host, tileOf("B002"));
    QStringList shown;
    for (const Record& row : secondScreenRows(site.folder()))
        shown << row.value(fields[0]).text() + "|" + plain(row.value(fields[4]).number()) + "|" +
                     plain(row.value(fields[7]).number()) + "|" + plain(row.value(fields[9]).number());
    EXPECT_THAT(shown, ElementsAre("舊的|0|9|1", "礦泉水|2|1|0", "餅乾|2|2|0"));

    // Composed goods go to the host's form, which enters their lines under the serial taken. A second touch
    // increases the product and its components (of the English kind word here) in proportion, and the second
    // screen names the form's lines by their goods.
    setting(Settings::kFirst, 399, "!");
    changeGoods("B001", {{"bommark", 1}});
    const OrderLines& l = orderLines();
    // Plays the form: it enters the product under the serial it was handed and takes a further
    // serial for the component.
    host.onComposedGoods = [&](int serial) {
        Order& sale = host.order;
        sale.lines.append()
            .set(l.line_no, 3)
            .set(l.goodno, "B001")
            .set(l.tradeqty, 1)
            .set(l.saleprice, 300)
            .set(l.pkno, serial);
        const int part = takeLineSerial(sale);
        // Neither line gets a goodname2, so the names expected on the second screen have to be
        // looked up by goods number.
        Record& component = sale.lines.append();
        component.set(l.line_no, part).set(l.goodno, "B002").set(l.tradeqty, 2).set(l.pkno, part);
        component.set(l.okind, "Attach").set(l.prodno, "B001").set(l.gnote15, rightAligned(2, 13));
        // Index 2 is the product's line, after A001 and B002.
        sale.current = 2;
    };
    host.opened.clear();
    touchTwinGoodsTile(host, tileOf("B001"));
    touchTwinGoodsTile(host, tileOf("B001"));
    // Only the first touch opens the form, with serial 3. The component took 4, which is where the
    // header's counter stays, because the second touch needs no serial: it doubles the quantities
    // 1 and 2 to 2 and 4.
    EXPECT_THAT(host.opened, ElementsAre("bomadd|3"));
    EXPECT_EQ(host.order.header[orderHeader().imaxno], 4);
    EXPECT_THAT(lines(), ElementsAre("A001|2|18|", "B002|2|30|", "B001|2|300|", "B002|4|0|Attach"));
    shown.clear();
    for (const Record& row : secondScreenRows(site.folder()))
        shown << row.value(fields[0]).text() + "|" + plain(row.value(fields[4]).number());
    EXPECT_THAT(shown, ElementsAre("舊的|0", "礦泉水|2", "餅乾|2", "禮盒|2", "餅乾|4"));
    setting('6', 84, "0");

    if (onServer) {
        serverDown();
        host.messages.clear();
        // The failure shows in the result and in a message, and the sale keeps its four lines.
        EXPECT_FALSE(touchTwinGoodsTile(host, tileOf("A001")));
        EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統"));
        EXPECT_EQ(host.order.lines.size(), 4);
    }
}

// Ordinary goods go on to the edit form, goods with prmark to the form of process steps. The steps
// and their names are inserted in the local tables only, yet both sides expect them, so this tile
// must not look for them on the server.
TEST_P(SalesTiles, TheProcessTileAddsAProductWithItsChosenSteps) {
    both(&ShopTables::goods, {{"goodno", "W001"}, {"goodname", "西裝"}, {"listprice", 2000}, {"prmark", 1}});
    const ProcessSteps& steps = localShopTables().prbitem;
    // Four steps, of which only K12 and K15 get a name below. The other two must still be offered.
    for (int serial : {12, 13, 15, 16})
        insert(steps, {{"goodno", "W001"}, {"mkno", QString("K%1").arg(serial)}, {"pkno", serial}});
    insert(localShopTables().makei, {{"mkno", "K12"}, {"mkname", "修改褲長"}});
    insert(localShopTables().makei, {{"mkno", "K15"}, {"mkname", "繡名"}});
    setting('6', 333, "1");
    setting('6', 377, "1");
    const Tile water = tileOf("A001");
    touchProcessTile(host, water);
    touchProcessTile(host, water);
    touchProcessTile(host, tileOf("NOSUCH")); // unknown goods count as ordinary goods: the edit still opens
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|"));
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    EXPECT_THAT(host.opened, ElementsAre("shape9", "shape9", "shape9"));

    // Cancelled: nothing changes, the counters neither.
    host.opened.clear();
    // No onProcessOptions is set yet, so the form comes back unconfirmed. The counter stays at 1,
    // the serial of A001, and the next product therefore gets 2.
    touchProcessTile(host, tileOf("W001"));
    EXPECT_THAT(host.opened, ElementsAre("prbom1"));
    EXPECT_EQ(host.order.header[orderHeader().imaxno], 1);

    setting('7', 26, "1");
    // Chooses the first and third of the four steps, those of serials 12 and 15, and confirms.
    host.onProcessOptions = [](ProcessOptions& options) {
        const ProcessOptions::Columns& c = ProcessOptions::columns();
        ASSERT_EQ(options.steps.size(), 4);
        EXPECT_EQ(options.steps[1][c.mkname], ""); // a process without a name
        options.steps[0].set(c.chomk, 1).set(c.mkspec, "短 2 公分");
        options.steps[2].set(c.chomk, 1);
        options.confirmed = 1;
        options.processQuantity = 1;
        options.processPrice = 300;
        options.list2 = "備註";
    };
    touchProcessTile(host, tileOf("W001"));
    EXPECT_EQ(host.opened.last(), "prbom1k");
    // The price of 300 comes from the form, not from the list price of 2000. Each chosen step
    // follows as a line of its own at price 0.
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "W001|1|300|", "|1|0|附", "|1|0|附"));
    const OrderLines& l = orderLines();
    // The serials of the chosen steps, each followed by a comma, the last one too.
    EXPECT_EQ(host.order.lines[1][l.pklist1], "12,15,");
    EXPECT_EQ(host.order.lines[1][l.pklist2], "備註");
    EXPECT_EQ(host.order.lines[2][l.goodname2], "-修改褲長");
    EXPECT_EQ(host.order.lines[2][l.rem], "短 2 公分");
    // The product and its steps share bpkno 2, which is the product's own serial, while pkno runs
    // on through 2, 3 and 4. The shared number ties the steps to their product.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(host.order.lines[i][l.bpkno], 2);
        EXPECT_EQ(host.order.lines[i][l.pkno], i + 1);
        EXPECT_EQ(host.order.lines[i][l.line_no], i + 1);
    }
    EXPECT_EQ(host.tileFields.totalQuantity, 3); // the steps count for nothing
    // Two A001 at 20 and the product at 300.
    EXPECT_EQ(host.fields.amount, 340);
    EXPECT_EQ(host.fields.lastGoods, "西裝");
    EXPECT_EQ(host.opened.count("shape9"), 0); // no edit after a process product
}

// The sale stops, price breaks and customer price go into the server's tables only, and the same
// results are expected for both values of the parameter. The clock decides which stops and prices
// apply, so it is set before each stage.
TEST_P(SalesTiles, TheServerSalesTileReadsTheServerWhateverTheMode) {
    const ShopTables& st = serverShopTables();
    insert(st.endsales, {{"goodno", "B002"},
                         {"gmark", 0},
                         {"besdate", QDate(2026, 12, 1)},
                         {"eesdate", QDate(2026, 12, 31)}});
    insert(st.endsales, {{"goodno", "B003"}, {"gmark", 0}, {"besdate", QDate(2026, 12, 1)}});
    insert(st.endsales, {{"goodno", "A001"}, {"gmark", 0}, {"eesdate", QDate(2026, 12, 31)}});
    // One A001 falls within the first quantity step, up to 5, and costs 90. B003 has a row without
    // any steps and must keep its own price of 50.
    insert(st.goods2,
           {{"goodno", "A001"}, {"maxqty1", 5}, {"mprice1", 90}, {"maxqty2", 10}, {"mprice2", 80}});
    insert(st.goods2, {{"goodno", "B003"}});
    // This price is for customer M01 and plays no part until the test sets that customer.
    insert(st.cgitem,
           {{"goodno", "B002"}, {"ctmno", "M01"}, {"saleprice", 25}, {"edate", QDate(2026, 12, 29)}});
    setting('9', 338, "1");
    setting('4', 81, "1");
    // Both end days of the stop refuse, barcode or not, and a stop without a first day holds up to its
    // last; the next month sells.
    for (const QDate day : {QDate(2026, 12, 1), QDate(2026, 12, 31)}) {
        host.clock = QDateTime(day, QTime(10, 0));
        // Two days with two codes each give the four refusals counted below. The barcode stands
        // for A001, whose stop has no first day.
        touchServerSalesTile(host, tileOf("B002"));
        touchServerSalesTile(host, tileOf("4710001"));
    }
    EXPECT_THAT(host.order.lines, IsEmpty());
    EXPECT_EQ(host.messages.size(), 4);
    EXPECT_TRUE(host.messages[0].startsWith("S 此商品目前於"));
    host.clock = QDateTime(QDate(2027, 1, 1), QTime(10, 0));
    touchServerSalesTile(host, tileOf("B002"));
    touchServerSalesTile(host, tileOf("B003")); // a stop without a last day never refuses
    touchServerSalesTile(host, tileOf("4710001"));
    touchServerSalesTile(host, tileOf("B001"));
    EXPECT_THAT(lines(), ElementsAre("B002|1|30|", "B003|1|50|", "A001|1|90|", "B001|1|300|", "B002|2|0|附",
                                     "B003|1|0|附"));
    // 30 + 50 + 90 + 300: the components of B001 come at price 0. They do count in the quantity,
    // where four single lines plus 2 and 1 make 7.
    EXPECT_EQ(host.fields.amount, 470);
    EXPECT_EQ(host.tileFields.totalQuantity, 7);
    EXPECT_EQ(host.order.current, 3); // the product stays current
    EXPECT_EQ(host.opened.count("shape9"), 4);

    host.order = Order();
    setting('4', 79, "4");
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(10, 0));
    host.fields.customer = "M01";
    // The clock is back inside the December stop of B002, so the stop has to go before these goods
    // can be sold again.
    sourceOf(st.endsales).removeAll(st.endsales, st.endsales.goodno == QString("B002"));
    touchServerSalesTile(host, tileOf("B002"));
    EXPECT_THAT(lines(), ElementsAre("B002|1|25|")); // the price list holds on its last day
    host.messages.clear();
    touchServerSalesTile(host, tileOf("NOSUCH"));
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    // Unknown goods take the name of B002 off the display, although its line is still in the sale.
    EXPECT_EQ(host.fields.lastGoods + host.tileFields.lineNo, "0");

    host.messages.clear();
    // A server that fails and a server that is absent must give the same answer, on the local side
    // as well.
    serverDown();
    EXPECT_FALSE(touchServerSalesTile(host, tileOf("A001")));
    host.sources.server = nullptr;
    EXPECT_FALSE(touchServerSalesTile(host, tileOf("A001")));
    EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統", "S 無法建立通道,請重新進入系統"));
    EXPECT_THAT(lines(), ElementsAre("B002|1|25|"));
}

TEST_P(SalesTiles, TheEntryTileFillsTheEntryFields) {
    changeGoods("A001", {{"spec", "600ml"}, {"unit", "瓶"}, {"wunit", "kg"}, {"wgprice", 12}});
    host.entry.codeBox = "4710001";
    touchEntryTile(host, tileOf("4710001"));
    // A reference, so it still shows the host's current fields after host.entry is assigned anew
    // below.
    const EntryFields& e = host.entry;
    // The barcode in the code box ends up as the goods number in its own field, and the box is
    // emptied.
    EXPECT_EQ(QStringList({e.goodsNo, e.goodsName, e.spec, e.unit, e.weightUnit, e.codeBox, e.kind}),
              QStringList({"A001", "礦泉水", "600ml", "瓶", "kg", "", "商品"}));
    EXPECT_EQ(e.weightPrice, 12);
    EXPECT_EQ(e.quantity, 1);

    setting('2', 1, "1");
    // The text 07 reaches the reading as the number 7.
    setting('2', 2, "07");
    // A reading of 0 is no weight: the touch reports it and leaves the quantity at 0 rather than
    // falling back to 1.
    host.scaleReadings = {0};
    touchEntryTile(host, tileOf("A001"));
    EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
    EXPECT_EQ(e.quantity, 0);
    EXPECT_THAT(host.opened, ElementsAre("readweight|7"));

    host.entry = {};
    touchEntryTile(host, tileOf("NOSUCH"));
    EXPECT_EQ(e.goodsNo, "");
    EXPECT_EQ(e.kind, "商品");
}

// Barcode and goods number name the same goods here too, but the second touch does not raise the
// first line as it would in a sale: it adds another line of quantity 1 with its own serial.
TEST_P(SalesTiles, TheRentalTileRentsOneUnitAtATime) {
    setting(Settings::kFirst, 336, "1");
    setting('6', 264, "1");
    host.fields.customer = "M01"; // level 3
    touchRentalTile(host, tileOf("4710001"));
    touchRentalTile(host, tileOf("A001"));
    const RentalLines& l = rentalLines();
    ASSERT_EQ(host.rental.lines.size(), 2);
    for (const Record& line : host.rental.lines) {
        EXPECT_EQ(line[l.goodno].trimmed(), "A001");
        EXPECT_EQ(line[l.rentqty], 1);
        EXPECT_EQ(line[l.saleprice], 18);
    }
    EXPECT_EQ(host.rental.lines[1][l.pkno], 2);
    EXPECT_EQ(host.fields.amount, 36);
    EXPECT_EQ(host.rental.header[rentalHeader().taxamount], 36);
    EXPECT_THAT(host.opened, ElementsAre("shape9", "shape9"));
    EXPECT_THAT(host.order.lines, IsEmpty()); // the sale is untouched

    host.fields.invoiceKind = "三聯";
    host.settings.setmark(Settings::kFirst, 252, 1, "2");
    touchRentalTile(host, tileOf("B002")); // no dealer price of level 3: charged 0
    EXPECT_EQ(host.rental.lines[2][l.saleprice], 0);
    touchRentalTile(host, tileOf("NOSUCH"));
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    EXPECT_EQ(host.rental.lines.size(), 3);
    // Two lines at 18 and one at 0 make 36, and 5 % of that is 1.80. The decimals are kept here;
    // rounding to a whole number, as in the twin tile's test, would give 2.
    EXPECT_EQ(host.fields.tax.toString(2), "1.80");
    EXPECT_EQ(host.fields.grandTotal.toString(2), "37.80");
}

TEST_P(SalesTiles, PointsAndTimedTilesCountPointsAndMinutes) {
    both(&ShopTables::goods,
         {{"goodno", "M001"}, {"goodname", "兌換券"}, {"listprice", 0}, {"pointtype", 3}, {"pointqty", 5}});
    both(&ShopTables::goods,
         {{"goodno", "M002"}, {"goodname", "會員卡"}, {"listprice", 10}, {"pointtype", 1}, {"pointqty", 5}});
    both(&ShopTables::goods,
         {{"goodno", "K001"}, {"goodname", "包廂"}, {"listprice", 300}, {"tunitqty", 90}});
    both(&ShopTables::goods,
         {{"goodno", "K002"}, {"goodname", "加時"}, {"listprice", 100}, {"tunitqty", 30}});
    both(&ShopTables::goods, {{"goodno", "K003"}, {"goodname", "停用"}, {"listprice", 100}, {"stopmark", 1}});

    TextTile points;
    points.pgoodno = "M001";
    points.pgoodname = "兌換券";
    refreshTextTile(points, host);
    EXPECT_TRUE(points.shown);
    EXPECT_EQ(points.unitText + points.priceText, ""); // points and price 0 show nothing
    EXPECT_EQ(host.tileFields.parentFontSize, 12);
    setting('3', 91, "14");
    refreshTextTile(points, host);
    EXPECT_EQ(host.tileFields.parentFontSize, 14);

    touchTextTile(host, points);
    touchTextTile(host, points);
    points.pgoodno = "M002";
    touchTextTile(host, points);
    // Each M001 takes its 5 points away and M002, of another pointtype, adds none: -5 - 5 + 0.
    // Touches are not merged, hence three lines.
    EXPECT_EQ(host.tileFields.totalQuantity, -10);
    EXPECT_EQ(host.fields.lineCount, 3);
    points.pgoodno = "4710001"; // a barcode is no goods number here
    touchTextTile(host, points);
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));

    host.order = Order();
    // The new order needs its rate set again, because the tax expected below is taken from the
    // header.
    host.order.header.set(orderHeader().taxrate, 5);
    host.messages.clear();
    TextTile timed;
    timed.kind = TextTile::Kind::Timed;
    for (const char* code : {"K001", "K002", "K003"}) {
        timed.pgoodno = code;
        // Also true for the stopped K003, which is refused with a message: a refusal is not a
        // failed touch.
        EXPECT_TRUE(touchTextTile(host, timed));
    }
    EXPECT_THAT(host.messages, ElementsAre("S 此品項目前停用狀態,請選擇其它品項"));
    // 90 minutes of K001 and 30 of K002; the stopped item adds nothing. 120 minutes read as 2.00
    // hours.
    EXPECT_EQ(host.tileFields.totalQuantity, 120);
    EXPECT_EQ(host.tileFields.hours, "(2.00)");
    host.fields.invoiceKind = "三聯";
    timed.pgoodno = "K002";
    touchTextTile(host, timed);
    EXPECT_EQ(host.fields.amount, 500);
    EXPECT_EQ(host.fields.tax, 25); // the header's rate
    EXPECT_EQ(host.fields.lastGoods, "加時");
    EXPECT_EQ(host.tileFields.lineNo, "3");

    serverDown();
    EXPECT_EQ(touchTextTile(host, timed), GetParam() == Side::Local);
    host.sources.server = nullptr;
    EXPECT_EQ(touchTextTile(host, timed), GetParam() == Side::Local);
    // The tile still holds the barcode that was not found, so true says only that the tables
    // answered, not that a line was added.
    EXPECT_TRUE(touchTextTile(host, points)); // the points tile reads the local tables only
}

// Takes one item through lending and return on each kind of tile. A pgstatus of true means free,
// and lChkmark carries the outcome of a form back to the touch.
TEST_P(SalesTiles, LendingTilesLendAndTakeBackItems) {
    both(&ShopTables::ctm, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    // The server's member table has another name for M02, so the text on the tile shows which
    // table it was read from.
    insert(serverShopTables().me_meb, {{"ctmno", "M02"}, {"ctmname", "李小華(會員)"}});
    using Kind = LendingTile::Kind;
    for (Kind kind : {Kind::Plain, Kind::Expected, Kind::Server}) {
        LendingTile tile;
        tile.kind = kind;
        tile.pgoodno = "A001";
        tile.pgoodname = "礦泉水";
        tile.pgstatus = true;
        tile.pctmno = "M02";
        tile.pbedate = QDate(2027, 1, 5);
        tile.prgb = "200,230,200";
        refreshLendingTile(tile);
        EXPECT_TRUE(tile.opaque && tile.goodsShown && !tile.memberShown); // free: no member, no date
        EXPECT_EQ(tile.backColour, colourOf(200, 230, 200));

        // The lending form lends the item; the tile reads its state from the goods.
        host.onLending = [&](const QString& goods) {
            // The date differs from the 5 January set on the tile, so the 9 January expected below
            // can only come from the goods.
            changeGoods(goods, {{"ctmno", "M02"}, {"btradeno", "B0001"}, {"bedate", QDate(2027, 1, 9)}});
            host.lChkmark = false;
        };
        int refreshed = 0;
        // The callback must run after the tile has taken over the loan, since the refresh inside
        // it builds the member text and the label checked below.
        EXPECT_TRUE(touchLendingTile(host, tile, [&] {
            ++refreshed;
            refreshLendingTile(tile);
        }));
        EXPECT_EQ(refreshed, 1);
        EXPECT_FALSE(tile.pgstatus);
        EXPECT_EQ(tile.memberText, kind == Kind::Server ? "M02/李小華(會員)" : "M02/李小華");
        EXPECT_EQ(tile.ptradeno, "B0001");
        EXPECT_EQ(tile.dateValue, QDate(2027, 1, 9));
        EXPECT_TRUE(!tile.opaque && tile.memberShown);
        EXPECT_EQ(tile.dateLabel, kind == Kind::Expected ? "預計歸還:" : "有效止日:");

        // A return form that returns nothing leaves it lent; one that returns frees it.
        host.onReturn = nullptr;
        // Without a handler lChkmark is still false from the lending, so the item stays lent. The
        // refresh callback may be null.
        touchLendingTile(host, tile, nullptr);
        EXPECT_FALSE(tile.pgstatus);
        // Sets only the mark and leaves the loan in the goods, so the tile has to become free on
        // the mark alone.
        host.onReturn = [&](const QString&) { host.lChkmark = true; };
        tile.pgoodname = "舊名";
        touchLendingTile(host, tile, nullptr);
        EXPECT_TRUE(tile.pgstatus);
        EXPECT_EQ(tile.pctmno + tile.ptradeno, "");
        // The kinds differ in the name after a return: Plain clears it, Expected keeps the tile's
        // own text and Server shows the name from the goods.
        EXPECT_EQ(tile.nameText, kind == Kind::Plain ? "" : kind == Kind::Expected ? "舊名" : "礦泉水");
        // The form receives the member and trade number of the loan, which the tile itself has
        // cleared by now.
        EXPECT_EQ(host.opened.last(), "retboradd|A001|M02|B0001");
    }

    LendingTile empty;
    // Being marked as shown is not enough: without a goods number nothing appears and a touch
    // fails.
    empty.pshow = true;
    refreshLendingTile(empty);
    EXPECT_FALSE(empty.opaque || empty.goodsShown || empty.memberShown);
    EXPECT_FALSE(touchLendingTile(host, empty, nullptr));

    // Without a server the server's lending tile opens no form.
    LendingTile onServer;
    onServer.kind = Kind::Server;
    onServer.pgoodno = "A001";
    onServer.pgstatus = true;
    host.sources.server = nullptr;
    host.opened.clear();
    host.messages.clear();
    EXPECT_FALSE(touchLendingTile(host, onServer, nullptr));
    EXPECT_THAT(host.opened, IsEmpty());
    EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統"));
}

// Runs each test once per side and ends its name in Local or Server.
INSTANTIATE_TEST_SUITE_P(BothSides, SalesTiles, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
