/*
 * Touches tables on a restaurant's map and checks the boxes shown, the host's fields and the rows
 * left behind. What a touch does depends on host.pcmdtype: with no command it orders, 1 picks for
 * clearing, 2 for reserving, 3 changes tables, 4 splits or undoes a split, and 5 and 6 gather a
 * merge. Tests change rows with setTable, which rebuilds the buttons, touch a button by its pkno
 * and read the row back with field. Commands of several touches keep their state in the host, so
 * the order of touches matters.
 */
#include "support/touch/restaurant.h"
#include "touch/table_map/table_map.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TableMap : Restaurant {
    TableMap() {
        host.pnowareano = "A";
        host.clock = QDateTime(QDate(2026, 12, 29), QTime(12, 30));
        host.settings.setmark('8', 369, 1, "1"); // the salesperson is the user's own
        drawArea();
    }

    // Rebuilds the area's buttons from its rows, keyed by pkno. The old buttons are destroyed, so
    // outlines from earlier touches go with them and a reference from button() must not be kept
    // across a call.
    void drawArea() {
        host.tableButtons.clear();
        const DiningTables& t = host.source().tables().tstable;
        for (const Record& row : host.source().rows.select(from(t).where(t.areano == host.pnowareano)))
            host.tableButtons[int(row[t.pkno].toInt())] = buttonOf(host, t, row);
    }

    const DiningTables& t() { return host.source().tables().tstable; }

    /// Sets fields of a table's row on the current side, as another terminal or the host's forms would,
    /// through a connection of their own.
    void setTable(const QString& number, Values values) {
        const OtherTerminal other = otherTerminal();
        Record row(t());
        Fields changed;
        for (const auto& [name, value] : values) {
            row.set(t().field(name), value);
            changed.push_back(t().field(name));
        }
        // Only the fields in changed are written, as the rest of row is blank. The state test
        // relies on this: its second setTable leaves out inpeople, and the button still shows 3人.
        other.rows().updateAll(t(), t().tableno == number, row, changed);
        drawArea();
    }

    // Reads the field afresh as text, so numbers and strings compare alike: 350.5 gives "350.5",
    // and a missing row gives "(none)".
    QString field(const QString& number, const char* name) {
        const auto row = host.source().rows.first(from(t()).where(t().tableno == number));
        if (!row)
            return "(none)";
        const Value& value = row->at(row->shape().find(QString(name)));
        return value.kind() == Value::Kind::Number ? plain(value.number()) : value.text();
    }

    TableButton& button(int pkno) { return host.tableButtons.at(pkno); }

    void touch(int pkno) { touchTable(host, pkno); }
};

class MapOnBothSides : public TableMap, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The constructor drew the buttons before the side was chosen, so they are drawn again
        // once it is.
        serverMode(GetParam());
        drawArea();
    }
};

TEST_P(MapOnBothSides, OrderingTakesTheTableLockWhileTheOrderingScreenIsOpen) {
    QString lockSeen;
    // Runs while the ordering screen counts as open, the moment when the lock can be seen; by the
    // time touch returns, opmark is back to 0.
    host.onOrdering = [&](const QString&) {
        lockSeen = field("A01", "opmark") + "|" + field("A01", "opuser");
    };
    // Becomes the T that ends the opened text. The touch resets it, so the later order at A02 ends
    // in F.
    host.paddmode = true;
    touch(1);
    EXPECT_THAT(host.opened, ElementsAre("output4|A01|12:30|A|S01|T"));
    EXPECT_EQ(lockSeen, "1|RUN1");
    EXPECT_EQ(field("A01", "opmark"), "0");
    EXPECT_FALSE(host.paddmode);
    EXPECT_TRUE(host.timerRunning);

    // Another terminal holds the lock; the computer's name is the holder where the settings say so.
    setTable("A02", {{"opmark", 1}, {"opuser", "KITCHEN"}});
    host.globals.computerName = "FRONT#2";
    host.settings.setmark('0', 96, 1, "!");
    host.opened.clear();
    touch(2);
    EXPECT_THAT(host.messages, ElementsAre("S 目前此桌KITCHEN已在點餐中"));
    EXPECT_THAT(host.opened, IsEmpty());
    // FRONT counts as this terminal although computerName is FRONT#2, so the part from # on plays
    // no role in the match.
    setTable("A02", {{"opuser", "FRONT"}});
    touch(2);
    EXPECT_THAT(host.opened, ElementsAre("output4|A02|12:30|A|S01|F"));
    EXPECT_EQ(field("A02", "opmark"), "1") << "the holder's own touch leaves its lock as it found it";
}

