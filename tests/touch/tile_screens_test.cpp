#include "support/touch/host_windows.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The shop on the tests' own sales screens.
struct TileScreens : Shop, TileWindows {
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
    host.scaleReadings = {Decimal::parse(u"1.75").value()};
    tap(sales, "thobj5");
    tap(sales, "thobj5"); // the scale gives nothing
    tap(sales, "thobj7"); // the green tea by its barcode
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B002|1|15|促", "B001|1|300|", "B002|2|0|附",
                                     "B003|1|0|附", "C001|0.75|40|", "A002|1|100|"));
    EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
    EXPECT_EQ(host.fields.amount, 485);
    EXPECT_EQ(host.fields.grandTotal, 509);
    refreshAll();
    screenshot(sales, "tiles-sale");

    host.pshowpic = true;
    refreshAll();
    screenshot(sales, "tiles-pictures");
    EXPECT_TRUE(tiles[0].imageShown);
    EXPECT_FALSE(tiles[1].imageShown || tiles[1].captionShown);
}

TEST_P(TileScreens, AClerkLendsAndTakesBackItems) {
    both(&ShopTables::ctm, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    insert(serverShopTables().me_meb, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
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
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm1");
    EXPECT_EQ(host.tileFields.totalQuantity, -1);
    refreshAll();
    screenshot(textScreen, "tiles-points");
    host.order = Order();
    tap(textScreen, "thobjm3");
    tap(textScreen, "thobjm4");
    EXPECT_EQ(host.tileFields.hours, "(2.00)");
    refreshAll();
    screenshot(textScreen, "tiles-timed");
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
    ASSERT_EQ(host.rental.lines.size(), 3);
    EXPECT_EQ(host.rental.lines[0][r.goodno].trimmed(), "A002");
    EXPECT_EQ(host.fields.amount, 200); // the gift box has no dealer price of level 3
    EXPECT_EQ(host.fields.grandTotal, 210);
    refreshAll();
    screenshot(rentalScreen, "tiles-rental");
}

INSTANTIATE_TEST_SUITE_P(BothSides, TileScreens, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
