/*
 * Drives the inspection return screen by keys and clicks, then compares the stored rows, the
 * printed slip and the browse lists with what was entered. The fixture puts one supplier and one
 * product with 500 in stock on file, so a return that moved stock would show. Steps in the first
 * test build on each other: the record it adds is the one it saves again, prints and deletes.
 */
#include "schema/counters.h"
#include "schema/goods.h"
#include "schema/inspection_returns.h"
#include "schema/parties.h"
#include "support/print_story.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class InspectionReturns : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        setmark(250, "0"); // whole quantities
        given({{sup.supno, "S01"}, {sup.supname, "永豐五金股份有限公司"}, {sup.tel1, "04-2258-1234"}});
        given({{goods.goodno, "M-TUBE"},
               {goods.goodname, "鍍鉻鋼管"},
               {goods.spec, "25x1.2mm"},
               {goods.unit, "支"},
               {goods.quantity, 500}});
    }
};

TEST_F(InspectionReturns, AreRecordedAndPrintedButMoveNoStock) {
    setmark(253, "3");
    // The new slip takes the number after this one with an H in front, so 13010007 leads to
    // H13010008.
    given({{oseqno.seqno, "13010007"}});
    menu("驗貨退回管理系統");
    click("新增");
    type("\nS01\n");
    fillCell(0, "品號", "M-TUBE\n100\n12\n表面刮傷\n");
    fillCell(1, "品號", "M-TUBE\n5\n8\n");
    // Repeats the first line's item number on purpose. The stored lines must still read 1 and 2,
    // so saving has to renumber them.
    fillCell(1, "項次", "1");
    screenshot("inspection-return");
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");

    EXPECT_THAT(stored({chkinp.tradeno, chkinp.supno, chkinp.datatype}), ElementsAre("H13010008|S01|1"));
    EXPECT_THAT(stored({chkinpi.tradeno, chkinpi.datadate, chkinpi.itemno, chkinpi.tradeqty}),
                ElementsAre("H13010008|113.01.05|1|12", "H13010008|113.01.05|2|8"));
    EXPECT_THAT(stored({goods.quantity}), ElementsAre("500"));

    click("修改");
    press(Qt::Key_F3);
    answer("存檔完成!");
    click("列印");
    const Printout slip = printOut(*this, bench(), "rpchkinp");
    EXPECT_THAT(slip.text(), HasSubstr("S01 永豐五金股份有限公司|電話|04-2258-1234"));
    EXPECT_THAT(slip.details, ElementsAre("1|M-TUBE|鍍鉻鋼管 25x1.2mm|支|100|12|表面刮傷",
                                          "2|M-TUBE|鍍鉻鋼管 25x1.2mm|支|5|8"));
    click("exitbtn");

    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    EXPECT_THAT(stored({chkinp.tradeno}) + stored({chkinpi.tradeno}), IsEmpty());
    EXPECT_THAT(stored({goods.quantity}), ElementsAre("500"));
}

// Without a record there is no source type, so the label prints but neither of its two words may
// follow.
TEST_F(InspectionReturns, PrintedWithNoneOnFileNameNoSource) {
    menu("驗貨退回管理系統");
    click("列印");
    const Printout slip = printOut(*this, bench(), "rpchkinp");
    EXPECT_THAT(slip.text(), HasSubstr("資料來源"));
    EXPECT_THAT(slip.text(), Not(HasSubstr("加工")));
    EXPECT_THAT(slip.text(), Not(HasSubstr("一般")));
}

TEST_F(InspectionReturns, OfASupplierThatIsGoneAreBrowsedButNotFoundByPeriod) {
    // H1 names a supplier with no record. The query drops it, while the browse list keeps it with
    // an empty phone column. Years are shown less 1911, so 2024 reads 113.
    for (const auto& [number, supplier] : {std::pair("H1", "GONE"), {"H2", "S01"}}) {
        given({{chkinp.tradeno, number},
               {chkinp.datadate, QDate(2024, 1, 5)},
               {chkinp.supno, supplier},
               {chkinp.datatype, 1}});
    }
    menu("驗貨退回管理系統");
    click("seabtn");
    screenshot("inspection-return-query");
    click("查詢");
    EXPECT_THAT(rows(), ElementsAre("H2|113.01.05|S01|永豐五金股份有限公司|1"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "H2");

    click("browbtn");
    screenshot("inspection-return-browse");
    EXPECT_THAT(rows({"驗退單號", "廠商電話", "資料來源"}), ElementsAre("H1||一般", "H2|04-2258-1234|一般"));
}

} // namespace
} // namespace pdvex::test