TEST_P(MapOnBothSides, AStateIsShownWithItsColourAmountAndTimeBar) {
    host.settings.setmark('7', 340, 1, "1");
    // With 10 set here, the row's 100 is shown as $110 while the table is dining; the paid table
    // below shows $100.
    host.settings.setmark('7', 258, 5, "10");
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(0, 10));
    setTable(
        "A03",
        {{"nowcond", "用餐中"}, {"intime", "23:50"}, {"inpeople", 3}, {"tamount", 100}, {"usetime", 1000}});
    // Valid until the next setTable rebuilds the buttons, which is why the later checks call
    // button(3) again.
    TableButton& b = button(3);
    showTableState(host, b);
    EXPECT_EQ(b.people, "3人$110");
    EXPECT_EQ(b.colour, host.looks.usedColour);
    // A full bar is 150 wide. From 23:50 to 00:10 is 20 minutes, counted across midnight, and 20 /
    // 1000 * 150 = 3.
    EXPECT_EQ(b.barWidth, 3) << "20 of 1000 minutes, though the table opened before midnight";
    EXPECT_FALSE(b.firstLight);
    host.clock = QDateTime(QDate(2026, 12, 29), QTime(16, 30));
    setTable("A03", {{"intime", "12:30"}, {"usetime", 160}, {"nowcond", "已結帳"}});
    showTableState(host, button(3));
    // From 12:30 to 16:30 is 240 minutes, and 240 / 160 * 150 = 225.
    EXPECT_EQ(button(3).barWidth, 225) << "no upper bound";
    EXPECT_TRUE(button(3).firstLight);
    EXPECT_EQ(button(3).people, "3人$100");
    EXPECT_EQ(button(3).colour, host.looks.paidColour);
    EXPECT_EQ(stateColour(host, "不明", 0), host.looks.emptyColour);
}

// Command 3 takes two touches: the first stores the source in poldtableno and poldpkno, the second
// names the target. An empty target brings up a Y box to confirm, and then the table's state and
// the order's deskno move together.
TEST_P(MapOnBothSides, AChangeMovesTheOrderAndTheDinersAsOneUnit) {
    const OpenOrders& o = host.source().tables().toutp;
    insert(o, {{"tradeno", "T0001"}, {"deskno", "A01"}});
    setTable("A01", {{"nowcond", "用餐中"},
                     {"intime", "12:00"},
                     {"inpeople", 2},
                     {"tamount", Decimal::fromUnits(3505, 1)}});
    setTable("A02", {{"nowcond", "用餐中"}});
    host.pcmdtype = 3;
    touch(1);
    EXPECT_EQ(host.poldtableno, "A01");
    EXPECT_EQ(button(1).outline, TableButton::Outline::Pick);
    touch(2);
    EXPECT_EQ(host.messages.last(), "W本桌不是空桌,無法執行換桌作業,請重新點選");
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.poldpkno, 1) << "the source stays";

    // The refusal cleared the command but kept the source, so the next touch goes straight to the
    // question. The queued 7 answers it with No.
    host.pcmdtype = 3;
    host.answers = {7};
    touch(4);
    EXPECT_EQ(host.messages.last(), "Y確定換桌至A04?");
    EXPECT_EQ(field("A04", "nowcond"), "") << "No writes nothing";
    EXPECT_EQ(host.poldpkno, 0);

    // The No has cleared poldpkno, so the source must be touched again before a target.
    host.pcmdtype = 3;
    touch(1);
    // The server stops answering while the question is up: nothing of the change is written.
    if (GetParam()) {
        // Cuts the server off after the target is accepted and before the writes. The handler is
        // removed afterwards, or the next question would cut the server off again.
        host.onBox = [&](const QString& text) {
            if (text.startsWith('Y'))
                serverDown();
        };
        touch(4);
        EXPECT_EQ(host.messages.last(), "S 無法建立通道,請重新進入系統");
        serverBack();
        host.onBox = {};
        EXPECT_EQ(field("A01", "nowcond"), "用餐中");
        EXPECT_EQ(field("A04", "nowcond"), "");
        host.pcmdtype = 3;
        touch(1);
    }
    touch(4);
    EXPECT_EQ(host.messages.last(), "S換桌完成!");
    EXPECT_EQ(field("A04", "nowcond"), "用餐中");
    EXPECT_EQ(field("A04", "tamount"), "350.5");
    EXPECT_EQ(field("A01", "nowcond"), "");
    EXPECT_EQ(field("A01", "inpeople"), "0");
    EXPECT_EQ(host.source().rows.first(from(o))->value(o.deskno).text(), "A04");
    EXPECT_EQ(button(1).outline, TableButton::Outline::None);
}

