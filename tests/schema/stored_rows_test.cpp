/*
 * Stores rows through the schema's tables and reads them back through its views, to check which
 * rows a view returns and in what order, and that the engine's own tool can work on the same data.
 * The fixture opens one store over the databases pd and st in a scratch site and indexes both
 * before a test inserts its first row. Most checks join one column with blanks, so a single string
 * shows selection, order and duplicates at once.
 */
#include "schema/bills.h"
#include "schema/databases.h"
#include "schema/goods.h"
#include "schema/phrases.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::db {
namespace {

class StoredRows : public testing::Test {
protected:
    StoredRows() {
        _indexpd(store);
        _indexst(store);
    }

    /// One text column of a view, joined with blanks.
    QString listed(const View& view, const QString& parameter, const Text& column) {
        QStringList texts;
        for (const Record& row : store.select(view.query(parameter)))
            texts << row[column];
        return texts.join(' ');
    }

    // The site has to stand before the store: members are built in this order, and the store takes
    // its location from the site. They are destroyed the other way round, so the store goes first.
    test::ScratchSite site;
    Store store{site.location({"pd", "st"})};
};

TEST_F(StoredRows, ABillHasOnlyItsOwnLinesInTheOrderOfTheirNumbers) {
    const auto add = [&](const char* product, int line, const char* component) {
        store.insert(
            Record(bitem).set(bitem.prodno, product).set(bitem.line_no, line).set(bitem.goodno, component));
    };
    add("A1", 10, "nut");
    add("A10", 1, "spring");
    add("A1", 2, "screw");

    EXPECT_EQ(listed(bitem_v, "A1", bitem.goodno), "screw nut");
}

TEST_F(StoredRows, PhrasesAreFoundByTheStartOfTheirGroupWhoseNameIsUnique) {
    // The name 共用 is also the start of 共用片語. The search view therefore finds both groups, the
    // shorter one first, and the plain view just the exact one.
    for (const auto& [group, text] : {std::pair{"共用片語", "b"}, {"備註片語", "c"}, {"共用", "a"}}) {
        store.insert(Record(phmst).set(phmst.phmstno, group));
        store.insert(Record(phrase).set(phrase.phmstno, group).set(phrase.phrasename, text));
    }

    EXPECT_EQ(listed(phrase_sv, "共用", phrase.phrasename), "a b");
    EXPECT_EQ(listed(phrase_v, "共用", phrase.phrasename), "a");
    EXPECT_THROW(store.insert(Record(phmst).set(phmst.phmstno, "共用")), StoreError);
}

TEST_F(StoredRows, TheReceiptPickerListsEachReceiptOfAKnownLineOnce) {
    // Two lines share the number L1, so a plain join would list R2 and R4 twice; the name stored
    // first is the one shown. R3 drops out for its unknown line, and R1 lies before the R2 that is
    // asked for.
    for (const char* name : {"一線", "重複"})
        store.insert(Record(workline).set(workline.line_no, "L1").set(workline.linename, name));
    for (const auto& [number, line] : {std::pair{"R4", "L1"}, {"R3", "gone"}, {"R2", "L1"}, {"R1", "L1"}})
        store.insert(Record(finp).set(finp.inpno, number).set(finp.line_no, line));

    EXPECT_EQ(listed(finp_sv, "R2", finp.inpno), "R2 R4");
    EXPECT_EQ(listed(finp_sv, "R4", workline.linename), "一線");
}

TEST_F(StoredRows, TheEnginesOwnToolReadsAndChangesThem) {
    store.insert(Record(goods)
                     .set(goods.goodno, "G1")
                     .set(goods.goodname, "螺絲")
                     .set(goods.quantity, 12.345_d)
                     .set(goods.lastin, QDate(2024, 5, 1)));
    EXPECT_EQ(site.runTool("st", "SELECT goodname, quantity, lastin FROM goods WHERE quantity > 9"),
              "螺絲|12.345|2024-05-01");

    site.runTool("st", "UPDATE goods SET quantity = quantity + 0.1, lastin = '2024-06-30';"
                       "INSERT INTO goods (goodno, goodname) VALUES ('G2', '螺帽')");

    // The store must see what the tool wrote, and as exact decimals: 12.345 + 0.1 is 12.445. The
    // UPDATE ran before G2 was inserted, so it changed G1 alone.
    const Record changed = store.findOrBlank(goods.goodno, "G1");
    EXPECT_EQ(changed[goods.quantity], 12.445_d);
    EXPECT_EQ(changed[goods.lastin], QDate(2024, 6, 30));
    EXPECT_EQ(listed(goods_sv, "G", goods.goodname), "螺絲 螺帽");
}

} // namespace
} // namespace pdvex::db
