/*
 * Checks what the customer and supplier print windows select, print and export. One fixture stores
 * three customers whose regions, addresses and kinds differ, so a criterion shows by which codes
 * remain. Printouts are caught as text lines, and exports are read back from the file the desktop
 * was asked to open. The last test covers a site whose export program is gone.
 */
#include "masters/rules/party_lists.h"
#include "platform/desktop/files.h"
#include "schema/parties.h"
#include "support/print_story.h"
#include "support/saved_sheet.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::Contains;
using testing::HasSubstr;

class PartyPrints : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given({{sales.salesno, "S1"}, {sales.salesname, "王小明"}});
        // A second salesman with the same code: the customers must not be doubled by it, and the
        // prints must show the first name, 王小明.
        given({{sales.salesno, "S1"}, {sales.salesname, "重複"}});
        for (const char* line :
             {"C1|A01|S1|臺中市西屯區工業一路8號|c|經銷|2", "C2|01||新北市三重區重新路五段609巷2號|b||0",
              "C3||S1|臺中市北區|a|經銷|1"}) {
            const QStringList cells = QString(line).split('|');
            given({{ctm.ctmno, cells[0]},
                   {ctm.ctmname, "宏達精密工業股份有限公司"},
                   {ctm.tel1, "04-23591234"},
                   {ctm.tel2, "second"},
                   {ctm.fax1, "04-23595678"},
                   {ctm.idno, "01234567"},
                   {ctm.placeno, cells[1]},
                   {ctm.salesno, cells[2]},
                   {ctm.addressc, cells[3]},
                   {ctm.addressr, cells[4]},
                   {ctm.ctmkname, cells[5]},
                   {ctm.outside, cells[6].toInt()},
                   {ctm.paytype, 2},
                   {ctm.payday, 60}});
        }
    }
};

TEST_F(PartyPrints, EachCriterionNarrowsTheCustomers) {
    const auto codes = [&](CustomerSelection selection) {
        selection.codes = {"C1", "C3"};
        QStringList found;
        for (const Record& row : customerList(store(), selection))
            found << row[ctm.ctmno];
        return found.join(' ');
    };
    EXPECT_EQ(codes({}), "C1 C2 C3");
    // The comma at the end leaves an empty item, which must not let in C3 with its blank region.
    EXPECT_EQ(codes({.regions = "A02, A01,"}), "C1");
    EXPECT_EQ(codes({.address = "中市"}), "C1 C3");
    // Here a percent sign is an ordinary character, unlike in the search dialog, so no address
    // contains it.
    EXPECT_EQ(codes({.address = "%"}), "");
    EXPECT_EQ(codes({.kind = "經銷", .salesman = "S1"}), "C1 C3");
    // The result follows the outside values 0, 1 and 2; by region code alone the blank of C3 would
    // come before 01.
    EXPECT_EQ(codes({.order = CustomerSelection::Order::Region}), "C2 C3 C1");
}

TEST_F(PartyPrints, CustomersPrintInThreeLayoutsAndExportAsAList) {
    menu("客戶資料建立系統");
    click("列印");
    screenshot("pctm");
    EXPECT_THAT(
        printOut(*this, bench(), "rpctm").details,
        Contains("C1|宏達精密工業股份有限公司|01234567|04-23591234|04-23595678|月結 60天期票|經銷|王小明"));

    click("地址");
    click("發票地址");
    // C3 comes first because its invoice address a sorts before b and c.
    EXPECT_EQ(printOut(*this, bench(), "rpctm1").details.value(0),
              "C3|宏達精密工業股份有限公司|04-23591234|04-23595678|a");
    click("資料匯出");
    const QStringList lines = SavedSheet(desktop.opened.value(0)).lines();
    EXPECT_THAT(lines, Contains("客戶代號:從C1        至C3"));
    EXPECT_THAT(lines, Contains("C1|宏達精密工業股份有限公司|04-23591234|second|01234567||c|N"));

    click("區域別");
    click("代號");
    EXPECT_EQ(text("Opkey2"), "區域別");
    EXPECT_THAT(printOut(*this, bench(), "rpctm2").text(), HasSubstr("業務 S1 王小明\nC3|"));
    fill("Getkey2", "Z9");
    click("印表列印");
    answer("無資料");
}

TEST_F(PartyPrints, ASitesOwnExportSeesTheCodesAndTheUserWithTheirBlanks) {
    given({{sup.supno, "S1"}});
    given({{sup.supno, "S22"}});
    session().logIn("boss", {});
    // The placeholders are filled by the program itself when it runs. The brackets make the
    // padding visible: codes and user fill ten characters and the own field twenty, so S22 below
    // gets seven blanks.
    site.write("prg/ex_pctm.prg",
               "writeText('held.txt', `[${cBctmno}][${cEctmno}][${lcUdcname1}][${_xnowuser}]`)");
    site.write("prg/ex_psup.prg", "writeText('held.txt', `[${cBsupno}][${cEsupno}]`)");

    menu("客戶資料建立系統");
    click("列印");
    click("資料匯出");
    EXPECT_EQ(QString(site.read("held.txt")), "[C1        ][C3        ][                    ][boss      ]");
    click("結束離開");

    menu("廠商資料建立系統");
    click("列印");
    click("資料匯出");
    EXPECT_EQ(QString(site.read("held.txt")), "[S1        ][S22       ]");
}

TEST_F(PartyPrints, SuppliersPrintInTwoLayoutsAndExportAsCsv) {
    given(
        {{sup.supno, "S1"}, {sup.supname, "永進熱處理"}, {sup.addressc, "彰化縣和美鎮"}, {sup.debtday, 25}});
    given({{sup.supno, "S2"}, {sup.addressc, "臺中市"}});
    menu("廠商資料建立系統");
    click("列印");
    // Part of the address is enough, and it leaves out S2 in 臺中市.
    fill("Getkey1", "和美");
    EXPECT_THAT(printOut(*this, bench(), "rpsup").details, ElementsAre("S1|永進熱處理|25"));
    click("地址");
    EXPECT_THAT(printOut(*this, bench(), "rpsup1").details, ElementsAre("S1|永進熱處理|彰化縣和美鎮"));
    click("資料匯出");
    EXPECT_THAT(readFile(desktop.opened.value(0)).toStdString(), HasSubstr("永進熱處理"));
}

TEST_F(PartyPrints, ADeletedExportProgramStaysDeletedAndTheExportAsksForIt) {
    given({{sup.supno, "S1"}, {sup.supname, "永進熱處理"}});
    ASSERT_TRUE(QFile::remove(site.path("prg/ex_psup.prg")));
    // The second round proves that starting the program again does not put the deleted file back.
    // Each round opens one more export, so start is also its index.
    for (int start = 0; start < 2; ++start) {
        restart();
        menu("廠商資料建立系統");
        click("列印");
        click("資料匯出");
        // Yes exports the raw rows without the program, so the supplier name still has to be in
        // the file.
        answer("匯出格式檔未製作,檔名:ex_psup.prg  !以原始資料匯出EXCEL", "Yes");
        EXPECT_THAT(readFile(desktop.opened.value(start)).toStdString(), HasSubstr("永進熱處理"));
        click("prgsetbtn");
        click("匯出程式調整(Export)");
        click("Scmdbtn1");
        answer("匯出檔(prg\\ex_psup.prg),不存在");
        click("Scmdbtn2");
    }
}

} // namespace
} // namespace pdvex::test