TEST_P(MapOnBothSides, ASplitAddsPiecesWithNewKeysAndItsCancelTakesThemBack) {
    const Areas& areas = host.source().tables().tsarea;
    // Pieces are numbered on from the area's imaxno: with 20 here, the two new ones get 21 and 22
    // as both pkno and line_no, and imaxno ends at 22. The mother keeps key 1.
    change(areas, areas.areano == "A", {{"imaxno", 20}});
    setTable("A01", {{"line_no", 20}});
    host.onSplit = [&](RowSet& pieces) {
        for (const char* number : {"A01", "A01-1", "A01-2"})
            pieces.append().set(t().tableno, number).set(t().tbwidth, 70).set(t().tbHeight, 50);
        return true;
    };
    host.pcmdtype = 4;
    touch(1);
    EXPECT_EQ(host.messages.last(), "WA01拆桌作業完成!");
    QStringList rows;
    for (const Record& row : host.source().rows.select(from(t()).where(t().mpkno == 1).orderBy({t().pkno})))
        rows << QString("%1|%2|%3|%4|%5")
                    .arg(row[t().tableno], plain(row[t().pkno]), plain(row[t().line_no]),
                         plain(row[t().sonmark]), plain(row[t().tablebind]));
    EXPECT_THAT(rows, ElementsAre("A01|1|20|0|2", "A01-1|21|21|1|2", "A01-2|22|22|1|2"));
    EXPECT_EQ(host.source().rows.first(from(areas).where(areas.areano == "A"))->value(areas.imaxno).number(),
              22);
    EXPECT_TRUE(host.tableButtons.contains(22));

    // A piece that awaits payment keeps the split; a piece that is not the mother asks for the mother.
    setTable("A01-2", {{"nowcond", "待結帳"}});
    host.tableButtons = {};
    drawArea();
    host.pcmdtype = 4;
    touch(21);
    EXPECT_EQ(host.messages.last(), "W還原拆桌請點選主桌,請重新選擇");
    // The command stays in force after this refusal, so the touch on the mother that follows needs
    // no new one.
    EXPECT_EQ(host.pcmdtype, 4);
    touch(1);
    EXPECT_EQ(host.messages.last(), "W桌位A01-2待結帳無法取消拆桌!");
    setTable("A01-2", {{"nowcond", ""}});
    host.pcmdtype = 4;
    touch(1);
    EXPECT_THAT(host.messages.mid(host.messages.size() - 2),
                ElementsAre("Y確定執行還原拆桌處理?", "S桌位併桌已取消完成!"));
    EXPECT_EQ(host.source().rows.count(t(), t().areano == "A"), 6);
    EXPECT_EQ(field("A01", "kvmark"), "0");
    EXPECT_FALSE(host.tableButtons.contains(22));

    // A split without the mother's own piece is abandoned.
    host.onSplit = [&](RowSet& pieces) {
        // No piece carries the number A02, so the pieces are dropped and the area keeps its six
        // tables.
        pieces.append().set(t().tableno, "X1");
        return true;
    };
    host.pcmdtype = 4;
    touch(2);
    EXPECT_EQ(host.messages.last(), "W放棄拆桌作業");
    EXPECT_EQ(host.source().rows.count(t(), t().areano == "A"), 6);
}

