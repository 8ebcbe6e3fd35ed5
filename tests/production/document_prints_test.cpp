/*
 * Prints production documents through their dialogs and checks the text that reaches the page.
 * Each test stores the rows of a document, calls print() with a dialog and a number, and compares
 * the detail lines or looks for pieces of the whole text. The goods and the production line that
 * the documents refer to are stored once for all tests in SetUp().
 */
#include "framework/workbench.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "support/print_story.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::AllOf;
using testing::HasSubstr;

class DocumentPrints : public Story {
protected:
    // The base must be set up first, because given() stores rows and setmark() changes a setting.
    // LEG has no spec, so both kinds of goods occur in the prints.
    void SetUp() override {
        Story::SetUp();
        setmark(250, "1");
        given(
            {{goods.goodno, "DESK"}, {goods.goodname, "辦公桌"}, {goods.spec, "120x60"}, {goods.unit, "張"}});
        given({{goods.goodno, "LEG"}, {goods.goodname, "桌腳"}, {goods.unit, "支"}});
        given({{workline.line_no, "L1"}, {workline.linename, "組立一線"}});
    }

    // Opens the dialog for one number, captures it and its printout, and closes it again, so that
    // a test can print several documents in a row. The printout is named from both parts, as
    // rpmopP1 for slip P1.
    Printout print(const QString& dialog, const QString& number) {
        perform([=, this] { bench().open(dialog, {}, number); });
        screenshot(dialog + number);
        const Printout printed = printOut(*this, bench(), 'r' + dialog + number);
        // Comes after the printout is taken, because the dialog has to be open for that.
        click("exitbtn");
        return printed;
    }

    const QDate day{2024, 1, 4};
};

TEST_F(DocumentPrints, AnOrderHasItsNamesAndOnlyItsOwnLinesInOrder) {
    given({{ctm.ctmno, "C1"}, {ctm.ctmname, "大同家具"}});
    given({{manucmd.tradeno, "M1"},
           {manucmd.datadate, day},
           {manucmd.goodno, "DESK"},
           {manucmd.line_no, "L1"},
           {manucmd.ctmno, "C1"},
           {manucmd.pshipqty, 300}});
    given(
        {{manucmdi.tradeno, "M1"}, {manucmdi.line_no, 2}, {manucmdi.goodno, "GONE"}, {manucmdi.needqty, 5}});
    given({{manucmdi.tradeno, "M1"},
           {manucmdi.line_no, 1},
           {manucmdi.goodno, "LEG"},
           {manucmdi.needqty, 1200}});
    // The number begins with M1, so a match on the start of the key would pull this line into the
    // printout of M1.
    given({{manucmdi.tradeno, "M10"}, {manucmdi.line_no, 1}, {manucmdi.goodno, "LEG"}});

    const Printout printed = print("pmanucmd", "M1");
    EXPECT_THAT(printed.details, ElementsAre("1|LEG|桌腳|支|1,200.0|0.0", "2|GONE|5.0|0.0"));
    EXPECT_THAT(printed.text(),
                AllOf(HasSubstr("產品名稱|辦公桌"), HasSubstr("L1 組立一線"), HasSubstr("C1 大同家具")));
}

TEST_F(DocumentPrints, ASlipIsTitledByItsType) {
    for (const int type : {1, 2}) {
        // The two slips differ in type and total alone: P1 holds 8 and P2 holds 16, which ties
        // each title to its own document.
        const QString number = 'P' + QString::number(type);
        given({{mop.mopno, number},
               {mop.datadate, day},
               {mop.moptype, type},
               {mop.goodno, "DESK"},
               {mop.line_no, "L1"}});
        given({{mopitem.mopno, number},
               {mopitem.line_no, 1},
               {mopitem.goodno, "LEG"},
               {mopitem.mopqty, 8 * type}});
    }
    EXPECT_THAT(print("pmop", "P1").text(),
                AllOf(HasSubstr("領 料 單"), HasSubstr("辦公桌 120x60"), HasSubstr("合計|8.0")));
    EXPECT_THAT(print("pmop", "P2").text(), AllOf(HasSubstr("退 料 單"), HasSubstr("合計|16.0")));
}

TEST_F(DocumentPrints, AReceiptLeavesOutItsUsageAndAMissingOneIsABlankForm) {
    given({{finp.inpno, "R1"}, {finp.datadate, day}, {finp.inptype, 1}, {finp.line_no, "L1"}});
    given({{inpitem.inpno, "R1"},
           {inpitem.line_no, 1},
           {inpitem.tradeno, "M1"},
           {inpitem.goodno, "DESK"},
           {inpitem.inpqty, 2}});
    // A usage row of the same receipt; LEG must not appear among the details.
    given({{inpitem2.inpno, "R1"}, {inpitem2.goodno, "LEG"}});

    const Printout printed = print("pfinp", "R1");
    // The code, name and spec of the goods share one cell, with a line break after the code.
    EXPECT_THAT(printed.details, ElementsAre("1|M1|DESK\n辦公桌 120x60|張|2.0"));
    EXPECT_THAT(printed.text(), AllOf(HasSubstr("生 產 入 庫 單"), HasSubstr("L1 組立一線")));

    // With no number there is no receipt to read, and the print is still one page, without detail
    // lines.
    const Printout blank = print("pfinp", "");
    EXPECT_EQ(blank.pages.size(), 1);
    EXPECT_THAT(blank.details, IsEmpty());
}

} // namespace
} // namespace pdvex::test
