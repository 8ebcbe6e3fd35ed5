#include "platform/dbf/dbf.h"
#include "platform/values/dates.h"
#include "support/touch/shop.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What a tile shows, for the main sales tile and the others.
TEST(GoodsTileDisplay, ShowsItsMembersByTheTwoSwitches) {
    struct Case {
        TileKind kind;
        const char* code;
        const char* path;
        int price;
        bool pictures, prices;
        const char* shown; ///< image, caption, price back, price, name back, name
    };
    const Case cases[] = {
        {TileKind::Plain, "A001", "/p/a.png", 20, true, true, "101111"},
        {TileKind::Plain, "A001", "/p/missing.png", 20, true, false, "000011"},
        {TileKind::Plain, "A001", "", 0, false, true, "011000"},
        {TileKind::Plain, "A001", "/p/a.png", 20, false, true, "011100"},
        {TileKind::Sales, "A001", "/p/a.png", 20, true, true, "101111"},
        {TileKind::Sales, "", "/p/a.png", 20, true, true, "000000"},
        // A blank tile of the other kinds is partly shown again by the switches.
        {TileKind::Plain, " ", "/p/a.png", 20, true, true, "101111"},
        {TileKind::Plain, "", "", 0, false, true, "011000"},
    };
    for (const Case& c : cases) {
        ShopHost host;
        host.files = {"/p/a.png"};
        host.pshowpic = c.pictures;
        host.pshowpri = c.prices;
        Tile tile;
        tile.kind = c.kind;
        tile.pgoodno = c.code;
        tile.pgoodname = "礦泉水";
        tile.ppath = c.path;
        tile.pprice = c.price;
        refreshTile(tile, host);
        QString shown;
        for (bool on : {tile.imageShown, tile.captionShown, tile.priceBackShown, tile.priceShown,
                        tile.nameBackShown, tile.nameShown})
            shown += on ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.code << "|" << c.path << "|" << c.pictures << c.prices;
        EXPECT_EQ(tile.pshowname, c.pictures);
        if (c.kind == TileKind::Plain) {
            EXPECT_EQ(tile.picture, tile.imageShown ? QString(c.path) : QString());
        }
        EXPECT_EQ(tile.caption, "礦泉水");
    }
}

using GoodsTile = Shop;

TEST_P(GoodsTile, EntersGoodsByCodeAndBarcodeAndTotalsTheSale) {
    setting('9', 393, "1");
    setting('7', 84, "1");
    tap("A001");
    tap("4710001"); // the barcode of the same goods increases its line
    tap("B001");    // an assembled gift box brings its components in their order
    tap("B001");
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B001|2|300|", "B002|4|0|附", "B003|2|0|附"));
    const OrderLines& l = orderLines();
    EXPECT_EQ(host.order.lines[2][l.line_no], 3); // a component's line number is its serial
    EXPECT_EQ(host.order.lines[2][l.prodno].trimmed(), "B001");
    EXPECT_EQ(host.order.header[orderHeader().imaxno], 4);
    EXPECT_EQ(host.fields.lineCount, 4);
    EXPECT_EQ(host.tileFields.totalQuantity, 10); // components count in the quantity, not in the amount
    EXPECT_EQ(host.fields.amount, 640);
    EXPECT_EQ(host.fields.lastGoods, "禮盒");
    EXPECT_EQ(host.tileFields.lineNo, "2");
    EXPECT_THAT(host.messages, IsEmpty());

    host.fields.invoiceKind = "三聯";
    tap("T001");
    EXPECT_EQ(host.fields.amount, 700);
    EXPECT_EQ(host.fields.tax, 35); // the fixed 5 %
    EXPECT_EQ(host.fields.grandTotal, 735);

    setting('5', 394, "!"); // tax-free and zero-rated goods counted line by line
    tap("Z001");
    EXPECT_EQ(host.order.header[orderHeader().taxamount], 690);
    EXPECT_EQ(host.order.header[orderHeader().taxamount0], 50);
    EXPECT_EQ(host.fields.tax, 32); // (690 − 50) × 5 %
}

