/*
 * Checks the payables reports in two ways: through their dialogs, by the text that is printed, and
 * by calling the report functions, by the rows they return. The three receipts of the first
 * fixture are the basis of the totals, and tests add settlements, receipts or bare rows to them.
 * The second fixture adds projects and can write the sales program's DBF files, which one report
 * reads. Where a whole list is compared, its order is checked too.
 */
#include "payables/creditors.h"
#include "payables/rules/account_reports.h"
#include "payables/rules/period_reports.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "schema/general.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/resources.h"

#include <QFile>

namespace pdvex::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

// Inside kWinter but outside December, so whatever has this date tells the two periods apart.
const QDate kNewYear{2024, 1, 2};
const Period kWinter{december(1), kNewYear};
// The tilde sorts after letters and digits in ASCII, so this range takes in all the codes used
// here.
const Codes kAll{"", "~"};

class PayablesReports : public Creditors {
protected:
    void SetUp() override {
        Creditors::SetUp();
        // Before tax the receipts come to 500, 50 × 12 + 120 × 2.5 = 900, and 500. Only R2 is
        // taxed, which makes it 945.
        givenReceipt("R1", "S1", kNewYear, {{"GEAR", 200, 2.5_d}});
        givenReceipt("R2", "S10", december(15), {{"SHAFT", 50, 12}, {"GEAR", 120, 2.5_d}}, true);
        givenReceipt("R3", "S2", december(20), {{"SHAFT", 40, 12.5_d}});
    }

    // Leaves the dialog after one printout. A test that prints again from the same dialog calls
    // menu and printOut itself.
    Printout printed(const QString& bar, const QString& picture) {
        menu(bar);
        screenshot(picture + "-dialog");
        const Printout printout = printOut(*this, bench(), picture);
        click("結束離開");
        return printout;
    }
};

TEST_F(PayablesReports, EachSupplierWithOpenReceiptsGetsAStatementUntilF4) {
    // This pays R2 in full, so S10 gets no statement and two suppliers remain.
    givenSettlement("X1", "S10", kNewYear, "R2", 945);
    menu("加工對帳明細報表");
    screenshot("posupde-dialog");
    const Printout all = printOut(*this, bench());
    EXPECT_THAT(all.pages, SizeIs(2));
    EXPECT_THAT(all.details, ElementsAre("W00012|GEAR|傳動齒輪 M2×40T|個|200|2.50|500.00",
                                         "W00012|SHAFT|減速機輸出軸 φ25×180|支|40|12.50|500.00"));

    const QString dialog = title();
    click("螢幕預視");
    // Escape goes on to the next statement, and from the last one back to the dialog. After F4 a
    // single Escape is enough.
    press(Qt::Key_Escape);
    EXPECT_NE(title(), dialog) << "the second statement is up";
    press(Qt::Key_Escape);
    click("螢幕預視");
    press(Qt::Key_F4);
    press(Qt::Key_Escape);
    EXPECT_EQ(title(), dialog);

    // The first code lies after the last, so the range is empty.
    fill("bsupno", "S2");
    fill("esupno", "S1");
    click("印表列印");
    answer("無此查詢資料");
}

