/*
 * Drives the page setup dialog and judges the outcome from outside: the paper that pdfinfo reads
 * in a printed file, the rows that a site program counts, a desktop shortcut, or a layout file on
 * disk. runProgram hooks the procedures into the session before each run. The last test chooses A3
 * first, since that is what it writes into the layout.
 */
#include "core/site_programs.h"
#include "output/preview/page_setup_rows.h"
#include "output/preview/preview_fixture.h"
#include "output/preview/site_procedures.h"
#include "platform/report/layout_file.h"

#include <QPrinter>

namespace pdvex::test {
namespace {

struct PrintersTest : PreviewFixture {
    void openSetup() {
        perform([this] { printers.setUp(session.settings()); });
    }
    void chooseA3() {
        openSetup();
        select("paper", "A3");
        click("Command1");
    }
    void runProgram(const QByteArray& source) {
        session.equipProgram = [this](SiteProgram& program) {
            offerWorkstationProcedures(program, printers);
        };
        site.write("prg/test.prg", source);
        perform([this] { runSiteProgram(session, site.path("prg/test.prg"), {}, {}); });
    }
    // Looks for the name in parentheses, as pdfinfo writes it after the page size, so that the
    // same letters elsewhere in its output do not count.
    bool printsOn(const QString& paper) const {
        printers.print(document);
        return outputOf("pdfinfo", {"printed.pdf"}).contains('(' + paper + ')');
    }
};

TEST_F(PrintersTest, TheSetupHoldsForLaterRunsUnlessTheLayoutHasItsOwn) {
    EXPECT_TRUE(printsOn("A4"));
    chooseA3();
    openSetup();
    select("paper", "A5");
    press(Qt::Key_Escape);
    EXPECT_TRUE(printsOn("A3"));

    // Size 9 is A4, so the layout's own paper wins over the chosen A3.
    document.printer.paperSize = 9;
    EXPECT_TRUE(printsOn("A4"));
}

TEST_F(PrintersTest, Setting85ListsThePageSetupInstead) {
    setSetting(85, "1");
    openSetup();
    press(Qt::Key_Escape);
    EXPECT_FALSE(printers.csResult());
    openSetup();
    type("\n");
    runProgram("writeText('rows', csResult.count())");
    EXPECT_EQ(site.read("rows"), "29");
}

TEST_F(PrintersTest, AProgramGetsThePageSetupAsItsCurrentTableAndCanMakeAShortcut) {
    // The program waits at the dialog until the newline accepts it; src is then a field of the
    // current row, and its text names the shortcut without the added blank.
    runProgram("setprinter(); genlnk(src + ' ', 'pdvex', '', 'data');");
    type("\n");
    EXPECT_THAT(desktop.shortcuts,
                testing::ElementsAre(Shortcut{"PAGESETUPDLG", site.path("pdvex"), "", site.path("data"),
                                              "岫禾ERP執行捷徑 2005.05.10"}));
}

// A4 is 210 by 297 mm: the length stays in tenths, 2970, while the width is divided by ten, 210.
TEST(PageSetupRows, GiveTheWidthDividedAndTheLengthAsStored) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QStringList rows;
    for (const Record& row : pageSetupRows(printer))
        rows << row.at(0).text() + '|' + row.at(1).text() + '|' + row.at(2).text();
    EXPECT_THAT(rows, testing::IsSupersetOf(QStringList{
                          "PAGESETUPDLG|紙張高(Paper height)|2970.00", "DEVMODE|紙張寬(Paper width)|210.00",
                          "DEVMODE|紙張長(Paper length)|2970.00", "DEVMODE|頁號(Paper size)|9.00",
                          "DEVMODE|Ditherting type|0.00"}));
}

TEST_F(PrintersTest, Set92pznoRewritesOnlyWhatALayoutStoresAndOnlyWhenAllowed) {
    const QByteArray stored = R"({"printer": {"device": "old", "paperSize": 1, "paperLength": 5}})";
    site.write("rpt/rone.frx", stored);
    site.write("rpt/rnone.frx", "{ }");
    chooseA3();

    setSetting(92, "0");
    runProgram("set92pzno('rone')");
    EXPECT_EQ(site.read("rpt/rone.frx"), stored);

    setSetting(92, " ");
    runProgram(R"(set92pzno("rone"); set92pzno("rpt\\rnone.frx");)");
    // Size 8 and 4200 tenths of a millimetre are the chosen A3; the device is left as it was.
    EXPECT_EQ(report::loadLayout(site.path("rpt/rone.frx")).printer,
              (report::PrinterBlock{.device = "old", .paperSize = 8, .paperLength = 4200}));
    EXPECT_EQ(site.read("rpt/rnone.frx"), "{ }");
}

} // namespace
} // namespace pdvex::test
