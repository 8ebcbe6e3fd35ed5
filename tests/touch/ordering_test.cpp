/*
 * Presses menu, kind and goods keys and checks the pads they fill, the order lines they add and
 * the totals in host.fields. Selecting a menu fills the kinds and the goods of its first kind,
 * selecting a kind refills the goods, and pressing goods adds a line, after an option window where
 * the goods need one. Callbacks on the host play the part of those windows by filling
 * host.choices. Keys refer to whatever page is on display, so the calls must come in that order.
 */
#include "support/touch/restaurant.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ordering : Restaurant {
    Ordering() {
        Pad& menus = host.pad(pads::menus);
        // Fills the menu keys by hand, as selectMenu reads the menu number from the key it is
        // given.
        for (const auto& [number, no] : {std::pair{1, "A1"}, {2, "B1"}, {3, "C1"}}) {
            menus.key(number).visible = true;
            menus.key(number).menuNo = no;
        }
    }

    QStringList captions(const QString& pad) const {
        QStringList shown;
        // The cast lets this helper be const although it reaches the pad through a host that is
        // not.
        for (const Key& key : const_cast<RestaurantHost&>(host).pad(pad).keys)
            if (key.visible)
                shown << key.caption + (key.priceText.isEmpty() ? "" : " " + key.priceText);
        return shown;
    }

    /// Presses the goods of the kind's key.
    bool order(int menuKey, int kindKey, int goodsKey) {
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value; a failed selection is therefore reported but the press
        // still happens.
        EXPECT_TRUE(selectMenu(host, menuKey));
        EXPECT_TRUE(selectKind(host, kindKey));
        return pressGoods(host, goodsKey);
    }

    const OrderLines& l = orderLines();
};

class OrderingOnBothSides : public Ordering, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { serverMode(GetParam()); }
};

TEST_P(OrderingOnBothSides, AMenuFillsItsKindsAndTheGoodsOfItsFirstKindAndThePagersPageThem) {
    ASSERT_TRUE(selectMenu(host, 1));
    EXPECT_THAT(captions(pads::kinds), ElementsAre("麵類", "飯類", "小菜"));
    EXPECT_THAT(captions(pads::goods),
                ElementsAre("牛肉麵 NT$120", "陽春麵 NT$60", "炸醬麵 NT$80", "麻醬麵 NT$70", "餛飩麵 NT$90"));
    // Selecting a menu also makes its first kind and first goods current, without a press on
    // either.
    EXPECT_EQ(host.ptskno, 1);
    EXPECT_EQ(host.ptsgno, 1);
    EXPECT_FALSE(host.pad(pads::kinds).pagerShown);

    ASSERT_TRUE(selectKind(host, 2));
    EXPECT_THAT(captions(pads::goods),
                ElementsAre("滷肉飯 NT$40", "雞腿飯 NT$50", "排骨飯 NT$60", "焢肉飯 NT$70", "鱈魚飯 NT$80"));
    EXPECT_TRUE(host.pad(pads::goods).pagerShown);
    EXPECT_EQ(host.pad(pads::goods).pagerMode, 3);
    // Seven goods at five to a page make two pages, the second holding the last two.
    EXPECT_EQ(host.goodsPages.pages, 2);

    ASSERT_TRUE(turnPage(host, Pager::ThreePad, pads::goods, Turn::Next));
    EXPECT_THAT(captions(pads::goods), ElementsAre("牛腩飯 NT$90", "蝦仁飯 NT$100"));
    ASSERT_TRUE(turnPage(host, Pager::ThreePad, pads::goods, Turn::Next));
    EXPECT_EQ(host.goodsPages.current, 2) << "no wrap-around";
    EXPECT_THAT(captions(pads::goods), ElementsAre("牛腩飯 NT$90", "蝦仁飯 NT$100"));
    ASSERT_TRUE(turnPage(host, Pager::ThreePad, pads::goods, Turn::Back));
    EXPECT_EQ(host.goodsPages.current, 1);
    EXPECT_EQ(host.ptskno, 2) << "paging changes no current key";
    EXPECT_EQ(host.pad(pads::goods).key(6).visible, false);

    // A key filled by a pager is priced as the first fill priced it.
    ASSERT_TRUE(selectKind(host, 1));
    // The total and the pad must shrink together. With three keys, two goods fit beside the pager,
    // so the second page holds the third and fourth of the five noodles.
    host.pgtotbtn = 3;
    host.addPad(pads::goods, "gbtn", 3);
    ASSERT_TRUE(selectKind(host, 1));
    ASSERT_TRUE(turnPage(host, Pager::ThreePad, pads::goods, Turn::Next));
    EXPECT_THAT(captions(pads::goods), ElementsAre("炸醬麵 NT$80", "麻醬麵 NT$70"));
    ASSERT_TRUE(turnPage(host, Pager::ThreePad, pads::goods, Turn::Back));
    EXPECT_THAT(captions(pads::goods), ElementsAre("牛肉麵 NT$120", "陽春麵 NT$60"));
}