TEST_F(PayablesReports, TotalsAreRankedByAmountAndThenByCode) {
    givenSettlement("X1", "S10", kNewYear, "R2", 945);
    // Shares are of the sum with tax, 945 + 500 + 500 = 1,945, which gives S10 48.59 %. R2 counts
    // although it is paid. S1 and S2 tie at 500 and follow by code.
    EXPECT_THAT(printed("加工對帳總計報表", "pototde").details,
                ElementsAre("1|S10|大安電鍍有限公司|945.00|48.59",
                            "2|S1|永興精密工業股份有限公司台中第二加工廠區部|500.00|25.71",
                            "3|S2|金山熱處理|500.00|25.71"));
    // Here the amounts are before tax: 900 of 1,900 is 47.37 %.
    EXPECT_THAT(printed("期間廠商託工統計表", "pstotinp").details,
                Contains("1|S10|大安電鍍有限公司|04-7654321|900.00|47.37"));
    EXPECT_THAT(printed("期間貨品加工統計表", "pgtotinp").details,
                ElementsAre("1|SHAFT|減速機輸出軸 φ25×180|支|90|1,100.00|57.89",
                            "2|GEAR|傳動齒輪 M2×40T|個|320|800.00|42.11"));

    // Lines are rounded one by one, and a total may be wider than any one receipt.
    givenReceipt("R4", "TINY", december(2), {{"GEAR", 1, 0.125_d}, {"GEAR", 1, 0.125_d}});
    givenReceipt("R5", "HUGE", december(2), {{"GEAR", 1, 900'000'000}});
    givenReceipt("R6", "HUGE", december(2), {{"GEAR", 1, 900'000'000}});
    // Each 0.125 becomes 0.13 before it is added, so TINY has 0.26 and not 0.25. In these rows
    // inpqty carries the rank, as tax does in the totals below. HUGE and TINY are ranked although
    // they have no supplier record.
    EXPECT_THAT(
        columnsOf(supplierRanking(store(), kAll, kWinter, 2).feed.rows, {"inpqty", "supno", "saleprice"}),
        ElementsAre("1|HUGE|1800000000", "2|S10|900", "3|S1|500", "4|S2|500", "5|TINY|0.26"));
    // Only HUGE is left: the receipt of S1 is dated 2 January, and S10 sorts after the last code,
    // S1.
    EXPECT_THAT(columnsOf(receiptTotals(store(), {"HUGE", "S1"}, {december(1), december(31)}).feed.rows,
                          {"tax", "tamount"}),
                ElementsAre("1|1800000000"));

    menu("期間貨品加工統計表");
    // 30 November 2023, the day before the period of the earliest receipts begins.
    fill("edatadate", "1121130");
    click("印表列印");
    answer("無此資料");
}

TEST_F(PayablesReports, PaymentsAreThoseOfExactlyOneSupplierOrOfAll) {
    givenSettlement("X1", "S10", kNewYear, "R2", 945);
    givenSettlement("X2", "S1", december(31), "R1", 100);
    EXPECT_THAT(printed("期間託工付款明細表", "pdayco").lines(),
                Contains("合計|1,045.00|0.00|0.00|0.00|1,045.00"));
    // X2 is of 31 December and X1 of 2 January, so the order is by date and not by number.
    EXPECT_THAT(columnsOf(payments(store(), "", kWinter).feed.rows, {"cashino"}), ElementsAre("X2", "X1"));
    EXPECT_THAT(columnsOf(payments(store(), "S1", kWinter).feed.rows, {"cashino"}), ElementsAre("X2"));
}

