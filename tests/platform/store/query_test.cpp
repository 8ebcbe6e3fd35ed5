/*
 * Tests what queries return and what writes store, over the sample tables of the shared fixture:
 * round trips of values, comparison of texts, bulk updates, look-ups, totals and tables described
 * from the database. Most tests insert a few rows and compare one column, joined by blanks, with
 * an expected string. An empty entry in such a string is a blank value, as in "first ".
 */
#include "sample_databases.h"

namespace pdvex::sample {
namespace {

using Queries = StoreTest;

TEST_F(Queries, EveryKindOfValueComesBackAsItWasStored) {
    Record full(slip);
    full.set(slip.slipno, " O'B\\?線  ")
        .set(slip.datadate, QDate(2024, 2, 29))
        .set(slip.amount, -999999999.99985_d);
    full.set(slip.serial, -7).set(slip.closed, true).set(slip.rem, "一\n二");
    // The empty record goes the same way, so blank values are covered too.
    for (Record row : {full, Record(slip)}) {
        row.setId(store.insert(row));
        EXPECT_EQ(store.reread(row), row);
    }
    // The amount keeps four decimals, and the half is rounded away from zero: .99985 becomes
    // .9999.
    EXPECT_EQ(full[slip.amount], -999999999.9999_d);
    // Trailing blanks are cut, the leading one is kept.
    EXPECT_EQ(full[slip.slipno], " O'B\\?線");
    // Finds the empty record: a blank date sorts before any real one, and an unset flag equals
    // false.
    EXPECT_EQ(store.count(slip, slip.datadate < QDate(1900, 1, 1) && slip.closed == false), 1);
}

TEST_F(Queries, AValueTooWideIsRefusedNotCut) {
    Record row(line);
    EXPECT_THROW(row.set(line.slipno, "一二三四五A"), Refusal);
    EXPECT_THROW(row.set(line.line_no, 999.95_d), Refusal);
    EXPECT_THROW(row.set(line.line_no, -100), Refusal);

    // This set declares its own slipno, 20 wide, so it accepts the eleven digits; the check
    // against the real table comes with the insert.
    RowSet wide(Fields{Text("slipno", 20)});
    wide.append().set(line.slipno, "ok");
    wide.append().set(line.slipno, "12345678901");
    EXPECT_THROW(store.insert(line, wide), Refusal);
    // The first row would have fitted, but the set is stored as a whole or not at all.
    EXPECT_EQ(store.count(line), 0);
}

TEST_F(Queries, TextsCompareByBytesAndWithCase) {
    addSlips({"a1", "A10", "丁", "A1", "A_1", "A%", "乙"});
    // Trailing blanks do not count in a comparison. An underscore is an ordinary character to
    // contains() but stands for any one character in containsPattern(), where A_0 finds A10. The
    // quotes in the oneOf() value are part of the text and do not reach the statement's logic.
    const std::pair<Condition, QString> cases[] = {
        {Condition(), "A% A1 A10 A_1 a1 丁 乙"},
        {slip.slipno == "A1  ", "A1"},
        {beginsWith(slip.slipno, "A1"), "A1 A10"},
        {contains(slip.slipno, "_"), "A_1"},
        {contains(slip.slipno, "a"), "a1"},
        {containsPattern(slip.slipno, "A_0"), "A10"},
        {oneOf(slip.slipno, {"乙", "x' OR '1'='1"}), "乙"},
        {!beginsWith(slip.slipno, "A") && (slip.slipno < "b" || slip.slipno > "丁"), "a1 乙"},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(column(from(slip.slipn).where(condition), slip.slipno), expected);

    RowSet rows = store.select(from(slip).where(slip.slipno > "z"));
    // Sorting in memory follows another order than the store: 乙 comes first here, while the
    // queries above list 丁 before 乙.
    rows.sortBy({slip.slipno});
    EXPECT_EQ(rows[0][slip.slipno], "乙");
}

TEST_F(Queries, AnUpdateOfEveryRowThatMatchesWritesOnlyTheFieldsNamed) {
    for (const char* code : {"A", "B", "C"})
        store.insert(Record(item).set(item.code, code).set(item.name, code).set(item.quantity, 1));
    Record values(item);
    values.set(item.name, "x'--").set(item.quantity, 9);
    const Query all = from(item).orderBy({item.code});
    // The record also holds a quantity of 9, but only the named field is written. The result
    // counts the rows matched, B and C.
    EXPECT_EQ(store.updateAll(item, item.code >= "B", values, {item.name}), 2);
    EXPECT_EQ(column(all, item.name), "A x'-- x'--");
    EXPECT_EQ(column(all, item.quantity), "1 1 1");
    EXPECT_EQ(store.updateAll(item, item.code == "none", values, {item.quantity}), 0);
    {
        // An empty condition matches every row. The transaction ends without a commit, which
        // undoes the update.
        Transaction transaction(store);
        store.updateAll(item, {}, values, {item.quantity});
    }
    EXPECT_EQ(column(all, item.quantity), "1 1 1") << "taken back with its transaction";
}

TEST_F(Queries, LookUpsCrossDatabasesAndTakeTheFirstRowOfACode) {
    store.insert(Record(item).set(item.code, "X").set(item.name, "first").set(item.quantity, 5));
    store.insert(Record(item).set(item.code, "X").set(item.name, "twin"));
    store.insert(Record(line).set(line.code, "X").set(line.quantity, 1));
    store.insert(Record(line).set(line.code, "gone"));

    const Query looked = from(line).lookUp(item.code, line.code, {item.name, item.quantity});
    // A look-up gives one result per line, from the first item with the code, and keeps lines that
    // find none.
    EXPECT_EQ(column(looked, item.name), "first ");
    EXPECT_EQ(column(looked, item.quantity), "5 0");
    EXPECT_EQ(column(looked, line.quantity), "1 0");
    // Fields of a missing item read as blank and zero, and conditions can rely on that. The
    // condition goes on a copy, so looked stays as it was.
    EXPECT_EQ(column(Query(looked).where(item.name == "" && item.quantity == 0), line.code), "gone");
    // require() drops the lines without an item, whereas join() gives a row for each match, the
    // twin included.
    EXPECT_EQ(column(from(line).require(item.code, line.code), line.code), "X");
    EXPECT_EQ(column(from(line).join(item, item.code == line.code, {item.name}), item.name), "first twin");
    // The repeated X adds nothing: the two rows are the item and its twin.
    EXPECT_EQ(store.findAll(item.code, {"X", "Y", "X"}).size(), 2);
}

TEST_F(Queries, RowsOfManyConditionsAreReadInFewStatementsWithTheirIds) {
    RowSet items(item.shape());
    for (int i = 0; i < 250; ++i)
        items.append().set(item.code, QString("C%1").arg(i)).set(item.name, QString("name %1").arg(i));
    items.append().set(item.code, "C7").set(item.name, "twin");
    store.insert(item, items);

    // More conditions than one statement takes: each row once, in any order.
    std::vector<Condition> keys;
    // The second half of each condition shuts out the extra C7, so 240 conditions give 240 rows.
    for (int i = 0; i < 240; ++i)
        keys.push_back(item.code == QString("C%1").arg(i) && item.name != "twin");
    // Picks the code alone, though the conditions also use the name.
    const std::vector<Record> any = store.selectAny(from(item).only({item.code}), keys);
    EXPECT_EQ(any.size(), 240);
    EXPECT_TRUE(std::ranges::all_of(any, [](const Record& row) { return row.id() > 0; }))
        << "they keep their ids";
    // A row must not come back twice where the conditions are split over several statements.
    EXPECT_EQ(std::ranges::count_if(any, [](const Record& row) { return row[item.code] == "C0"; }), 1);
}

TEST_F(Queries, TotalsAreExact) {
    RowSet rows(line.shape());
    for (int i = 0; i < 1000; ++i)
        rows.append().set(line.code, i % 2 ? "A" : "B").set(line.quantity, i % 2 ? 999999999.999_d : 0.001_d);
    store.insert(line, rows);

    const Number sum("sum", 20, 3);
    // 500 times 999999999.999 is 499999999999.5, and 500 times 0.001 is 0.5. The total outgrows
    // the values it sums, hence a result field of its own with 20 places and 3 decimals.
    EXPECT_EQ(column(from(line).groupBy({line.code}).total(Query::Total::Sum, line.quantity, sum), sum),
              "499999999999.5 0.5");
    EXPECT_EQ(column(from(line).total(Query::Total::Max, line.code, line.code), line.code), "B");
    // A total over an empty table is still one row, holding 0.
    EXPECT_EQ(column(from(slip).total(Query::Total::Sum, slip.amount, sum), sum), "0");
}

TEST_F(Queries, OpensATableThatHasNoDeclaration) {
    store.insert(Record(slip).set(slip.slipno, "S1").set(slip.amount, 1.5_d));
    // Builds the table from what the database knows of it; types and masks must match those
    // declared in code.
    const std::unique_ptr<Table> described = store.describe("pd", "slip");
    ASSERT_EQ(described->fields().size(), slip.fields().size());
    for (size_t i = 0; i < slip.fields().size(); ++i) {
        EXPECT_EQ(described->fields()[i].type(), slip.fields()[i].type());
        EXPECT_EQ(described->fields()[i].mask(), slip.fields()[i].mask());
    }
    // The described table can be queried like a declared one, and its fields are found without
    // regard to case.
    EXPECT_EQ(column(from(*described), described->field("AMOUNT")), "1.5");
    EXPECT_EQ(store.describe("pd", "absent"), nullptr);
}

} // namespace
} // namespace pdvex::sample