TEST_P(OrderingOnBothSides, APressAddsTheGoodsWithItsPriceCostAndTheOrdersTotals) {
    host.fields.invoiceKind = "三聯";
    ASSERT_TRUE(order(1, 1, 3));
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80", "炸醬麵|1|80"));
    const Record& line = host.order.lines[1];
    // Numbering runs on even for the same goods: a second press makes a second line with its own
    // numbers instead of raising the first line's quantity.
    EXPECT_EQ(line[l.pkno], 2);
    EXPECT_EQ(line[l.bpkno], 2);
    EXPECT_EQ(line[l.line_no], 2);
    EXPECT_EQ(line[l.cost], 0) << "the menu row's cost replaces the master's";
    EXPECT_EQ(line[l.goodno], "N003");
    EXPECT_EQ(host.fields.amount, 160);
    // 5 % of 160 is 8, added on top for this invoice kind: 168.
    EXPECT_EQ(host.fields.tax, 8);
    EXPECT_EQ(host.fields.grandTotal, 168);
    EXPECT_EQ(host.fields.lineCount, 2);
    EXPECT_EQ(host.fields.lastGoods, "炸醬麵");
    EXPECT_EQ(host.fields.totalQuantity, 2);

    // The goods key keeps its Chinese marks on an English screen too.
    host.settings.setmark('0', 97, 1, "!");
    host.globals.service = "Service";
    ASSERT_TRUE(pressGoods(host, 3));
    // Three lines make 240, the tax is 12 and the total 252.
    EXPECT_EQ(host.fields.tax, 12) << "\"三聯\" adds the tax";
    EXPECT_EQ(host.fields.grandTotal, 252);
    host.fields.invoiceKind = "Plus_tax";
    host.fields.tax = 7;
    ASSERT_TRUE(pressGoods(host, 3));
    // Four lines make 320, and the typed 7 is added as it stands: 327.
    EXPECT_EQ(host.fields.grandTotal, 327) << "any other kind keeps the typed tax";
}

