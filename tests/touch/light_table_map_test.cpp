/*
 * Touches buttons of the light table map and checks the area rows, button looks, opened windows
 * and messages that follow. The fixture stores rows for areas A and B on the local and the server
 * side, so the parameterised test can run the same steps against either through host.source().
 * What a touch does depends on host.pcmdtype, and a move between tables takes two touches, source
 * first, so the tests set the command and then touch in that order.
 */
#include "support/touch/restaurant.h"
#include "touch/table_map/table_map.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The lighter table map: the hall's tables are columns of the hall's row, the terrace's of its own.
struct LightTableMap : Restaurant {
    LightTableMap() {
        host.clock = QDateTime(QDate(2026, 12, 29), QTime(12, 30));
        host.pnowareano = "A";
        // Both sides are filled because the side in use is picked later, in SetUp, after this
        // constructor has run.
        for (const Tables* t : {&localTables(), &serverTables()}) {
            for (const char* area : {"A", "B"}) {
                Record row(t->areaRows);
                row.set(t->areaRows.areano, area).set(t->areaRows.usetime, 60);
                put(row);
            }
        }
        for (int n = 1; n <= 3; ++n) {
            TableButton& b = host.tableButtons[n];
            // The number picks the table's group of columns in its area's row, counted from 1,
            // hence the n - 1 in the helpers below.
            b.ppkno = n;
            b.pnowtableno = QString("A0%1").arg(n);
            b.width = 150;
        }
    }

    void setColumns(const char* area, int n, const char* time, int people, const Decimal& amount) {
        const AreaRows& a = host.source().tables().areaRows;
        Record row(a);
        row.set(a.ttime[n - 1], time).set(a.tmqty[n - 1], people).set(a.tamo[n - 1], amount);
        host.source().rows.updateAll(a, a.areano == area, row,
                                     {a.ttime[n - 1], a.tmqty[n - 1], a.tamo[n - 1]});
    }

    QString columns(const char* area, int n) {
        const AreaRows& a = host.source().tables().areaRows;
        // Dereferenced without a test, so the area must have a row; the constructor provides A and
        // B.
        const Record row = *host.source().rows.first(from(a).where(a.areano == area));
        return row[a.ttime[n - 1]] + "|" + plain(row[a.tmqty[n - 1]]) + "|" + plain(row[a.tamo[n - 1]]);
    }
};

class LightMapOnBothSides : public LightTableMap, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { serverMode(GetParam()); }
};

TEST_P(LightMapOnBothSides, AnOrderShowsTheColumnsAndAChangeMovesThemToAnotherArea) {
    // Stands in for the ordering window: the columns change while it is open, and the touch must
    // show the new values afterwards.
    host.onOrdering = [&](const QString&) { setColumns("A", 1, "12:00", 2, Decimal::fromUnits(3505, 1)); };
    touchLightTable(host, 1);
    EXPECT_THAT(host.opened, ElementsAre("output4|A01|12:30|A|SA|F"));
    const TableButton& b = host.tableButtons.at(1);
    EXPECT_EQ(b.state, "用餐中");
    EXPECT_EQ(b.people, "2人$351");
    // From 12:00 to 12:30 is 30 of the 60 minutes in usetime, so the bar takes half of the width
    // of 150.
    EXPECT_EQ(b.barWidth, 75);
    EXPECT_EQ(b.colour, host.looks.usedColour);

    insert(host.source().tables().toutp, {{"tradeno", "T1"}, {"deskno", "A01"}});
    TableButton& terrace = host.tableButtons[11];
    terrace.ppkno = 2;
    terrace.pnowtableno = "B02";
    host.pcmdtype = 3;
    // The first touch picks A01 as the source; the second moves it to B02, whose ppkno 2 selects
    // the second group of columns in area B.
    touchLightTable(host, 1);
    touchLightTable(host, 11);
    EXPECT_EQ(host.messages.last(), "S換桌完成!");
    EXPECT_EQ(columns("A", 1), "|0|0");
    EXPECT_EQ(columns("B", 2), "12:00|2|350.5") << "the amount keeps its decimals";
    EXPECT_EQ(host.tableButtons.at(1).outline, TableButton::Outline::Pick)
        << "another area's source keeps its look";
}

INSTANTIATE_TEST_SUITE_P(Sides, LightMapOnBothSides, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

TEST_F(LightTableMap, EnglishMessagesAndOnlyThreeCommands) {
    host.settings.setmark('0', 97, 1, "!");
    host.pcmdtype = 3;
    touchLightTable(host, 2);
    EXPECT_EQ(host.messages.last(), "WThis table without order item,not required to perform change table!");
    host.pcmdtype = 1;
    touchLightTable(host, 2);
    touchLightTable(host, 2);
    EXPECT_EQ(host.messages.last(), "WThis table has been selected,do not have to repeat the selected");
    // These commands stop the timer but add no message, so the count below stays at the two
    // produced above.
    for (int command : {2, 4, 5}) {
        host.pcmdtype = command;
        host.timerRunning = true;
        touchLightTable(host, 3);
        EXPECT_FALSE(host.timerRunning);
    }
    EXPECT_EQ(host.messages.size(), 2);
    host.tableButtons.at(3).state = "已結帳";
    pressLightTableSurface(host, 3);
    EXPECT_EQ(host.tableButtons.at(3).stateTextColour, colourOf(0, 255, 0));
    host.pcmdtype = 0;
    touchLightTable(host, 3);
    EXPECT_EQ(host.messages.last(), "S  請先清桌後,再行點餐!") << "in Chinese";
}

} // namespace
} // namespace pdvex::touch::test
