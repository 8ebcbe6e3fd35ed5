/*
 * Runs the steps of the fixture in order and compares stock before and after the receipts, then
 * the two printed reports.
 */
#include "guide/outsourcing_guide.h"

namespace pdvex::test {
namespace {

/// The guide's outsourcing cycle, step by step as it is written there.
TEST_F(OutsourcingGuide, FromTheNoticeToWhatTheSubcontractorHolds) {
    enterMasterData();
    enterNotice();
    issueMaterial();
    EXPECT_THAT(stock(), ElementsAre("DESK|10", "TOP|-10", "LEG|-40", "TUBE|-42", "CAP|-40"));
    // The 35 legs received raise LEG from -40 to -5. TUBE and CAP do not move, as they left stock
    // when they were issued; the subcontractor now holds 42 - 35 = 7 and 40 - 35 = 5.
    receiveTwice();
    EXPECT_THAT(stock(), ElementsAre("DESK|10", "TOP|-10", "LEG|-5", "TUBE|-42", "CAP|-40"));

    const Printout holdings = report("廠商在製材料明細表", "guide-pdsgio");
    EXPECT_THAT(holdings.lines(),
                testing::IsSupersetOf({"材料 CAP　Foot cap", "S00001|永興金屬加工|5.00",
                                       "材料 TUBE　Steel tube", "S00001|永興金屬加工|7.00", "合計|12.00"}));
    EXPECT_THAT(report("貨品庫存明細表", "guide-pgqty", "貨品庫存報表列印").details,
                ElementsAre("CAP|Foot cap|-40.00|0.00|0.00", "DESK|Desk|10.00|0.00|0.00",
                            "LEG|Leg|-5.00|0.00|0.00", "TOP|Top|-10.00|0.00|0.00",
                            "TUBE|Steel tube|-42.00|0.00|0.00"));
    expectBalanced();
}

} // namespace
} // namespace pdvex::test