INSTANTIATE_TEST_SUITE_P(Sides, OrderingOnBothSides, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

TEST_F(Ordering, SizesAndSeasoningsComeFromTheOptionWindowAndACancelAddsNothing) {
    host.onSizeAndSeasoning = [&](const OptionCall&) {
        host.choices.confirmed = true;
        // The size is stored as its number right-aligned in ten places.
        host.choices.smemo = rightAligned(1, 10);
        host.choices.smemon = "大碗";
        // A size price replaces the goods' price: the line below costs 150, not 120 + 150.
        host.choices.sizePrice = 150;
    };
    ASSERT_TRUE(order(1, 1, 1));
    // Empties the choices so that the first goods' size cannot carry over into the second press.
    host.choices = {};
    host.onSizeAndSeasoning = [&](const OptionCall&) {
        host.choices.confirmed = true;
        host.choices.omemo = "," + choiceKey("T02", 1);
        host.choices.omemon = "加蛋(+10)";
        host.choices.oaddPrice = 10;
    };
    ASSERT_TRUE(pressGoods(host, 2));
    EXPECT_THAT(host.opened, ElementsAre("tsbomadd1|1|1|A1|1", "tsbomadd1|1|2|A1|0"));
    // The seasoning is added to the price, 60 + 10 = 70, whereas the size took the price's place.
    EXPECT_THAT(lines(), ElementsAre("牛肉麵|1|150", "陽春麵|1|70"));
    EXPECT_EQ(host.order.lines[0][l.rem], "大碗");
    EXPECT_EQ(host.order.lines[1][l.rem], "/加蛋(+10)");
    // The price before add-ons is kept beside the charged one, so the 10 can be told apart later.
    EXPECT_EQ(host.order.lines[1][l.saleprice2], 60);

    // Fills in a size but never sets confirmed. The earlier window had set it to true, so the
    // press must not rely on that old value.
    host.onSizeAndSeasoning = [&](const OptionCall&) { host.choices.smemo = rightAligned(1, 10); };
    EXPECT_FALSE(pressGoods(host, 1)) << "a cancelled window";
    EXPECT_EQ(host.order.lines.size(), 2);

    // The kind's seasonings apply to goods without their own.
    host.onSizeAndSeasoning = {};
    ASSERT_TRUE(selectKind(host, 3));
    EXPECT_FALSE(pressGoods(host, 1));
    EXPECT_EQ(host.opened.last(), "tsbomadd1|3|1|A1|1");
}

TEST_F(Ordering, KeysTakeTheirMenuRowsLookAndAKeypadGoodsOpensTheKeypad) {
    host.looks.fontMark = "1";
    // A font text is a family and a size, each ended by a comma. This one serves keys whose rows
    // bring no font of their own.
    host.looks.fontText = "Noto Serif CJK TC,14,";
    Record kind = *store.first(
        from(localTables().tsmmk).where(localTables().tsmmk.pkno == 1 && localTables().tsmmk.tsmno == "A1"));
    Record coloured = kind;
    coloured.set(localTables().tsmmk.tskcolor, 255).set(localTables().tsmmk.tskfont, "Arial,16,");
    // The update takes the old row and the new one, which is why the row is copied before it is
    // changed.
    store.update(kind, coloured);
    Record goods = *store.first(from(localTables().tsmmg).where(localTables().tsmmg.goodname2 == "陽春麵"));
    Record own = goods;
    // The missing comma is deliberate: it makes the font text one that cannot be split into family
    // and size.
    own.set(localTables().tsmmg.tsgcolor, colourOf(0, 128, 0)).set(localTables().tsmmg.tsgfont, "Arial");
    store.update(goods, own);
    ASSERT_TRUE(selectMenu(host, 1));
    const Key& beef = host.pad(pads::goods).key(1);
    const Key& plainNoodles = host.pad(pads::goods).key(2);
    EXPECT_EQ(beef.foreColour, 255) << "the kind's colour";
    EXPECT_EQ(beef.fontName, "Arial") << "the kind's font";
    EXPECT_EQ(beef.fontSize, 16);
    EXPECT_EQ(plainNoodles.foreColour, colourOf(0, 128, 0)) << "the goods' own colour wins";
    // An unusable font text of its own also keeps the kind's Arial away, so the key falls back to
    // the plain default name.
    EXPECT_EQ(plainNoodles.fontName, host.looks.fontName) << "a font text without a comma changes nothing";
    EXPECT_EQ(host.pad(pads::kinds).key(1).fontName, "Arial");
    EXPECT_EQ(host.pad(pads::kinds).key(2).fontName, "Noto Serif CJK TC");

    ASSERT_TRUE(pressGoods(host, 5));
    EXPECT_EQ(host.keypadPresses, 1);
    host.globals.mobile = true;
    ASSERT_TRUE(pressGoods(host, 5));
    EXPECT_EQ(host.keypadPresses, 1) << "a mobile station has no keypad";
    // Index of the second line: both presses added one, with the keypad and without it.
    EXPECT_EQ(host.order.current, 1);
}

TEST_F(Ordering, AStoppedGoodsIsRefused) {
    // The goods still has its key and price on the pad; the refusal comes at the press.
    EXPECT_FALSE(order(1, 1, 4));
    EXPECT_THAT(host.messages, ElementsAre("S 此商品已停售"));
    EXPECT_THAT(host.order.lines, IsEmpty());
}

TEST_F(Ordering, ASetMealAddsItsItemsAsSubLinesAfterTheGoodsLine) {
    for (int i = 1; i <= 7; ++i)
        host.order.lines.append().set(l.goodname2, QString("L%1").arg(i)).set(l.line_no, i).set(l.pkno, i);
    // Counters set ahead of the seven lines on purpose, to show that new pkno and bpkno values
    // come from the header and not from the lines present.
    host.order.header.set(orderHeader().imaxno, 20).set(orderHeader().bmaxno, 5);
    host.onSetMeal = [&](const OptionCall&) {
        // The first item carries quantity 0 and the second 2. The zero is taken as one, as the
        // first sub-line below shows.
        host.choices.pmemo =
            "," + choiceKey("S01", 2) + rightAligned(0, 5) + "," + choiceKey("S02", 1) + rightAligned(2, 5);
        host.choices.pmemon = "排骨飯(+10),紅茶";
        host.choices.paddPrice = 10;
    };
    ASSERT_TRUE(order(3, 1, 1));
    ASSERT_EQ(host.order.lines.size(), 10);
    QStringList added;
    for (int i = 7; i < 10; ++i) {
        const Record& line = host.order.lines[i];
        added << QString("%1|%2|%3|%4|%5|%6")
                     .arg(line[l.goodname2])
                     .arg(plain(line[l.tradeqty]))
                     .arg(plain(line[l.line_no]), plain(line[l.pkno]), plain(line[l.bpkno]), line[l.okind]);
    }
    // line_no continues the list at 8, pkno runs on from 20 and all three lines share bpkno 6,
    // which ties the items to their meal.
    EXPECT_THAT(added, ElementsAre("商業套餐|1|8|21|6|", "-排骨飯|1|9|22|6|附", "-紅茶|2|10|23|6|附"));
    EXPECT_EQ(host.order.header[orderHeader().imaxno], 23);
    EXPECT_EQ(host.order.header[orderHeader().bmaxno], 6);
    // The meal's 180 plus the 10 for the chosen rice; the items' add-price is charged here rather
    // than on their sub-lines.
    EXPECT_EQ(host.order.lines[7][l.saleprice], 190);
    EXPECT_EQ(host.fields.totalQuantity, 1) << "sub-lines do not count";

    // A set meal without item groups adds nothing and says nothing.
    host.messages.clear();
    EXPECT_FALSE(pressGoods(host, 2));
    EXPECT_EQ(host.order.lines.size(), 10);
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(Ordering, TheCustomersDiscountAppliesToDiscountableGoods) {
    host.settings.setmark('8', 317, 1, "1");
    host.fields.customer = "C001";
    ASSERT_TRUE(order(1, 1, 3));
    // The customer pays 90 % of 80; saleprice2 keeps the price before the discount.
    EXPECT_EQ(host.order.lines[0][l.saleprice], 72);
    EXPECT_EQ(host.order.lines[0][l.saleprice2], 80);
    // The row is removed and inserted again with notdis set, under the same numbers, so that the
    // goods key already on the pad still finds it.
    store.removeAll(localTables().tsmmg, localTables().tsmmg.pkno == 3 && localTables().tsmmg.kpkno == 1);
    insert(localTables().tsmmg, {{"tsmno", "A1"},
                                 {"kpkno", 1},
                                 {"pkno", 3},
                                 {"goodno", "N003"},
                                 {"goodname2", "炸醬麵"},
                                 {"listprice", 80},
                                 {"notdis", 1}});
    host.settings.setmark('3', 381, 1, "1");
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_EQ(host.order.lines[1][l.saleprice], 80) << "not discountable";
}

TEST_F(Ordering, AServerThatDoesNotAnswerLeavesTheOrderAsItWas) {
    // The check needs the server side; in local mode the test ends here without testing anything.
    if (!serverMode())
        return;
    ASSERT_TRUE(order(1, 1, 3));
    // Kept for comparison, since a press takes new numbers from the header; a failed one must not
    // use any up.
    const Record header = host.order.header;
    serverDown();
    EXPECT_FALSE(pressGoods(host, 3));
    EXPECT_THAT(host.messages, ElementsAre("S 通道無法建立,請重新進入系統"));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80"));
    EXPECT_EQ(host.order.header, header);
    // Selecting a kind reads the server as well, and reports the failure in a different wording
    // from the press.
    EXPECT_FALSE(selectKind(host, 1));
    EXPECT_EQ(host.messages.last(), "S 無法建立通道,請重新進入系統");
}

} // namespace
} // namespace pdvex::touch::test
