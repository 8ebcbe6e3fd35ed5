/*
 * Plays whole sales stories on the shop's tile screens, from taps on named buttons to the lines,
 * amounts and boxes that result. A story prepares goods and settings, hangs handlers on the host
 * for the windows its taps will open, then shows a screen and taps through it. refreshAll brings
 * the widgets up to date with the host before a screenshot or a look at a widget. The stories run
 * on the local and on the server side with the same expected values.
 */
#include "support/touch/host_windows.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The shop on the tests' own sales screens.
struct TileScreens : Shop, TileWindows {
    // The cast is needed because *this converts to TileWindows as well, which would make its copy
    // constructor an equal match. Shop comes first among the bases, so it is complete when the
    // windows receive it. Both bases have a tap, hence the using declaration.
    TileScreens() : TileWindows(static_cast<Shop&>(*this)) {}
    using TileWindows::tap;
};

TEST_P(TileScreens, AClerkTapsThroughSalesPromotionsAndWeighing) {
    host.pshowpri = true;
    setting('9', 393, "1");
    setting('7', 84, "1");
    setting('9', 300, "1");
    setting('0', 172, "1");
    setting('0', 173, "0");
    host.settings.setmark(Settings::kFirst, 250, 1, "2");
    promote();
    host.onAddOn = [](AddOnOffer& offer) {
        offer.ok = true;
        offer.quantity = 1;
    };
    host.fields.invoiceKind = "三聯";
    sales.show();
    refreshAll();
    screenshot(sales, "tiles-sales");
    tap(sales, "thobj1");
    tap(sales, "thobj1"); // the second water reaches the add-on offer
    tap(sales, "thobj3");
    // One reading for two taps: the first sells 1.75 less the tare of 1, which is 0.75, and the
    // second finds no reading and brings up the box.
    host.scaleReadings = {Decimal::parse(u"1.75").value()};
    tap(sales, "thobj5");
    tap(sales, "thobj5"); // the scale gives nothing
    tap(sales, "thobj7"); // the green tea by its barcode
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B002|1|15|促", "B001|1|300|", "B002|2|0|附",
                                     "B003|1|0|附", "C001|0.75|40|", "A002|1|100|"));
    EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
    // 2 * 20 + 15 + 300 + 0.75 * 40 + 100 = 485; the lines marked 附 come with the gift box and add
    // nothing.
    EXPECT_EQ(host.fields.amount, 485);
    // This invoice kind adds 5% tax: 485 * 1.05 = 509.25, rounded to 509.
    EXPECT_EQ(host.fields.grandTotal, 509);
    refreshAll();
    screenshot(sales, "tiles-sale");

    host.pshowpic = true;
    refreshAll();
    screenshot(sales, "tiles-pictures");
    EXPECT_TRUE(tiles[0].imageShown);
    // A tile without a picture shows neither an image nor a caption in picture mode.
    EXPECT_FALSE(tiles[1].imageShown || tiles[1].captionShown);
}

