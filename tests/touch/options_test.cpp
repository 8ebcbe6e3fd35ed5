/*
 * Drives the option windows by touching keys and turning pages, then checks the texts, add-prices
 * and order lines that result. Seasonings, sizes and set-meal items gather in host.choices, which
 * spans all groups and pages, while the pads show just the page on display. Tastes work
 * differently: they change the current order line at once and reprice it. The goods must be set
 * before a group is selected, and a group before its items are touched, since each step fills what
 * the next one reads.
 */
#include "support/touch/restaurant.h"
#include "touch/pads/options.h"
#include "touch/pads/pads.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The size-and-seasoning window of the plain noodles (menu A1, kind 1, goods 2), and the set-meal window
/// of the business set meal (C1, 1, 1).
struct OptionWindows : Restaurant {
    OptionWindows() {
        // These totals match the four item keys added below; a group with more items than fit
        // shows three of them beside its pager.
        host.pmtotbtnoi = host.pmtotbtnpi = 4;
        host.addPad(pads::seasoningGroups, "gbtno", 6);
        host.addPad(pads::seasoningItems, "gbtnoi", 4);
        host.addPad(pads::setMealGroups, "gbtnp", 6);
        host.addPad(pads::setMealItems, "gbtnpi", 4);
        goods("A1", 1, 2);
        Pad& groups = host.pad(pads::seasoningGroups);
        groups.key(1).groupCode = "T01";
        groups.key(2).groupCode = "T02";
        Pad& meals = host.pad(pads::setMealGroups);
        meals.key(1).groupCode = "S01";
        meals.key(2).groupCode = "S02";
    }

    void goods(const char* menu, int kind, int goods) {
        host.ptsmenuno = menu;
        host.ptskno = kind;
        host.ptsgno = goods;
    }

    // Lists the visible keys as caption, an asterisk if selected, then the note text, as in "綠茶*
    // X3".
    QStringList shown(const QString& pad) {
        QStringList all;
        for (const Key& key : host.pad(pad).keys)
            if (key.visible)
                all << key.caption + (key.selected ? "*" : "") +
                           (key.noteText.isEmpty() ? "" : " " + key.noteText);
        return all;
    }
};

TEST_F(OptionWindows, SeasoningLimitsCountEveryPageOfTheGroupAndTheTextsSumEveryGroup) {
    ASSERT_TRUE(selectGroup(host, 2, false));
    EXPECT_THAT(shown(pads::seasoningItems), ElementsAre("加蛋", "加麵", "加菜"));
    EXPECT_TRUE(host.pad(pads::seasoningItems).pagerShown);
    EXPECT_EQ(host.seasoningItemPages.pages, 3);
    // The group allows two choices. This one stays counted after the page turns, so with one more
    // on page two the limit is reached.
    ASSERT_TRUE(touchOption(host, pads::seasoningItems, 3));
    ASSERT_TRUE(turnPage(host, Pager::Seasonings, pads::seasoningItems, Turn::Next));
    EXPECT_THAT(shown(pads::seasoningItems), ElementsAre("加肉", "加豆干", "加海帶"));
    ASSERT_TRUE(touchOption(host, pads::seasoningItems, 1));
    EXPECT_FALSE(touchOption(host, pads::seasoningItems, 2)) << "two are chosen, one on another page";
    EXPECT_EQ(host.messages.last(), "S 最多只能選2項");
    ASSERT_TRUE(turnPage(host, Pager::Seasonings, pads::seasoningItems, Turn::Back));
    EXPECT_THAT(shown(pads::seasoningItems), ElementsAre("加蛋", "加麵", "加菜*"));
    EXPECT_EQ(host.choices.omemon, "加菜(+3),加肉(+30)");
    // The texts show whole prices, +3 and +30, but the sum keeps its fraction: 32.5 rather than
    // 33.
    EXPECT_EQ(host.choices.oaddPrice, Decimal::fromUnits(325, 1));

    // One choice in the first group: another replaces it, and the second group's choices stay.
    ASSERT_TRUE(selectGroup(host, 1, false));
    ASSERT_TRUE(touchOption(host, pads::seasoningItems, 1));
    ASSERT_TRUE(touchOption(host, pads::seasoningItems, 3));
    EXPECT_THAT(shown(pads::seasoningItems), ElementsAre("小辣", "中辣", "大辣*"));
    // The texts follow the order of the groups, not of the touches: the first group's choice leads
    // although it was made last.
    EXPECT_EQ(host.choices.omemon, "大辣,加菜(+3),加肉(+30)");
    EXPECT_EQ(host.optionFields.text2, host.choices.omemon);
}

TEST_F(OptionWindows, ASizeChosenAndUnchosenIsNotCharged) {
    goods("A1", 1, 1);
    // Sizes are shown on the menus pad, so its keys are prepared by hand here instead of being
    // filled by a group.
    Pad& sizes = host.pad(pads::menus);
    for (int i : {1, 2}) {
        sizes.key(i).visible = true;
        sizes.key(i).serial = i;
        sizes.key(i).mode = 0;
    }
    ASSERT_TRUE(touchOption(host, pads::menus, 2));
    ASSERT_TRUE(touchOption(host, pads::menus, 1));
    EXPECT_FALSE(sizes.key(2).selected);
    EXPECT_EQ(host.choices.smemon, "大碗");
    EXPECT_EQ(host.choices.sizePrice, 150);
    // Touching the selected size again clears it, and key, text and price must all go back
    // together or the goods would still be charged 150.
    ASSERT_TRUE(touchOption(host, pads::menus, 1));
    EXPECT_EQ(host.choices.smemo, "");
    EXPECT_EQ(host.choices.smemon, "");
    EXPECT_EQ(host.choices.sizePrice, 0);
    EXPECT_EQ(host.optionFields.price3, 0);
}

