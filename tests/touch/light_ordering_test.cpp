/*
 * Runs the two-pad ordering screen from choosing a menu to the finished order lines. Choosing a
 * menu fills the goods pad, and pressing a goods key appends lines to the order, after asking the
 * scale or the flavour window where the item needs it. The tests feed those answers through the
 * host beforehand and then compare captions, lines and messages. A menu must be selected before
 * its goods can be pressed.
 */
#include "support/touch/restaurant.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The two-pad screen: menus in the kind pad, the menu's items in the goods pad.
struct LightOrdering : Restaurant {
    LightOrdering() {
        // The clock is fixed because the promotion tested below depends on the date.
        host.clock = QDateTime(QDate(2027, 1, 2), QTime(12, 0));
        host.order.header.set(orderHeader().ctmno, "C001");
        host.pktotbtn = 6;
        host.pad(pads::kinds).pagerMode = 1;
        host.kindPages = {1, 1};
        // Turning back fills the kind pad with the first menus. EXPECT is used since a fatal
        // assertion cannot return from a constructor.
        EXPECT_TRUE(turnPage(host, Pager::TwoPad, pads::kinds, Turn::Back));
    }

    QStringList captions(const QString& pad) {
        QStringList shown;
        // Hidden keys are skipped, and a price follows its caption after a space, as in "飲品1
        // NT$36"; menus have no price text.
        for (const Key& key : host.pad(pad).keys)
            if (key.visible)
                shown << key.caption + (key.priceText.isEmpty() ? "" : " " + key.priceText);
        return shown;
    }

    const OrderLines& l = orderLines();
};

TEST_F(LightOrdering, MenusAndItemsFollowTheirOwnOrderAndLook) {
    EXPECT_THAT(captions(pads::kinds), ElementsAre("午餐", "套餐", "飲料")) << "by their index, then number";
    ASSERT_TRUE(selectLightMenu(host, 3));
    EXPECT_THAT(captions(pads::goods),
                ElementsAre("飲品1 NT$36", "飲品2 NT$37", "飲品3 NT$38", "飲品4 NT$39", "飲品5 NT$40"));
    EXPECT_EQ(host.pad(pads::goods).pagerMode, 2);
    // Seven drinks at five to a page leave two for the second page.
    ASSERT_TRUE(turnPage(host, Pager::TwoPad, pads::goods, Turn::Next));
    EXPECT_THAT(captions(pads::goods), ElementsAre("飲品6 NT$41", "飲品7 NT$42"));
    EXPECT_EQ(host.activeRow, 3) << "each page move activates the grid cell below";
    host.settings.setmark('0', 97, 1, "!");
    setPagerCaptions(host, Pager::TwoPad, pads::goods);
    EXPECT_EQ(host.pad(pads::goods).nextCaption, "PgDn");
    // The same mark is still set, yet the three-pad pager keeps its Chinese caption: only the
    // two-pad one changes.
    setPagerCaptions(host, Pager::ThreePad, pads::goods);
    EXPECT_EQ(host.pad(pads::goods).nextCaption, "下頁");
    refreshGoodsKeys(host, true);
    EXPECT_EQ(host.pad(pads::goods).key(1).fontName, "Arial");
    EXPECT_EQ(host.pad(pads::kinds).key(1).fontName, "Arial");
    // With string 8 as it starts, the rows' colours are not used.
    for (const Key& key : host.pad(pads::goods).keys)
        EXPECT_EQ(key.backColour, host.looks.goodsColour);
}

TEST_F(LightOrdering, TheScaleWeighsAndASetMealBringsItsItems) {
    ASSERT_TRUE(selectLightMenu(host, 1));
    host.settings.setmark('0', 172, 6, "100003");
    // The first reading is 0, so the scale is asked again and the 350 counts. That is why
    // readweight is opened twice.
    host.weights = {0, Decimal::fromUnits(350, 0)};
    ASSERT_TRUE(pressLightGoods(host, 3));
    EXPECT_THAT(host.opened, ElementsAre("readweight|00", "readweight|00"));
    EXPECT_THAT(lines(), ElementsAre("秤重滷味|350|2"));
    EXPECT_EQ(host.fields.lastQuantity, 1);

    host.weights = {};
    // A copy taken before the refused press, to prove that the header is left alone.
    const Record header = host.order.header;
    EXPECT_FALSE(pressLightGoods(host, 3));
    EXPECT_EQ(host.messages.last(), "S 讀取重量為0,請重試!");
    EXPECT_EQ(host.order.header, header) << "the order stays as it was";

    ASSERT_TRUE(pressLightGoods(host, 4));
    EXPECT_THAT(lines(), ElementsAre("秤重滷味|350|2", "商業簡餐|1|200", "-例湯|1|0", "-紅茶|1|0"));
    EXPECT_EQ(host.order.lines[2][l.okind], "附");
    EXPECT_EQ(host.order.lines[2][l.listprice], 20);
    // Serials run on from the weighed line: 1, then 2 for the meal, 3 and 4 for its items. The
    // refused weighing used none.
    EXPECT_EQ(host.order.lines[3][l.pkno], 4);
    // 350 + 1: the two items of the set meal are not counted.
    EXPECT_EQ(host.fields.totalQuantity, 351);
}

TEST_F(LightOrdering, FlavoursPromotionsAndMemberPrices) {
    host.settings.setmark('5', 373, 4, "1000");
    // The flavour code is padded with blanks to ten characters after its comma.
    host.flavour = {true, "," + QString("01").leftJustified(10), "少冰", 5};
    ASSERT_TRUE(selectLightMenu(host, 1));
    ASSERT_TRUE(pressLightGoods(host, 2));
    EXPECT_THAT(host.opened, ElementsAre("flavorform|A1|2|麻辣鍋"));
    EXPECT_THAT(lines(), ElementsAre("麻辣鍋|1|305"));

    Record item = *store.first(from(localTables().tsmenui).where(localTables().tsmenui.pkno == 1));
    Record promoted = item;
    // The promotion ends on the day the clock shows, so the price of 99 proves that the last day
    // still counts.
    promoted.set(localTables().tsmenui.probdate, QDate(2027, 1, 1))
        .set(localTables().tsmenui.proedate, QDate(2027, 1, 2));
    promoted.set(localTables().tsmenui.proprice, 99);
    store.update(item, promoted);
    ASSERT_TRUE(pressLightGoods(host, 1));
    EXPECT_EQ(lines().last(), "牛肉麵|1|99");

    // The two member prices below are checked in server mode only; a local run ends here.
    if (!serverMode())
        return;
    host.settings.setmark('2', 353, 1, "2");
    ASSERT_TRUE(pressLightGoods(host, 5));
    EXPECT_EQ(lines().last(), "鍋貼|1|50");
    // Only this mark changes between the two presses, and the same item goes from 50 to 54.
    host.settings.setmark('2', 353, 1, "1");
    ASSERT_TRUE(pressLightGoods(host, 5));
    EXPECT_EQ(lines().last(), "鍋貼|1|54");
}

} // namespace
} // namespace pdvex::touch::test