INSTANTIATE_TEST_SUITE_P(Sides, MapOnBothSides, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

TEST_F(TableMap, ClearReserveAndMergeGatherTablesForTheHost) {
    setTable("A01", {{"tablebind", 1}, {"btableno", "A01"}, {"nowcond", "已結帳"}});
    setTable("A02", {{"tablebind", 1}, {"btableno", "A01"}});
    host.pcmdtype = 1;
    // A01 and A02 share btableno A01, so one touch enters the whole group as ",1,2". The second
    // touch is refused as a repeat.
    touch(1);
    touch(1);
    EXPECT_EQ(host.ppklist, ",1,2");
    EXPECT_THAT(host.messages, ElementsAre("W本桌已選入,不必重覆選取"));
    EXPECT_EQ(button(2).outline, TableButton::Outline::Pick);

    host.ppklist.clear();
    host.pcmdtype = 2;
    touch(1);
    EXPECT_EQ(host.messages.last(), "S  請先清桌後,再行點餐!");
    touch(3);
    touch(3);
    EXPECT_EQ(host.ppklist, ",3,3");

    host.ppklist.clear();
    setTable("A04", {{"nowcond", "用餐中"}});
    host.pcmdtype = 5;
    // The first touch of a merge names the main table, which goes to paddtableno and not into
    // ppklist. The refusals after it leave command 5 in force.
    touch(3);
    touch(4);
    EXPECT_EQ(host.messages.last(), "W本桌用餐中無法執行併桌作業,請重新選擇");
    touch(2);
    EXPECT_EQ(host.messages.last(), "W本桌已併桌,無法再執行併桌作業,請重新選擇");
    // Command 6 accepts the dining table that 5 refused, and keeps the main table chosen under 5.
    host.pcmdtype = 6;
    touch(4);
    EXPECT_EQ(host.paddtableno, "A03");
    EXPECT_EQ(host.ppklist, ",4");
    EXPECT_EQ(button(4).outline, TableButton::Outline::Member);
}

TEST_F(TableMap, AReservedTableOrABlankSalespersonRefusesTheOrder) {
    setTable("A01", {{"nowcond", "保留中"}});
    touch(1);
    EXPECT_THAT(host.messages, ElementsAre("W本桌保留中,無法執行點餐作業!"));
    EXPECT_TRUE(host.timerRunning);
    host.messages.clear();
    // With 0 here the touch opens class2 to ask for a salesperson. The blank result gives the
    // first box; the lock is checked even so, which gives the second.
    host.settings.setmark('8', 369, 1, "0");
    setTable("A02", {{"opmark", 1}, {"opuser", "OTHER"}});
    touch(2);
    EXPECT_THAT(host.messages, ElementsAre("S 請輸入正確的資訊", "S 目前此桌OTHER已在點餐中"));
    EXPECT_THAT(host.opened, ElementsAre("class2"));
}

TEST_F(TableMap, ThePayLockOfServerModeIsToggledInLockMode) {
    if (!serverMode())
        return;
    drawArea();
    host.lockMode = "鎖定處理";
    touch(1);
    EXPECT_THAT(host.messages, ElementsAre("S A01用餐結帳鎖定,目前無法再加點餐!"));
    EXPECT_EQ(field("A01", "paylock"), "1");
    EXPECT_THAT(host.opened, IsEmpty());
    EXPECT_EQ(host.lockMode, "");
    // lockMode serves a single touch, so this one is an ordinary order, which paylock 1 refuses.
    touch(1);
    EXPECT_EQ(host.messages.last(), "S A01目前此桌用餐結帳鎖定,無法加點餐!");
    host.lockMode = "鎖定處理";
    // The same lock-mode touch now finds paylock set and clears it. Locking stopped there, but
    // unlocking goes on to open the ordering screen.
    touch(1);
    EXPECT_EQ(host.messages.last(), "S A01用餐結帳鎖定已解鎖,目前可再加點餐!");
    EXPECT_THAT(host.opened, ElementsAre("output4|A01|12:30|A|S01|F"));
}

TEST_F(TableMap, ALockThatCannotBeWrittenRefusesTheOrderAndTheMapRunsOn) {
    if (!serverMode())
        return;
    drawArea();
    // The server reads the table but refuses every lock written to it.
    const OtherTerminal other = otherTerminal();
    // Reads still work, but an UPDATE that sets either field to 1 fails in the database, so the
    // touch meets a failed write on a working connection.
    other.connection->execute(
        "ALTER TABLE st_tstable ADD CONSTRAINT no_locks CHECK (opmark <> 1 AND paylock <> 1)");
    touch(1);
    EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統"));
    EXPECT_THAT(host.opened, IsEmpty());
    EXPECT_TRUE(host.timerRunning);

    host.messages.clear();
    host.lockMode = "鎖定處理";
    touch(1);
    EXPECT_THAT(host.messages, ElementsAre("S 無法建立通道,請重新進入系統")) << "no box tells of a lock";
    EXPECT_EQ(field("A01", "paylock"), "0");
    EXPECT_THAT(host.opened, IsEmpty());
    EXPECT_TRUE(host.timerRunning);
    // The constraint belongs to the table and would outlive this connection. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    other.connection->execute("ALTER TABLE st_tstable DROP CONSTRAINT no_locks");
}

} // namespace
} // namespace pdvex::touch::test