TEST_F(OptionWindows, SetMealItemsCarryTheirQuantitiesAndPerUnitAddPrices) {
    goods("C1", 1, 1);
    ASSERT_TRUE(selectGroup(host, 1, true));
    ASSERT_TRUE(touchOption(host, pads::setMealItems, 2));
    ASSERT_TRUE(selectGroup(host, 2, true));
    // The quantity the window hands back for the next item; the first group's item was taken
    // without asking and counts as 1.
    host.itemQuantities = {3};
    ASSERT_TRUE(touchOption(host, pads::setMealItems, 2));
    EXPECT_THAT(host.opened, ElementsAre("tqtyadd|0"));
    EXPECT_THAT(shown(pads::setMealItems), ElementsAre("紅茶", "綠茶* X3"));
    // Each entry is a comma, the choice key and the quantity right-aligned in five places, so the
    // blanks are part of the stored value.
    EXPECT_EQ(host.choices.pmemo, "," + choiceKey("S01", 2) + "    1," + choiceKey("S02", 2) + "    3");
    // The drinks' group counts its add-prices per unit, and with it on display every group does.
    EXPECT_EQ(host.choices.pmemon, "排骨飯(+10),綠茶(+15)");
    // 10 for the rice plus 3 × 5 for the tea.
    EXPECT_EQ(host.choices.paddPrice, 25);
    ASSERT_TRUE(selectGroup(host, 2, true));
    EXPECT_THAT(shown(pads::setMealItems), ElementsAre("紅茶", "綠茶* X3")) << "the quantity is read back";
    EXPECT_EQ(host.pad(pads::setMealItems).key(2).quantity, 3);
}

TEST_F(OptionWindows, ATasteOnALineRepricesItAndTheFlavourWindowKeepsItsOwnChoice) {
    const OrderLines& l = orderLines();
    host.order.lines.append()
        .set(l.goodname2, "商業套餐")
        .set(l.tradeqty, 1)
        .set(l.saleprice2, 180)
        .set(l.bpkno, 1)
        .set(l.saleprice, 190)
        .set(l.paddpri, 10)
        .set(l.rem, "舊的");
    // The sub-line belongs to the set meal through the shared bpkno 1, which is how a taste on it
    // finds the line to reprice.
    host.order.lines.append().set(l.goodname2, "-紅茶").set(l.tradeqty, 1).set(l.okind, "附").set(l.bpkno, 1);
    host.order.current = 1;
    host.fields.invoiceKind = "三聯";
    host.menuPages = {3, 1};
    host.pad(pads::menus).pagerMode = 1;
    ASSERT_TRUE(turnPage(host, Pager::Tastes, pads::menus, Turn::Back));
    QStringList captions;
    for (const Key& key : host.pad(pads::menus).keys)
        if (key.visible)
            captions << key.caption + " " + key.priceText;
    EXPECT_THAT(captions, ElementsAre("少冰 ", "去冰 ", "半糖 +5", "無糖 ", "加辣 "));
    host.menuPages = {1, 1};
    ASSERT_TRUE(turnPage(host, Pager::Tastes, pads::menus, Turn::Next));
    EXPECT_TRUE(host.pad(pads::menus).pagerShown) << "a page that shows tastes shows its pager";
    ASSERT_TRUE(touchTaste(host, 3));
    EXPECT_EQ(host.order.lines[1][l.omemo], ",03") << "stored without the blanks at its end";
    EXPECT_EQ(host.order.lines[1][l.saleprice], 0) << "the item's price stays";
    // The taste is noted on the sub-line, but its 5 is charged on the set meal's line: 180 + 10 +
    // 5 = 195.
    EXPECT_EQ(host.order.lines[0][l.oaddpri], 5);
    EXPECT_EQ(host.order.lines[0][l.saleprice], 195);
    EXPECT_EQ(host.order.current, 0);
    // 195 plus 5 % tax, 9.75 rounded to 10.
    EXPECT_EQ(host.fields.grandTotal, 205);

    host.order.current = 0;
    ASSERT_TRUE(touchTaste(host, 1));
    EXPECT_EQ(host.order.lines[0][l.rem], "少冰") << "replaced whole";
    ASSERT_TRUE(touchTaste(host, 1));
    EXPECT_EQ(host.order.lines[0][l.rem], "");
    // With no taste left, the price is 180 + 10 again; the 5 charged through the sub-line is gone.
    EXPECT_EQ(host.order.lines[0][l.saleprice], 190);

    host.addPad(pads::flavours, "gflavbtn", 35);
    Pad& flavours = host.pad(pads::flavours);
    // Copies the key of the half-sugar taste with its add-price of 5, so the flavour window has a
    // filled key to touch.
    flavours.key(1) = host.pad(pads::menus).key(3);
    ASSERT_TRUE(touchFlavour(host, 1));
    EXPECT_EQ(host.flavourNames, "半糖");
    EXPECT_EQ(host.flavourAddPrice, 5);
    EXPECT_TRUE(flavours.key(1).checked);
    EXPECT_EQ(host.order.lines[0][l.omemo], "") << "no order line is touched";
}

} // namespace
} // namespace pdvex::touch::test