TEST_P(GoodsTile, BadInputIsSaidAndLeavesTheSaleAsItWas) {
    tap("A001");
    const QStringList before = lines();
    tap("NOSUCH");
    tap("9999999");
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入", "S 無此貨品,請重新輸入"));
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(host.fields.amount, 20);

    // A stop holds for the goods, whether it is tapped by code or by barcode.
    both(&ShopTables::endsales, {{"goodno", "A001"},
                                 {"gmark", 0},
                                 {"besdate", QDate(2026, 12, 20)},
                                 {"eesdate", QDate(2026, 12, 31)}});
    host.messages.clear();
    tap("4710001");
    EXPECT_THAT(host.messages, ElementsAre("S 此商品目前於" + formatDate(QDate(2026, 12, 20)) + "~" +
                                           formatDate(QDate(2026, 12, 31)) + "停賣狀態,請選擇其它商品"));
    EXPECT_EQ(lines(), before);

    // A server that does not answer.
    if (GetParam() == Side::Server) {
        host.messages.clear();
        serverDown();
        tap("B002");
        EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統"));
        EXPECT_EQ(lines(), before);
    }
}

TEST_P(GoodsTile, TheOrderingControlsReadTheTilesGoodsOnTheServer) {
    // The controls declare fewer fields of the server's goods than the tiles; both read the one table.
    const Source server = host.sources.current(true);
    changeGoods("B002", {{"listprice", 35}});
    EXPECT_EQ(keyPrice(server, "B002", 1), 35);
    const db::Goods& prices = serverTables().goods;
    Record row(prices);
    row.set(prices.goodno, "N001").set(prices.goodname, "新品").set(prices.listprice, 12);
    server.rows.insert(row);
    const HostGoods& goods = serverShopTables().goods;
    const auto full = server.rows.first(from(goods).where(goods.goodno == QString("N001")));
    ASSERT_TRUE(full);
    EXPECT_EQ((*full)[goods.goodname].trimmed(), "新品");
    EXPECT_EQ((*full)[goods.listprice], 12);
    EXPECT_EQ((*full)[goods.gbarcode].trimmed(), "");
    EXPECT_EQ((*full)[goods.stopmark], 0);
    EXPECT_FALSE((*full)[goods.bedate].isValid());
}

TEST_P(GoodsTile, WeighsGoodsSoldByWeight) {
    setting('0', 172, "1");
    setting('0', 173, "0");
    setting('0', 174, "03");
    setting('0', 177, "02");
    host.settings.setmark(Settings::kFirst, 250, 1, "3");
    host.scaleReadings = {0, Decimal::parse(u"2.5").value()};
    tap("C001");
    EXPECT_THAT(lines(), ElementsAre("C001|1.5|40|")); // the second read, less the tare
    EXPECT_THAT(host.opened, ElementsAre("readweight|3", "readweight|3"));

    // Nothing on the scale, or less than the tare: no line.
    for (std::deque<Decimal> readings :
         {std::deque<Decimal>{}, std::deque<Decimal>{Decimal::parse(u"0.5").value()}}) {
        host.messages.clear();
        host.scaleReadings = readings;
        tap("C001");
        EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
        EXPECT_THAT(lines(), ElementsAre("C001|1.5|40|"));
    }
    tap("A001"); // goods not sold by weight take 1 without the scale
    EXPECT_THAT(lines(), ElementsAre("C001|1.5|40|", "A001|1|20|"));
}

