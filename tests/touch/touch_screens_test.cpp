/*
 * Taps through the ordering screen, the table map and the set-meal, size, taste and two-pad
 * windows, and checks order lines, boxes and drawn widgets. Handlers on the host stand for the
 * windows a tap opens and must be set before that tap. State carries over within a story: table
 * rows change, and picks, outlines and command numbers stay in the host until something resets
 * them, so steps can't be reordered freely. The first two stories run on both sides, the last one
 * once.
 */
#include "support/touch/host_windows.h"
#include "touch/pads/options.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"
#include "touch/table_map/table_map.h"

#include <QImage>

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The restaurant on the tests' own host screens.
struct TouchScreens : Restaurant, OrderingWindows {
    // The cast picks the Restaurant base; *this alone would match the copy constructor of
    // OrderingWindows equally well.
    TouchScreens() : OrderingWindows(static_cast<Restaurant&>(*this)) {}
};

/// The stories run on the local tables and on the server's.
class ScreensOnBothSides : public TouchScreens, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { serverMode(GetParam()); }
};

TEST_P(ScreensOnBothSides, AWaiterTapsThroughMenusKindsPagesAndOptionsToAnOrder) {
    window.show();
    host.fields.invoiceKind = "三聯";
    tap(pads::menus, "mbtn1");
    screenshot(window, "touch-menu");
    tap(pads::kinds, "kbtn2");
    EXPECT_TRUE(window.findChild<QWidget*>("goodctn")->findChild<QWidget*>("point1")->isVisible());
    tap(pads::goods, "nextbtn");
    screenshot(window, "touch-goods-page-2");
    // Key names repeat on each page: gbtn1 on page 2 is the 牛腩飯, and after going back gbtn2 on
    // page 1 is the 雞腿飯.
    tap(pads::goods, "gbtn1");
    tap(pads::goods, "backbtn");
    tap(pads::goods, "gbtn2");
    EXPECT_THAT(lines(), ElementsAre("牛腩飯|1|90", "雞腿飯|1|50"));

    // The plain noodles open the seasoning window; the waiter picks there and confirms.
    host.onSizeAndSeasoning = [&](const OptionCall& call) {
        // The window must be opened for this call before its pads can be tapped.
        openSeasonings(call);
        tap("menuctno", "gbtno2");
        tap("menuctnoi", "gbtnoi1");
        tap("menuctnoi", "gbtnoi3");
        tap("menuctnoi", "nextbtn");
        // A third pick, on the second page, is refused, so the limit of 2 counts picks across
        // pages. The first two stay and end up in rem.
        tap("menuctnoi", "gbtnoi1");
        EXPECT_EQ(host.messages.last(), "S 最多只能選2項");
        tap("menuctnoi", "backbtn");
        screenshot(options, "touch-seasonings");
        // Tells the ordering code to take the picks; the line with its added price is checked
        // after the tap returns.
        host.choices.confirmed = true;
        options.hide();
    };
    tap(pads::kinds, "kbtn1");
    tap(pads::goods, "gbtn2");
    EXPECT_THAT(lines(), ElementsAre("牛腩飯|1|90", "雞腿飯|1|50", "陽春麵|1|72.5"));
    EXPECT_EQ(host.order.lines[2][orderLines().rem], "/加蛋(+10),加菜(+3)");
    // 90 + 50 + 72.5 = 212.5, shown as 213; 5% tax rounds to 11, and the total is 224.
    EXPECT_EQ(totals->text(), "合計 213　稅 11　總計 224");
    screenshot(window, "touch-order");
}

