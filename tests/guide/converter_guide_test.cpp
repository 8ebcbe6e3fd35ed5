/*
 * Stores a finished settlement straight through a draft, then opens the statement in the previewer
 * and converts it to a workbook and a PDF in the site folder. The figures in the saved sheet come
 * from that settlement, which in turn needs the two receipts that the base fixture writes first.
 */
#include "guide/owed_subcontractor.h"
#include "payables/rules/settlements.h"
#include "support/saved_sheet.h"

#include <QFile>

namespace pdvex::test {
namespace {

using testing::HasSubstr;

/// The guide's converter, on the statement that its settlement leaves.
class ConverterGuide : public OwedSubcontractor {
protected:
    void SetUp() override {
        OwedSubcontractor::SetUp();
        Draft draft(store(), cashout_v);
        const SettlementLines lines(draft);
        draft.startNew();
        // 452 is the sum of the two lines below, 394 + 58. It clears R00001 and leaves 158 - 58 =
        // 100 of R00002, the total that the sheet must show.
        draft.header().set(cashout.cashino, "P00001").set(cashout.supno, "S00001").set(cashout.cashpay, 452);
        addUpSettlement(draft.header());
        lines.receipts.append().set(cashotra.inpno, "R00001").set(cashotra.tdis, 22).set(cashotra.tpay, 394);
        lines.receipts.append().set(cashotra.inpno, "R00002").set(cashotra.tpay, 58);
        draft.stampLines();
        saveSettlement(draft, lines);
    }
};

TEST_F(ConverterGuide, WritesTheStatementIntoTheProgramFolder) {
    menu("加工對帳明細報表");
    // Kept to show that closing the previewer returns to the dialog it was opened from.
    const QString dialog = title();
    click("報表轉檔");
    EXPECT_EQ(title(), "報表預覽器 V1.0");
    EXPECT_EQ(find("tbrpreviewer").window()->windowTitle(), "報表預覽器 V1.0");
    screenshot("converter");

    click("Excel");
    EXPECT_EQ(title(), "轉檔處理視窗");
    EXPECT_EQ(text("fileName"), "output.xlsx");
    type("\n");
    const QString sheet = site.path("output.xlsx");
    EXPECT_EQ(text("status"), "已產生 " + sheet);
    const std::string statement = SavedSheet(sheet).lines().join('\n').toStdString();
    EXPECT_THAT(statement, HasSubstr("進貨單號 R00002"));
    EXPECT_THAT(statement, HasSubstr("應付總額|100"));

    click("PDF");
    EXPECT_EQ(text("fileName"), "output.PDF");
    type("\n");
    QFile pdf(site.path("output.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    click("結束");
    EXPECT_EQ(title(), dialog);
    click("結束離開");
}

} // namespace
} // namespace pdvex::test
