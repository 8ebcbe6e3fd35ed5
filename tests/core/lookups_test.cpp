/*
 * Fills one receipts table with four rows and queries it through Lookups, which takes table, field
 * and expression names as text. The tests cover the single-row lookups, their empty values, and
 * the gathering of several rows into one value.
 */
#include "core/lookups.h"
#include "schema/databases.h"
#include "schema/subcontractor_receipts.h"
#include "support/scratch_site.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

using db::outinp;

struct LookupsTest : testing::Test {
    LookupsTest() {
        store.create({"pd", {&outinp}});
        int day = 0;
        // The day counter makes each row distinct: R1/S1 has 100.3, R1/S2 200.6, R10/S1 300.9 and
        // R2/S1 401.2, dated January 1 to 4.
        for (const auto& [number, supplier] :
             {std::pair{"R1", "S1"}, {"R1", "S2"}, {"R10", "S1"}, {"R2", "S1"}}) {
            ++day;
            store.insert(Record(outinp)
                             .set(outinp.inpno, number)
                             .set(outinp.supno, supplier)
                             .set(outinp.datadate, QDate(2024, 1, day))
                             .set(outinp.tamount, 100.3_d * day)
                             .set(outinp.discount, 0.1_d));
        }
    }

    ScratchSite site;
    // Members are built in this order: the store needs the site's folder, and the lookups need the
    // store.
    Store store{site.location({"pd"})};
    Lookups find{store};
};

TEST_F(LookupsTest, TheFirstMatchingRowGivesAFieldOrAnExpression) {
    EXPECT_EQ(find.getname("R1   ", "OUTINP", "InpNo", "supno"), "S1");
    // moneypay was never set and counts as 0, so this is 100.3 - 0.1.
    EXPECT_EQ(find.getfldname("R1", "outinp", "inpno", "tamount-discount-moneypay"), 100.2_d);
    EXPECT_EQ(find.getfldname("R2", "outinp", "inpno", "tamount-discount-moneypay"), 401.1_d);
    EXPECT_EQ(find.getname2("R1", "S2", "outinp", "inpno", "supno", "datadate"), QDate(2024, 1, 2));
    EXPECT_EQ(
        find.get3fldname("S1", 0.1_d, QDate(2024, 1, 3), "outinp", "supno", "discount", "datadate", "inpno"),
        "R10");
    EXPECT_THROW(find.getname("R1", "outinp; --", "inpno", "supno"), Error);
    EXPECT_THROW(find.getname("R1", "outinp", "nosuch", "supno"), Error);
}

TEST_F(LookupsTest, EachHasItsOwnEmptyValue) {
    // Every inpno begins with R, yet none equals it. getname answers an empty text even for the
    // numeric tamount, and getname3 answers 0 even for a text field.
    EXPECT_EQ(find.getname("R", "outinp", "inpno", "tamount"), "");
    EXPECT_EQ(find.getname3("R2", "S2", "outinp", "inpno", "supno", "supno"), 0);
    EXPECT_EQ(find.getfldname("", "outinp", "inpno", "tamount+1"), 0);
    EXPECT_EQ(find.get2fldname("R2", "S2", "outinp", "inpno", "supno", "datadate"), QDate());
}

TEST_F(LookupsTest, SeveralRowsAreGathered) {
    EXPECT_EQ(find.getbfldname("R", "outinp", "inpno", "inpno+supno", "C", 3), "R1S1,R1S2,R10S1,");
    EXPECT_EQ(find.getbfldname("R1  ", "outinp", "inpno", "supno", "C", 9), "S1,S2,");
    // The date is written with the year counted from 1911: 2024 - 1911 = 113.
    EXPECT_EQ(find.getbfldname("R2", "outinp", "inpno", "datadate", "D", 1), "113.01.04");
    EXPECT_EQ(find.getbfldname("R1", "outinp", "inpno", "tamount", "N", 9), 300.9_d);
    EXPECT_EQ(find.getbfldname(" ", "outinp", "inpno", "supno", "C", 9), "");
}

} // namespace
} // namespace pdvex::test