TEST_P(ScreensOnBothSides, TheTableMapShowsEachStateAndEveryCommandTapsThroughIt) {
    host.settings.setmark('8', 369, 1, "1");
    host.settings.setmark('7', 340, 1, "1");
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(13, 10));
    const DiningTables& t = host.source().tables().tstable;
    const auto set = [&](const char* number, Values values) { change(t, t.tableno == number, values); };
    set("A02",
        {{"nowcond", "用餐中"}, {"intime", "12:00"}, {"inpeople", 3}, {"tamount", 640}, {"prncond", 1}});
    set("A03", {{"nowcond", "保留中"}});
    set("A04", {{"nowcond", "已結帳"}, {"intime", "11:00"}, {"inpeople", 2}, {"tamount", 300}});
    set("A05", {{"nowcond", "待結帳"}, {"intime", "12:40"}, {"inpeople", 4}, {"tamount", 980}});
    insert(host.source().tables().toutp, {{"tradeno", "T0001"}, {"deskno", "A02"}});
    map.show();
    drawArea("A");
    screenshot(map, "touch-tables");

    // Ordering at an empty table: the ordering screen opens, and the table shows what it left.
    host.onOrdering = [&](const QString&) {
        set("A01", {{"nowcond", "用餐中"}, {"intime", "13:10"}, {"inpeople", 2}, {"tamount", 360}});
    };
    tapTable(1);
    EXPECT_EQ(host.opened.last(), "output4|A01|13:10|A|S01|F");
    EXPECT_EQ(host.tableButtons.at(1).state, "用餐中");
    tapTable(3);
    EXPECT_EQ(host.messages.last(), "W本桌保留中,無法執行點餐作業!");
    tapTable(4);
    EXPECT_EQ(host.messages.last(), "S  請先清桌後,再行點餐!");

    // Clear, reserve: picks; change the dining table to the empty one.
    host.pcmdtype = 1;
    tapTable(4);
    // ppklist is not emptied between the commands, so the reserved table joins the cleared one as
    // ",4,6".
    host.pcmdtype = 2;
    tapTable(6);
    screenshot(map, "touch-tables-picked");
    EXPECT_EQ(host.ppklist, ",4,6");
    EXPECT_EQ(host.tableButtons.at(4).outline, TableButton::Outline::Pick)
        << "the picked tables are outlined";
    EXPECT_EQ(host.tableButtons.at(6).outline, TableButton::Outline::Pick);
    // The commands leave their outlines on the buttons, so they are wiped before the next picture.
    for (auto& [pkno, button] : host.tableButtons)
        button.outline = TableButton::Outline::None;
    host.pcmdtype = 3;
    // Moves the diners and the order T0001 from A02 to A06. A02 is empty afterwards, which the
    // merge and the split below rely on.
    tapTable(2);
    tapTable(6);
    EXPECT_EQ(host.messages.last(), "S換桌完成!");
    drawArea("A");

    // Merge: a main table and a member.
    host.pcmdtype = 5;
    // Starts an empty list. The main table goes to paddtableno, so the list then holds just the
    // member, ",2".
    host.ppklist.clear();
    tapTable(1);
    tapTable(2);
    EXPECT_EQ(host.ppklist, ",2");
    EXPECT_EQ(host.tableButtons.at(2).outline, TableButton::Outline::Member);
    screenshot(map, "touch-tables-merge");
    {
        // A04 is past its time: its bar is wider than the table, and shows only on it.
        const TableButton& late = host.tableButtons.at(4);
        // Without a bar wider than its table the pixel checks below would prove nothing, so the
        // test stops here if it is not.
        ASSERT_GT(late.barWidth, late.width);
        const QImage drawn = tables->grab().toImage();
        // The sample row lies 5 pixels above the table's lower edge, inside the bar. The two
        // points are 2 pixels left and 3 pixels right of the table's right edge.
        const int x = (late.left + late.width).toInt(), y = (late.top + late.height).toInt() - 5;
        EXPECT_EQ(drawn.pixelColor(x - 2, y), QColor(220, 60, 40)) << "on the table";
        EXPECT_NE(drawn.pixelColor(x + 3, y), QColor(220, 60, 40)) << "past its edge";
    }
    for (auto& [pkno, button] : host.tableButtons)
        button.outline = TableButton::Outline::None;
    host.paddtableno.clear();

    // Split the empty table into two pieces, then cancel it.
    host.onSplit = [&](RowSet& pieces) {
        const Record mother = *host.source().first(from(t).where(t.tableno == "A02"));
        // The first piece keeps the mother's number, without which the split would be abandoned.
        // The pieces are 72 wide and the second starts at 78, leaving a gap of 6, so together they
        // span 150.
        pieces.append()
            .set(t.tableno, "A02")
            .set(t.tbtop, mother[t.tbtop])
            .set(t.tbleft, mother[t.tbleft])
            .set(t.tbwidth, 72)
            .set(t.tbHeight, mother[t.tbHeight]);
        pieces.append()
            .set(t.tableno, "A02-1")
            .set(t.tbtop, mother[t.tbtop])
            .set(t.tbleft, mother[t.tbleft] + 78)
            .set(t.tbwidth, 72)
            .set(t.tbHeight, mother[t.tbHeight]);
        return true;
    };
    host.settings.setmark('7', 350, 1, "0");
    host.pcmdtype = 4;
    tapTable(2);
    EXPECT_EQ(host.messages.last(), "WA02拆桌作業完成!");
    EXPECT_TRUE(host.tableButtons.contains(7));
    screenshot(map, "touch-tables-split");
    host.pcmdtype = 4;
    // Key 7 is the new piece, not the mother. The refusal keeps command 4, so the tap on table 2
    // goes on to undo the split.
    tapTable(7);
    EXPECT_EQ(host.messages.last(), "W還原拆桌請點選主桌,請重新選擇");
    tapTable(2);
    EXPECT_EQ(host.messages.last(), "S桌位併桌已取消完成!");
    EXPECT_FALSE(host.tableButtons.contains(7));

    // Layout mode: a touch fills the host's fields.
    for (auto& [pkno, button] : host.tableButtons)
        button.prunmode = 1;
    host.tableView = host.source().select(from(t).where(t.areano == "A").orderBy({t.pkno}));
    tapTable(5);
    EXPECT_THAT(host.layoutFields,
                ElementsAre("0", "150", "110", "0", "Noto Sans CJK TC,14,", "A05", "", "5", "190", "150"))
        << "curvature, width, height, colour, font, number, name, key, left and top";
    EXPECT_EQ(host.tableButtons.at(5).outline, TableButton::Outline::Layout);
    screenshot(map, "touch-tables-layout");
}

