/*
 * Stores promotion rules for one goods, presses its key and checks the prices, refusals and extra
 * lines that follow. The fixture fixes the clock and selects the menu, so key 3 is ready to press;
 * rule() then adds a row to the numbered rule table and sets the mark that goes with it. Rules can
 * combine on a single press, and some open a window whose answer the tests supply through host
 * callbacks.
 */
#include "support/touch/restaurant.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"
#include "touch/pads/promotions.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// Promotions on the fried-sauce noodles (A1, kind 1, goods 3, 80) on Saturday 2 January 2027.
struct Promotion : Restaurant {
    Promotion() {
        host.clock = QDateTime(QDate(2027, 1, 2), QTime(14, 0));
        Pad& menus = host.pad(pads::menus);
        menus.key(1).visible = true;
        menus.key(1).menuNo = "A1";
        selectMenu(host, 1);
    }

    // Starts from dates and hours that include the fixture's clock, then applies the given values
    // last so that a test can override any default. The mark depends on the number: rule 3 sets
    // 364.
    void rule(int number, Values values) {
        const Promotions& t = ruleTable(localTables(), number);
        Record row(t);
        row.set(t.tsmno, "A1")
            .set(t.gpkno, 3)
            .set(t.begdate, QDate(2027, 1, 1))
            .set(t.enddate, QDate(2027, 1, 31));
        row.set(t.beghour, 11).set(t.endhour, 14);
        for (const auto& [name, value] : values)
            row.set(t.field(name), value);
        store.insert(row);
        host.settings.setmark('8', 361 + number, 1, "1");
    }
};

TEST_F(Promotion, ASaleWindowRefusesTheGoodsOutsideItAndLeavesNoLine) {
    rule(1, {{"promdis", 90}});
    rule(2, {{"promdis", 90}});
    ASSERT_TRUE(pressGoods(host, 3));
    // 80 becomes 72, then 64.8, which rounds to 65.
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|65")) << "90 % after 90 %, rounded to whole prices";
    EXPECT_EQ(host.order.lines[0][orderLines().okind], "促");
    // At 14:01 the window from 11 to 14 is over, though 14:00 itself was still inside it.
    host.clock = host.clock.addSecs(60);
    // The press reports success although the goods is refused, so the message and the unchanged
    // lines are what prove the refusal.
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(host.messages, ElementsAre("S 此商品為限時銷售"));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|65"));
}

TEST_F(Promotion, DayFlagsAndHolidaysDecideATimedPromotion) {
    const Promotions& t = localTables().promotion1;
    // Without flags each day is valid. day6 matches this Saturday and day1 does not; day8 shuts
    // out holidays even on a matching day, and day9 admits holidays alone.
    const struct {
        Values flags;
        bool holiday;
        bool valid;
    } cases[] = {
        {{}, false, true},
        {{{"day6", 1}}, false, true},
        {{{"day1", 1}}, false, false},
        {{{"day6", 1}, {"day8", 1}}, true, false},
        {{{"day9", 1}}, true, true},
        {{{"day9", 1}}, false, false},
    };
    for (const auto& c : cases) {
        Record row(t);
        for (const auto& [name, value] : c.flags)
            row.set(t.field(name), value);
        EXPECT_EQ(validToday(t, row, QDate(2027, 1, 2), c.holiday, true), c.valid);
    }
    // Makes the day a holiday, so day8 rules the promotion out although day6 matches the Saturday.
    insert(localTables().holitem, {{"holdate", QDate(2027, 1, 2)}});
    rule(2, {{"promprice", 50}, {"day6", 1}, {"day8", 1}, {"day10", 1}});
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(host.messages, ElementsAre("S 此商品為限時促銷"));
    EXPECT_TRUE(host.order.lines.empty());
    EXPECT_EQ(host.fields.lastGoods, "") << "the refused goods is not shown as the last ordered";
    EXPECT_EQ(host.fields.lastQuantity, 0);
}

TEST_F(Promotion, AQuantityPromotionOffersItsAddOnOnceTheQuantityIsReached) {
    // Two of the noodles earn one of goods 2 at 30; the second rule lowers the price to 70 once
    // the order reaches 100.
    rule(3, {{"tradeqty", 2}, {"tradeqty2", 1}, {"tsmno2", "A1"}, {"gpkno2", 2}, {"promprice", 30}});
    rule(4, {{"dstype", 2}, {"setamo", 100}, {"promprice", 70}});
    // Plays the offer window: accepts and asks for one piece.
    host.onAddOn = [&](AddOnOffer& offer) {
        offer.ok = true;
        offer.quantity = 1;
    };
    ASSERT_TRUE(pressGoods(host, 3));
    // One piece is below the quantity of 2, and 80 is below the spend of 100, so neither rule acts
    // yet.
    EXPECT_THAT(host.opened, testing::IsEmpty());
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(host.opened, ElementsAre("getitemg|1"));
    // The add-on is a press of its own, so the order reaches the spend; the spend rule then prices the
    // goods line of the press, not the add-on.
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80", "炸醬麵|1|70", "陽春麵|1|30"));
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80", "炸醬麵|1|70", "陽春麵|1|30", "炸醬麵|1|70"));
    EXPECT_THAT(host.opened, ElementsAre("getitemg|1")) << "the used-up lines count no more";
    EXPECT_EQ(host.order.lines[2][orderLines().gnote15], "Y");
}

TEST_F(Promotion, ACombinationOffersItsCompanionsAtTheirPromotionPrices) {
    // Both rows share promno P1 and so form one combination, with a companion and a price rule in
    // each.
    rule(5, {{"promno", "P1"},
             {"line_no", 1},
             {"tradeqty", 1},
             {"tradeqty2", 2},
             {"tsmno2", "B1"},
             {"gpkno2", 1},
             {"promdis", 50}});
    rule(5, {{"promno", "P1"},
             {"line_no", 2},
             {"tradeqty", 1},
             {"tradeqty2", 1},
             {"tsmno2", "B1"},
             {"gpkno2", 2},
             {"promprice", 20}});
    // Ticks the first companion alone, so the second, at 20, is offered but gets no line.
    host.onCompanions = [&](RowSet& companions) {
        const int mark = companions.shape().find(QString("chkmark"));
        companions[0].setAt(mark, 1);
    };
    ASSERT_TRUE(pressGoods(host, 3));
    // The quantity of 2 comes from tradeqty2, and 15 is the tea's price after promdis 50.
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80", "紅茶|2|15"));
    EXPECT_EQ(host.order.lines[1][orderLines().okind], "促");
    EXPECT_EQ(host.order.lines[1][orderLines().cost], 5);
}

} // namespace
} // namespace pdvex::touch::test