TEST_P(GoodsTile, PricesByTheCustomersTerms) {
    struct Case {
        const char* rule;
        const char* customer;
        const char* goods;
        const char* price;
    };
    both(&ShopTables::cgitem,
         {{"goodno", "A001"}, {"ctmno", "M01"}, {"saleprice", 15}, {"edate", QDate(2026, 12, 28)}});
    both(&ShopTables::cgitem, {{"goodno", "B002"}, {"ctmno", "M01"}, {"saleprice", 25}});
    both(&ShopTables::opitem,
         {{"goodno", "A001"}, {"ctmno", "M01"}, {"saleprice", 17}, {"tradedate", QDate(2026, 11, 1)}});
    both(&ShopTables::opitem,
         {{"goodno", "A001"}, {"ctmno", "M01"}, {"saleprice", 16}, {"tradedate", QDate(2026, 12, 1)}});
    const Case cases[] = {
        {"0", "M01", "A001", "20"}, {"1", "M01", "A001", "18"}, {"1", "", "A001", "20"},
        {"2", "M01", "A002", "90"}, // level 3 price 100 × 90 %
        {"3", "M01", "A001", "17"}, // 18 × 95 %, rounded
        {"4", "M01", "A001", "20"}, // the customer's price ran out yesterday
        {"4", "M01", "B002", "25"}, {"5", "M01", "A001", "16"}, {"5", "", "A001", "20"},
    };
    setting(Settings::kFirst, 274, "1"); // goods carry dealer prices
    for (const Case& c : cases) {
        host.order = Order();
        setting('3', 133, c.rule);
        host.fields.customer = c.customer;
        tap(c.goods);
        ASSERT_EQ(host.order.lines.size(), 1) << c.rule;
        EXPECT_EQ(plain(host.order.lines[0][orderLines().saleprice]), c.price)
            << c.rule << c.customer << c.goods;
    }

    // Quantity breaks of 10 for 90 and 20 for 80.
    host.order = Order();
    setting('9', 392, "1");
    setting('9', 393, "1");
    const std::pair<int, const char*> breaks[] = {{5, "90"}, {15, "80"}, {25, "80"}};
    for (const auto& [quantity, price] : breaks) {
        host.order = Order();
        tap("Q001");
        host.order.lines[0].set(orderLines().tradeqty, quantity - 1);
        tap("Q001");
        EXPECT_EQ(plain(host.order.lines[0][orderLines().saleprice]), price) << quantity;
    }
}

TEST_P(GoodsTile, WarnsOfLowStockAndHandsPackagesToTheHost) {
    setting('9', 397, "1");
    setting('9', 393, "1");
    setting('7', 255, "1");
    tap("A002");
    tap("A002");
    EXPECT_THAT(host.messages, ElementsAre("S注意!銷售後庫存量: 3 將小於安全庫存"));
    tap("P001");
    EXPECT_THAT(host.opened, ElementsAre("shape9", "shape9", "shape48", "shape9"));
    EXPECT_EQ(host.order.current, 1);
}

TEST_P(GoodsTile, AppliesTheFloorAndTimedPrices) {
    setting('9', 299, "1");
    setting('9', 393, "1");
    // A customer of level 3 has a preset price of 100 for the green tea, whose floor is 90.
    setting(Settings::kFirst, 274, "1");
    setting('3', 133, "1");
    setting('a', 241, "1"); // preset prices take priority over promotions
    host.fields.customer = "M01";
    const std::pair<int, const char*> preset[] = {{80, "A002|1|90|"}, {95, "A002|1|95|促"}};
    for (const auto& [percent, line] : preset) {
        host.order = Order();
        promote(&ShopTables::promotion1, "A002", {{"promdis", percent}});
        tap("A002");
        EXPECT_THAT(lines(), ElementsAre(line)) << percent;
    }
    host.order = Order();
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(18, 31)); // the promotion's hours are over
    tap("A002");
    EXPECT_THAT(lines(), ElementsAre("A002|1|100|"));

    // Without a preset price a percentage is taken once from the goods' price, however often it is tapped.
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(18, 30));
    host.fields.customer.clear();
    host.order = Order();
    promote(&ShopTables::promotion1, "A001", {{"promdis", 80}});
    tap("A001");
    tap("A001");
    EXPECT_THAT(lines(), ElementsAre("A001|2|16|促"));

    // Goods that may be sold only on Mondays while the promotion holds.
    promote(&ShopTables::promotion1, "B002", {{"promdis", 50}, {"day1", 1}, {"day10", 1}});
    tap("B002");
    EXPECT_THAT(host.messages, ElementsAre("S 此商品為限時促銷"));
    EXPECT_THAT(lines(), ElementsAre("A001|2|16|促"));
    EXPECT_EQ(host.fields.amount, 32);
}

TEST_P(GoodsTile, OffersAddOnGoodsOnceTheThresholdIsReached) {
    setting('9', 300, "1");
    setting('9', 393, "1");
    promote(&ShopTables::promotion2, "A001",
            {{"goodno2", "B002"}, {"tradeqty", 2}, {"tradeqty2", 1}, {"promdis", 50}});
    host.onAddOn = [](AddOnOffer& offer) {
        EXPECT_EQ(offer.goodsName, "餅乾");
        EXPECT_EQ(offer.cost, 10);
        EXPECT_EQ(offer.countedQuantity, 2);
        offer.ok = true;
        offer.quantity = offer.maxQuantity;
    };
    tap("A001");
    EXPECT_THAT(host.opened, IsEmpty());
    tap("A001");
    EXPECT_THAT(host.opened, ElementsAre("getitemg|1"));
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B002|1|15|促"));
    EXPECT_EQ(host.order.lines[1][orderLines().pkno], 2);
    tap("A001"); // the quantity that earned the add-on counts no more
    EXPECT_THAT(host.opened, ElementsAre("getitemg|1"));
    EXPECT_EQ(host.fields.amount, 75);
}