INSTANTIATE_TEST_SUITE_P(Sides, ScreensOnBothSides, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

} // namespace
} // namespace pdvex::touch::test

namespace pdvex::touch::test {
namespace {

TEST_F(TouchScreens, TheSetMealSizeTasteAndTwoPadScreensShowTheirChoices) {
    // The set-meal window of the business set meal.
    host.addPad(pads::setMealGroups, "gbtnp", 4);
    host.addPad(pads::setMealItems, "gbtnpi", 4);
    host.ptsmenuno = "C1";
    host.ptskno = 1;
    host.ptsgno = 1;
    Pad& groups = host.pad(pads::setMealGroups);
    // Two of the four group keys are filled, with the codes S01 and S02; selecting one of them
    // puts its items into the second pad.
    for (int i : {1, 2}) {
        groups.key(i).visible = true;
        groups.key(i).caption = i == 1 ? "主餐" : "飲料";
        groups.key(i).groupCode = QString("S0%1").arg(i);
        groups.key(i).backColour = host.looks.kindColour;
    }
    PadWindow meal(host, "套餐選擇", {{pads::setMealGroups, 4}, {pads::setMealItems, 4}});
    meal.window.show();
    // Redraws the window with the choices so far and their added price. The tap handlers call it
    // after the touch, or the text would lag one tap behind.
    const auto refresh = [&] { meal.refresh(host.choices.pmemon + "　+" + plain(host.choices.paddPrice)); };
    meal.tap(pads::setMealGroups, "gbtnp1", [&](int key) { selectGroup(host, key, true), refresh(); });
    meal.tap(pads::setMealItems, "gbtnpi2",
             [&](int key) { touchOption(host, pads::setMealItems, key), refresh(); });
    meal.tap(pads::setMealGroups, "gbtnp2", [&](int key) { selectGroup(host, key, true), refresh(); });
    // Queued before the tap, which asks for a quantity. The drink adds 0, so the sum stays at the
    // 10 of the main dish.
    host.itemQuantities = {2};
    meal.tap(pads::setMealItems, "gbtnpi1",
             [&](int key) { touchOption(host, pads::setMealItems, key), refresh(); });
    EXPECT_EQ(meal.text->text(), "排骨飯(+10),紅茶(+0)　+10")
        << "with the drinks on display, add-prices count per unit";
    screenshot(meal.window, "touch-set-meal");
    meal.window.hide();

    // The size pad of the beef noodles.
    SizeWindow size(*this, "A1", 1, 1);
    size.window.show();
    size.tap("gbtns1");
    EXPECT_EQ(size.text->text(), "大碗　150");
    screenshot(size.window, "touch-sizes");
    size.window.hide();

    // The taste pad on the line under the cursor, on its second page.
    host.order.lines.append()
        .set(orderLines().goodname2, "紅茶")
        .set(orderLines().tradeqty, 1)
        .set(orderLines().saleprice2, 30);
    // The order was empty, so index 0 is the line just added; the taste pad writes to the line
    // that current points at.
    host.order.current = 0;
    TasteWindow tastes(*this);
    tastes.window.show();
    tastes.tap("nextbtn");
    tastes.tap("mbtn2");
    EXPECT_EQ(tastes.text->text(), "少鹽　$30");
    screenshot(tastes.window, "touch-tastes");
    tastes.window.hide();

    // The two-pad screen: menus in the kind pad, items in the goods pad.
    LightOrderingWindow two(*this);
    two.window.show();
    // Fills the pads before the first tap, with no order text yet.
    two.refresh({});
    two.tap(pads::kinds, "kbtn1", [&](int key) { selectLightMenu(host, key), two.refresh({}); });
    two.tap(pads::goods, "gbtn1", [&](int key) {
        pressLightGoods(host, key);
        two.refresh(lines().join("　"));
    });
    // The tea line from the taste step is still in the order, so the noodles come second.
    EXPECT_EQ(two.text->text(), "紅茶|1|30　牛肉麵|1|120");
    screenshot(two.window, "touch-two-pads");
}

} // namespace
} // namespace pdvex::touch::test
