/*
 * Tests editing and browsing while the stored rows change underneath. A Cursor holds one row as it
 * was read beside the record being edited, and a write compares them with the store to detect a
 * conflict; a RowBuffer does its edits on a set of rows and stores them in one go. The last test
 * counts the rows read, to keep browsing a large table cheap.
 */
#include "platform/store/cursor.h"
#include "platform/store/row_buffer.h"
#include "sample_databases.h"

namespace pdvex::sample {
namespace {

using Buffering = StoreTest;

TEST_F(Buffering, EachKindOfWriteChecksWhatItShould) {
    struct Race {
        WriteCheck check;
        const Field& theirs;
        Value value;
        bool conflicts;
    };
    // Mine changes the amount alone. Under ChangedFields their remark therefore does no harm,
    // while their amount conflicts, and so does their slipno although mine left it as it was.
    const Race races[] = {
        {WriteCheck::Forced, slip.amount, 9, false},
        {WriteCheck::ChangedFields, slip.rem, "theirs", false},
        {WriteCheck::ChangedFields, slip.amount, 9, true},
        {WriteCheck::ChangedFields, slip.slipno, "moved", true},
        {WriteCheck::AllFields, slip.rem, "theirs", true},
    };
    for (const Race& race : races) {
        store.removeAll(slip);
        addSlips({"S1"});
        Cursor mine(store, slip_v);
        mine.first();
        mine.record().set(slip.amount, 1);
        // Plays the other user: writes straight to the store, so the cursor still holds the old
        // row.
        store.update(*mine.stored(), Record(*mine.stored()).set(race.theirs, race.value));

        if (race.conflicts)
            EXPECT_THROW(mine.write(race.check), WriteConflict);
        else
            mine.write(race.check);
        const Record stored = *store.first(from(slip));
        EXPECT_EQ(stored[slip.amount] == 1, !race.conflicts);
        // Their value survives a forced write as well, unless it is in the very field that mine
        // changed.
        EXPECT_TRUE(race.theirs.is(slip.amount) || stored.value(race.theirs) == race.value)
            << "only changes are sent";
    }
}

TEST_F(Buffering, ADeletedRowIsNeverMistakenForItsSuccessor) {
    addSlips({"S1"});
    Cursor mine(store, slip_v);
    mine.first();
    store.removeAll(slip);
    // The new row has the same content as the deleted one, so content cannot tell them apart. Even
    // a forced write, with or without changes, must not land on it.
    addSlips({"S1"});
    EXPECT_THROW(mine.write(WriteCheck::Forced), WriteConflict);
    mine.record().set(slip.amount, 1);
    EXPECT_THROW(mine.write(WriteCheck::Forced), WriteConflict);
}

TEST_F(Buffering, SteppingNeitherSkipsNorSticks) {
    addSlips({"B", "A", "B", "C", "B"});
    Cursor cursor(store, slip_v);
    QList<RowId> visited;
    for (bool more = cursor.first(); more; more = cursor.next())
        visited << cursor.record().id();
    // Ids follow the order of insertion, so A is 2, the three Bs are 1, 3 and 5, and C is 4. Equal
    // keys are told apart by id, without which stepping would stick at B or jump past its twins.
    EXPECT_EQ(visited, (QList<RowId>{2, 1, 3, 5, 4}));

    cursor.goTo(3);
    // The cursor keeps its place although its row is gone: before B with id 3 comes B with id 1.
    store.remove(cursor.record());
    EXPECT_FALSE(cursor.reread());
    EXPECT_TRUE(cursor.previous());
    EXPECT_EQ(cursor.record().id(), 1);
}

TEST_F(Buffering, LinesKeepTheirIdentityAndTakeTheOrderShown) {
    // A10 begins with A1 but is another slip; its line must be neither read nor touched.
    for (const auto& [number, code] : {std::pair("A1", "a"), {"A1", "b"}, {"A1", "c"}, {"A10", "other"}})
        store.insert(Record(line).set(line.slipno, number).set(line.code, code));
    RowBuffer lines(store, line_v);
    lines.requery("A1");
    ASSERT_EQ(lines.size(), 3);

    lines.remove(0);
    lines.revert();
    // The new line goes between a and b, which moves b to index 2, where the next statement edits
    // it.
    lines.insert(1).set(line.slipno, "A1").set(line.code, "new");
    lines[2].set(line.code, "B");
    const Record posted = *store.find(line.code, "c");
    // Changes c behind the buffer's back. The buffer did not edit c, so its write must leave the 5
    // alone.
    store.update(posted, Record(posted).set(line.quantity, 5));
    lines.write();

    EXPECT_EQ(column(line_v.query("A1"), line.code), "a new B c");
    EXPECT_EQ(column(line_v.query("A1"), line.quantity), "0 0 0 5");
    EXPECT_EQ(store.count(line), 5);
}

TEST_F(Buffering, AMillionRowsAreReadOnlyAsNeeded) {
    // The numbers run from 1000000 to 1999999, all of seven digits, so their order as text is also
    // their order as numbers.
    site.runTool("pd",
                 "WITH RECURSIVE n(i) AS (SELECT 1000000 UNION ALL SELECT i + 1 FROM n WHERE i < 1999999) "
                 "INSERT INTO slip (slipno) SELECT 'S' || i FROM n");
    const qint64 before = store.counters().rowsRead;
    Cursor cursor(store, slip_v);
    cursor.last();
    cursor.previous();
    EXPECT_EQ(cursor.record()[slip.slipno], "S1999998");
    cursor.seek(slip.slipno, "S1500000");
    cursor.next();
    Pager picker(store, slip_sv.query("S17"));
    picker.next(50);
    EXPECT_EQ(picker.next(50)[0][slip.slipno], "S1700050");
    // One row each for last, previous, seek and next, and two pages of 50, make 104.
    EXPECT_EQ(store.counters().rowsRead - before, 104);

    // Nor may the engine scan or sort the table to find those few rows.
    for (Query query : {slip_v.query().after(cursor.record()), slip_v.query().before(cursor.record()),
                        slip_sv.query("S17")}) {
        const std::string plan = store.explain(query.limit(1)).toStdString();
        // The alternatives are for two engines: SEARCH and TEMP B-TREE are SQLite's words in a
        // plan, Index Cond and Sort are PostgreSQL's.
        EXPECT_THAT(plan, testing::ContainsRegex("SEARCH .*slip_slipn|Index Cond"));
        EXPECT_THAT(plan, testing::Not(testing::ContainsRegex("TEMP B-TREE|Sort")));
    }
}

} // namespace
} // namespace pdvex::sample