TEST_F(PayablesReports, LinesAreListedByDateWhateverItsForm) {
    // These rows go straight into the tables with no document behind them. LOST is not among the
    // goods, nor are S15 and S3 among the suppliers.
    givenRows(store(),
              {outmopi.mopno, outmopi.tradeno, outmopi.datadate, outmopi.supno, outmopi.goodno,
               outmopi.mopqty, outmopi.stno},
              {{"M1", "W1", kNewYear, "S1", "GEAR", 200, "FIN"},
               {"M2", "W3", december(3), "S2", "SHAFT", 40, "FIN"},
               {"M3", "W2", december(3), "S15", "LOST", 5, ""},
               {"M4", "W2", december(3), "S3", "GEAR", 5, ""}});
    givenRows(store(),
              {outworkp.tradeno, outworkp.datadate, outworkp.supno, outworkp.prodno, outworkp.tradeqty,
               outworkp.shipqty},
              {{"W1", december(1), "S1", "GEAR", 200, 200},
               {"W2", december(2), "S10", "SHAFT", 80, 50},
               {"W3", december(3), "S2", "SHAFT", 30, 40}});
    givenRows(store(),
              {ositem.tradeno, ositem.datadate, ositem.supno, ositem.goodno, ositem.tradeqty,
               ositem.saleprice, ositem.rem},
              {{"D1", december(22), "S2", "SHAFT", 3, 12.5_d, "硬度不足"}});
    givenRows(store(), {ssgoods.supno, ssgoods.goodno, ssgoods.quantity},
              {{"S2", "SHAFT", 4},
               {"S10", "SHAFT", 30},
               {"S10", "GEAR", 0},
               {"S1", "GEAR", -2},
               {"S2", "GEAR", 7}});

    // W1 is fully returned and W3 more than fully, 40 against 30. Only W2 is still expected, with
    // 80 - 50 = 30.
    EXPECT_THAT(printed("期間預計回廠明細表", "pdpinp").details,
                ElementsAre("112.12.02|W2|S10 大安電鍍有限公司|SHAFT|減速機輸出軸 φ25×180|支|80|50|30"));
    EXPECT_THAT(printed("期間託工進貨明細表", "pdinp").lines(), Contains("合計|410|1,900.00"));
    EXPECT_THAT(
        printed("期間廠商扣款明細表", "pdsa").details,
        ElementsAre("112.12.22|D1|S2 金山熱處理|SHAFT|減速機輸出軸 φ25×180|支|3|12.50|37.50|硬度不足"));
    // Sorted by product and then by supplier. The quantities 0 and -2 are left out.
    EXPECT_THAT(printed("廠商在製材料明細表", "pdsgio").details,
                ElementsAre("S2|金山熱處理|個|7", "S10|大安電鍍有限公司|支|30", "S2|金山熱處理|支|4"));
    EXPECT_THAT(printed("期間廠商領料明細表", "pdomop").lines(), Contains("合計|245"));

    setmark(31, "1");
    // As text S15 lies between S1 and S2 while S3 lies beyond, so M4 drops out. M3 stays, with an
    // empty name for its unknown product.
    EXPECT_THAT(
        columnsOf(issuedLines(store(), {{"S1", "S2"}, kAll, kWinter}).feed.rows, {"mopno", "goodname"}),
        ElementsAre("M3|", "M2|減速機輸出軸", "M1|傳動齒輪"));
    // M1 is GEAR too, but of 2 January.
    EXPECT_THAT(
        columnsOf(issuedLines(store(), {kAll, {"GEAR", "GEAR"}, {december(1), december(31)}}).feed.rows,
                  {"mopno"}),
        ElementsAre("M4"));
}

// Adds three notice lines, of which W2 orders nothing and W3 has no project. Project A1 is also
// the beginning of A10, which tells a match on the beginning from one on the whole code.
class ProjectReports : public PayablesReports {
protected:
    void SetUp() override {
        PayablesReports::SetUp();
        givenRows(store(), {case_.caseno, case_.casename},
                  {{"A1", "減速機量產"}, {"A10", "減速機改款"}, {"B1", "輸送帶"}});
        givenRows(store(), {workno.work_no, workno.workname}, {{"HOB", "滾齒"}});
        givenRows(store(), {ctm.ctmno, ctm.ctmname}, {{"K1", "台灣傳動機械"}});
        givenRows(store(),
                  {outworkp.tradeno, outworkp.datadate, outworkp.caseno, outworkp.supno, outworkp.prodno,
                   outworkp.work_no, outworkp.ctmno, outworkp.tradeqty, outworkp.shipqty},
                  {{"W1", december(31), "A1", "S10", "GEAR", "HOB", "K1", 200, 50},
                   {"W2", december(1), "A10", "S2", "SHAFT", "", "", 0, 0},
                   {"W3", december(2), "", "S2", "SHAFT", "", "", 10, 0}});
    }

    QString pathOf(const QString& table) const {
        return session().paths().resolve("SALES\\" + table.toUpper() + ".DBF");
    }

    // Each row gives its values in the order of the fields. The inner RowSet serves only to get
    // the shape that a Record needs.
    void givenTable(const QString& name, const Fields& fields,
                    const std::vector<std::vector<Value>>& values) {
        RowSet rows(fields);
        for (const std::vector<Value>& row : values)
            rows.append(Record(RowSet(fields).append().sharedShape(), row, 0));
        writeDbf(pathOf(name), rows);
    }