TEST_P(TileScreens, AClerkLendsAndTakesBackItems) {
    both(&ShopTables::ctm, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    insert(serverShopTables().me_meb, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    // Plays the lending form: it marks the goods row as lent to M02 under L0001. The tile's next
    // tap depends on that row.
    host.onLending = [&](const QString& goods) {
        changeGoods(goods, {{"ctmno", "M02"}, {"btradeno", "L0001"}, {"bedate", QDate(2027, 1, 12)}});
        host.lChkmark = false;
    };
    host.onReturn = [&](const QString&) { host.lChkmark = true; };
    lendingScreen.show();
    refreshAll();
    screenshot(lendingScreen, "tiles-lending-free");
    tap(lendingScreen, "gobj1");
    tap(lendingScreen, "gobj2");
    tap(lendingScreen, "gobj3");
    refreshAll();
    screenshot(lendingScreen, "tiles-lending-lent");
    EXPECT_EQ(lending[1].memberText, "M02/李小華");
    // The item is lent by now, so the same tile opens the return form, with the member and the
    // number that onLending wrote.
    tap(lendingScreen, "gobj1");
    EXPECT_TRUE(lending[0].pgstatus);
    EXPECT_THAT(host.opened, ElementsAre("borrowadd|A001|M01", "borrowadd|B002|M01", "borrowadd|C001|M01",
                                         "retboradd|A001|M02|L0001"));
}

TEST_P(TileScreens, AClerkSellsPointsAndTimedGoods) {
    both(&ShopTables::goods, {{"goodno", "M001"}, {"goodname", "兌換券"}, {"pointtype", 3}, {"pointqty", 5}});
    both(&ShopTables::goods,
         {{"goodno", "M003"}, {"goodname", "集點卡"}, {"listprice", 50}, {"pointtype", 2}, {"pointqty", 2}});
    both(&ShopTables::goods,
         {{"goodno", "K001"}, {"goodname", "包廂"}, {"listprice", 300}, {"tunitqty", 90}});
    both(&ShopTables::goods,
         {{"goodno", "K002"}, {"goodname", "加時"}, {"listprice", 100}, {"tunitqty", 30}});
    textScreen.show();
    refreshAll();
    setting('3', 91, "16");
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm1");
    // The card M003 adds 2 points a tap and the voucher M001 takes 5, so 2 + 2 - 5 = -1.
    EXPECT_EQ(host.tileFields.totalQuantity, -1);
    refreshAll();
    EXPECT_EQ(textTotals->font().pointSize(), 16);
    screenshot(textScreen, "tiles-points");
    host.order = Order();
    tap(textScreen, "thobjm3");
    tap(textScreen, "thobjm4");
    // 90 and 30 minutes from tunitqty make 120 minutes, shown as 2.00 hours.
    EXPECT_EQ(host.tileFields.hours, "(2.00)");
    refreshAll();
    screenshot(textScreen, "tiles-timed");
}

TEST_P(TileScreens, AClerkSellsFromTilesThatReadTheServer) {
    host.pshowpri = true;
    host.nPshowipicx = 1;
    host.fields.invoiceKind = "三聯";
    setting('4', 79, "3"); // the customer's discount
    host.fields.customer = "M01";
    changeGoods("A001", {{"photopath", picture}});
    serverTiles[0].pprice = 20;
    serverTiles[1].pprice = 300;
    serverScreen.show();
    refreshAll();
    tap(serverScreen, "thobjs1");
    tap(serverScreen, "thobjs1"); // a second line, never more on the first
    refreshAll();
    // Checked before the tea is tapped, because goods without a picture put the default one in its
    // place.
    EXPECT_FALSE(gphoto->pixmap().isNull());
    tap(serverScreen, "thobjs2");
    tap(serverScreen, "thobjs3"); // the green tea by its barcode, its stop over since yesterday
    // The customer's discount takes 5% off: 20 becomes 19, 300 becomes 285 and 100 becomes 95. The
    // sum of 418 with 5% tax is 438.9, rounded to 439.
    EXPECT_THAT(lines(), ElementsAre("A001|1|19|", "A001|1|19|", "B001|1|285|", "B002|2|0|附", "B003|1|0|附",
                                     "A002|1|95|"));
    EXPECT_EQ(host.tileFields.photo, "emplogo.bmp"); // the tea has no picture
    EXPECT_EQ(host.fields.grandTotal, 439);
    refreshAll();
    screenshot(serverScreen, "tiles-server");
    tap(serverScreen, "thobjs6");
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    EXPECT_EQ(host.tileFields.lineNo, "0");
    refreshAll();
    screenshot(serverScreen, "tiles-server-unknown");
}

TEST_P(TileScreens, AClerkRentsGoodsOneUnitATap) {
    setting(Settings::kFirst, 336, "1");
    host.fields.customer = "M01"; // a dealer of level 3
    host.fields.invoiceKind = "三聯";
    rentalScreen.show();
    refreshAll();
    tap(rentalScreen, "thobjr2"); // by its barcode
    tap(rentalScreen, "thobjr2");
    tap(rentalScreen, "thobjr1");
    const RentalLines& r = touch::rentalLines();
    // An ASSERT, since the next line indexes into the list. Two taps on the same tile give two
    // lines here, not one line of quantity 2.
    ASSERT_EQ(host.rental.lines.size(), 3);
    EXPECT_EQ(host.rental.lines[0][r.goodno].trimmed(), "A002");
    EXPECT_EQ(host.fields.amount, 200); // the gift box has no dealer price of level 3
    EXPECT_EQ(host.fields.grandTotal, 210);
    refreshAll();
    screenshot(rentalScreen, "tiles-rental");
}

TEST_P(TileScreens, AClerkSellsASuitWithItsAlterations) {
    both(&ShopTables::goods, {{"goodno", "W001"}, {"goodname", "西裝"}, {"listprice", 3000}, {"prmark", 1}});
    both(&ShopTables::goods, {{"goodno", "W002"}, {"goodname", "襯衫"}, {"listprice", 800}, {"prmark", 1}});
    const ShopTables& t = localShopTables();
    const std::tuple<const char*, int, const char*> steps[] = {
        {"K01", 21, "修改褲長"}, {"K02", 22, "改腰身"}, {"K03", 23, "繡名"}};
    for (const auto& [mkno, serial, name] : steps) {
        // The steps go into the local tables alone, and the story finds its three steps on the
        // server side too.
        insert(t.prbitem, {{"goodno", "W001"}, {"mkno", mkno}, {"pkno", serial}});
        insert(t.makei, {{"mkno", mkno}, {"mkname", name}});
    }
    setting('6', 333, "1");
    host.fields.invoiceKind = "三聯";
    // The operator takes the trousers' length and the name, and prices the suit with them.
    host.onProcessOptions = [](ProcessOptions& options) {
        const ProcessOptions::Columns& c = ProcessOptions::columns();
        // The handler also runs for the shirt. Leaving confirmed unset cancels it, so W002 gets no
        // line.
        if (options.steps.size() != 3)
            return; // the shirt has no steps: cancelled
        options.steps[0].set(c.chomk, 1).set(c.mkspec, "短 2 公分");
        options.steps[2].set(c.chomk, 1).set(c.mkspec, "王");
        options.confirmed = 1;
        options.processQuantity = 1;
        options.processPrice = 3300;
    };
    processScreen.show();
    refreshAll();
    screenshot(processScreen, "tiles-process");
    tap(processScreen, "thobjpr2");
    tap(processScreen, "thobjpr1");
    tap(processScreen, "thobjpr2"); // one more water on its line
    tap(processScreen, "thobjpr4"); // cancelled
    tap(processScreen, "thobjpr5");
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    // The two chosen steps follow the suit as lines without a goods number; the unchosen one
    // leaves none. Their cost is already in the 3300.
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "W001|1|3300|", "|1|0|附", "|1|0|附"));
    // 2 * 20 + 3300 = 3340, and 5% tax of 167 makes 3507.
    EXPECT_EQ(host.fields.grandTotal, 3507);
    refreshAll();
    screenshot(processScreen, "tiles-process-sale");
}

INSTANTIATE_TEST_SUITE_P(BothSides, TileScreens, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