TEST_P(GoodsTile, OffersAsManyAddOnsAsWholeThresholdsOverTheCountedQuantity) {
    setting('9', 300, "1");
    setting('9', 393, "1");
    promote(&ShopTables::promotion2, "A001",
            {{"goodno2", "B002"}, {"tradeqty", 2}, {"tradeqty2", 3}, {"promdis", 50}});
    host.onAddOn = [](AddOnOffer& offer) { offer.ok = false; }; // declined: the offer comes again
    for (int i = 0; i < 4; ++i)
        tap("A001");
    // Counted 2, 3 and 4 against a threshold of 2: the whole part of 2 / counted, times 3 add-ons.
    EXPECT_THAT(host.opened, ElementsAre("getitemg|3", "getitemg|0", "getitemg|0"));
    EXPECT_THAT(lines(), ElementsAre("A001|4|20|"));
}

/// The detail rows of the second screen as "name|quantity|serial|deleted".
QStringList details(const QString& folder) {
    QStringList all;
    for (const Record& row : secondScreenRows(folder))
        all << QString("%1|%2|%3|%4")
                   .arg(row.value(Text("goodname2", 40)).text(),
                        plain(row.value(Number("tradeqty", 13, 3)).number()),
                        plain(row.value(Number("pkno", 5)).number()),
                        plain(row.value(Number("delmark", 1)).number()));
    return all;
}

TEST_P(GoodsTile, ARefusedTouchTakesBackOnlyWhatItAddedAndTellsTheSecondScreen) {
    const Fields fields{Text("goodname2", 40), Text("okind", 6),          Text("gnote2", 20),
                        Text("rem", 100),      Number("tradeqty", 13, 3), Number("saleprice", 14, 4),
                        Number("prtmark", 1),  Number("pkno", 5),         Number("bpkno", 5),
                        Number("delmark", 1)};
    writeDbf(site.path("scr2_datai.dbf"), RowSet(fields));
    startSecondScreen(host);
    setting('6', 208, "1");
    setting('6', 308, "1");
    setting('9', 393, "1");
    setting('9', 299, "1");
    setting('7', 84, "1");
    // Before the promotion's hours the gift box sells; within them it may be sold only on Mondays.
    promote(&ShopTables::promotion1, "B001", {{"promdis", 90}, {"day1", 1}, {"day10", 1}});
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(8, 59));
    tap("B001");
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(9, 0));
    tap("B001");
    EXPECT_THAT(host.messages, ElementsAre("S 此商品為限時促銷"));
    EXPECT_THAT(lines(), ElementsAre("B001|1|300|", "B002|2|0|附", "B003|1|0|附"));
    tap("A001");
    EXPECT_THAT(details(site.folder()),
                ElementsAre("禮盒|1|1|0", "餅乾|2|2|0", "茶葉|1|3|0", "礦泉水|1|4|0"));

    // A new line that is refused leaves the sale and is marked deleted on the second screen.
    promote(&ShopTables::promotion1, "B002", {{"promdis", 90}, {"day1", 1}, {"day10", 1}});
    tap("B002");
    EXPECT_THAT(lines(), ElementsAre("B001|1|300|", "B002|2|0|附", "B003|1|0|附", "A001|1|20|"));
    EXPECT_THAT(details(site.folder()),
                ElementsAre("禮盒|1|1|0", "餅乾|2|2|0", "茶葉|1|3|0", "礦泉水|1|4|0", "餅乾|1|5|1"));
    EXPECT_EQ(host.order.header[orderHeader().imaxno], 5); // serials are not given out again
    const Record summary = secondScreenSummary(site.folder())[0];
    EXPECT_EQ(summary.value(Number("Tamount", 14, 4)).number(), 320);
}

INSTANTIATE_TEST_SUITE_P(BothSides, GoodsTile, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