    void givenSalesProgram() {
        setmark(1, "sales", '4');
        makeFolder(session().paths().resolve("SALES"));
        const Text salcno("salcno", 10), tradeno("tradeno", 10), caseno("caseno", 10), goodno("goodno", 20);
        // Three digits hold the quantity of one line, but 600 + 600 needs four, so the report has
        // to add up in something wider.
        const Number quantity("tradeqty", 3);
        givenTable("salc", {salcno, caseno}, {{"O1", "A1"}, {"O2", "B1"}});
        // O1 belongs to project A1 and O2 to B1, while NONE is not in salc at all.
        givenTable("sitem", {salcno, goodno, Date("shipdate"), quantity},
                   {{"O1", "GEAR", december(1), 600},
                    {"O1", "GEAR", december(31), 600},
                    {"O1", "GEAR", kNewYear, 1},
                    {"O2", "GEAR", december(5), 2},
                    {"NONE", "GEAR", december(5), 4},
                    {"O1", "FREE", december(5), 0}});
        // In Big5 the second byte of 許 and of 蓋 is that of a backslash, so handling such text byte
        // by byte can damage this name.
        givenTable("goods", {goodno, Text("goodname", 30)}, {{"GEAR", "許氏蓋板齒輪"}});
        givenTable("sgoods", {tradeno, caseno}, {{"T1", "A1"}, {"T2", "B1"}});
        // SHAFT is on no line of sitem, and the report leaves it out.
        givenTable("sgitem", {tradeno, goodno, Date("tradedate"), quantity},
                   {{"T1", "GEAR", december(9), 400},
                    {"T1", "GEAR", kNewYear, 900},
                    {"T2", "GEAR", december(9), 8},
                    {"T1", "FREE", december(9), 5},
                    {"T1", "SHAFT", december(9), 7}});
    }
};

TEST_F(ProjectReports, ATypedCodeIsABeginningAndAPickedOneIsWhole) {
    menu("專案工序進度明細表");
    // W2 is listed too, although its ordered quantity of 0 leaves nothing to divide by.
    EXPECT_THAT(printOut(*this, bench()).details, SizeIs(3));
    fill("caseno", "A1");
    EXPECT_THAT(printOut(*this, bench(), "pcasework").details, SizeIs(2));
    screenshot("pcasework-dialog");
    // Picking puts a whole code in the field, so A10 no longer matches and W1 remains, with 50 of
    // 200 or 25.00 %.
    doubleClick("caseno");
    type("\n");
    EXPECT_THAT(
        printOut(*this, bench()).details,
        ElementsAre(
            "112.12.31|W1|A1|台灣傳動機械|大安電鍍有限公司|GEAR 傳動齒輪 M2×40T|個|滾齒|200|50|25.00"));
    fill("caseno", "");
    EXPECT_THAT(printOut(*this, bench()).details, SizeIs(3));
}

TEST_F(ProjectReports, ProgressIsReadFromTheSalesProgramsFiles) {
    menu("專案進度日報統計表");
    // Nothing may be printed, and the box has to name the file at fault. It is then answered by
    // its own first line.
    const auto expectStop = [this](const char* naming) {
        EXPECT_THAT(printOut(*this, bench()).pages, IsEmpty());
        EXPECT_THAT(box().toLower().toStdString(), HasSubstr(naming));
        answer(box().section('\n', 0, 0));
    };
    expectStop("sitem.dbf");

    givenSalesProgram();
    fill("caseno", "A1");
    // GEAR has 600 + 600 in December against 400, or 33.33 %. With the 900 of 2 January that
    // becomes 1,300, or 108.33 %, while the January line of 1 in sitem is not counted. FREE has 0
    // to divide by and shows 0.00.
    EXPECT_THAT(printOut(*this, bench(), "pcstot").details,
                ElementsAre("FREE|0|5|0.00|5|0.00", "GEAR|許氏蓋板齒輪|1,200|400|33.33|1,300|108.33"));

    // The faults pile up: goods stays missing when sgitem is cut short, and both remain when salc
    // loses its caseno. The newest is named each time, so salc is checked before sgitem, and
    // sgitem before goods.
    QFile::remove(pathOf("goods"));
    expectStop("goods.dbf");
    QFile::resize(pathOf("sgitem"), 200);
    expectStop("sgitem.dbf");
    givenTable("salc", {Text("salcno", 10)}, {});
    expectStop("salc.dbf");
}

} // namespace
} // namespace pdvex::test
