/*
 * Drives the label dialogs for customers, suppliers and goods through their windows and checks
 * what reaches the printer. The fixture saves the company settings and a few master records first,
 * and the tests then open a dialog from the menu, fill its grid and confirm. Printed text is read
 * back from a printer tray, while paper sizes are read from a PDF file with pdfinfo. The fixture's
 * C1, C2, S1 and GEAR reappear in the expected lines, so a change to them changes the results.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "output/preview/printers.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "support/print_story.h"

#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

namespace pdvex::test {
namespace {

using namespace db;

class Labels : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        Settings company = session().settings();
        company.title = "宏達精密工業股份有限公司";
        company.address = "台中市西屯區工業區三十八路168號";
        company.tel = "04-23591234";
        company.fax = "04-23595678";
        session().saveSettings(company);
        given({{ctm.ctmno, "C1"},
               {ctm.ctmname, "大同機械股份有限公司"},
               {ctm.areano, "104"},
               {ctm.attention, "林志明"},
               {ctm.addressc, "台北市中山區中山北路三段22號"},
               {ctm.addressr, "台北市發票路1號"},
               {ctm.credit, 500'000},
               {ctm.ctmkname, "經銷商"},
               {ctm.udcname2, "北區"}});
        given({{ctm.ctmno, "C2"}, {ctm.ctmname, "南方五金行"}, {ctm.addressc, "高雄市前鎮區復興四路12號"}});
        given({{sup.supno, "S1"},
               {sup.supname, "永興精密工業"},
               {sup.addressc, "彰化市中正路9號"},
               {sup.addresss, "和美鎮工廠路2號"}});
        given({{goods.goodno, "GEAR"},
               {goods.goodname, "傳動齒輪"},
               {goods.spec, "M2×40T"},
               {goods.unit, "個"},
               {goods.listprice, 1250.5_d}});
    }

    // Papers are numbered from 1 in the order in which the radio buttons are found under "paper".
    // The button is clicked by its caption, so captions must differ.
    void choosePaper(int number) {
        const QString caption = find("paper").findChildren<QRadioButton*>().at(number - 1)->text();
        click(caption);
    }

    // The tray has to exist before the click, because the click is what prints.
    Printout confirmed(const QString& picture = {}) {
        PrinterTray tray(bench(), picture);
        click("確定");
        return tray.take();
    }

    /// The number of sheets in the printed file, and their size in whole millimetres.
    QString sheets() {
        QProcess info;
        info.start("pdfinfo", {site.path("printed.pdf")});
        info.waitForFinished();
        // pdfinfo writes one property to a line; (?s) lets the dot run across line ends, so one
        // pattern reaches from the page count to the size.
        const auto found =
            QRegularExpression(R"((?s)Pages: +(\d+).*Page size: +([\d.]+) x ([\d.]+))").match(info.readAll());
        const auto millimetres = [&](int group) {
            // PDF sizes are in points of 1/72 inch: 595.28 × 25.4 / 72 gives 210 mm.
            return qRound(found.captured(group).toDouble() * 25.4 / 72);
        };
        return QString("%1 of %2x%3").arg(found.captured(1)).arg(millimetres(2)).arg(millimetres(3));
    }
};

TEST_F(Labels, EveryPaperComesOutAtItsTrueSize) {
    const std::tuple<const char*, const char*, QStringList> dialogs[]{
        {"客戶郵寄標籤處理",
         "plabelc",
         {"16 of 101x38", "2 of 210x297", "16 of 110x77", "16 of 110x74", "1 of 210x297"}},
        {"廠商郵寄標籤處理", "plabels", {"15 of 101x38", "2 of 210x297"}},
        {"貨品標籤資料處理", "plabelg", {"15 of 101x38", "2 of 210x297"}},
    };
    // The customer run prints 16 labels, 15 for the first row and the preset 1 for the second;
    // suppliers and goods have one row and print 15. Label rolls give one sheet a label, whereas
    // A4 holds several, so 16 labels become 2 sheets or 1.
    for (const auto& [prompt, name, expected] : dialogs) {
        menu(prompt);
        screenshot(name);
        QStringList printed;
        for (int paper = 1; paper <= expected.size(); ++paper) {
            const PrinterTray pictures(bench(), name + QString::number(paper));
            // The file is named before printing and used again for the next paper, so sheets()
            // must read it within the same round.
            bench().printers->printToFile(site.path("printed.pdf"));
            choosePaper(paper);
            click("prtbtn");
            // The customer grid has another heading for the quantity. Wrapping the name in QString
            // compares the text, not two pointers.
            fillCell(0, name == QString("plabelc") ? "列印次數" : "列印數量", "15");
            screenshot(name + QString("-grid"));
            click("確定");
            printed << sheets();
        }
        EXPECT_EQ(printed, expected) << name;
        click("exitbtn");
    }
}

TEST_F(Labels, CustomersAreChosenByKindAddressAndUserField) {
    given({{ctmkind.line_no, 1}, {ctmkind.ctmkname, "經銷商"}});
    setmark(297, "1", '2');
    menu("客戶郵寄標籤處理");
    EXPECT_FALSE(isShown("udcname1") || isShown("exportbtn"));
    // Cancelling the grid leaves the dialog open with its conditions, so a field must be emptied
    // before the next one is tested alone.
    const auto listed = [&] {
        click("prtbtn");
        const QStringList found = rows({"客戶代號", "列印次數", "地址"});
        click("取消");
        return found;
    };
    const QString first = "C1|1|台北市發票路1號", second = "C2|1|";
    click("發票地址");
    EXPECT_THAT(listed(), ElementsAre(first, second));
    // The condition looks at addressc although the list shows the invoice address, which is why C2
    // is found with an empty address cell.
    fill("addressc", "高雄");
    EXPECT_THAT(listed(), ElementsAre(second));
    fill("addressc", "");
    fill("udcname2", "北區");
    EXPECT_THAT(listed(), ElementsAre(first));
    fill("udcname2", "");
    select("ctmkname", "經銷商");
    // Set while the dialog is open, this takes effect at the next listing: the preset quantity
    // falls from 1 to 0, and confirming then prints no page.
    setmark(169, "1", '2');
    EXPECT_THAT(listed(), ElementsAre("C1|0|台北市發票路1號"));
    click("prtbtn");
    EXPECT_THAT(confirmed().pages, IsEmpty());
}

TEST_F(Labels, TheAddressWindowAppendsToTheCellAndTypingGoesOnBehind) {
    for (const auto& [prompt, grid] :
         {std::pair("客戶郵寄標籤處理", "plabbroc"), {"廠商郵寄標籤處理", "plabbros"}}) {
        menu(prompt);
        click("prtbtn");
        fillCell(0, "地址", " 台北市南京東路5號 ");
        rightClickCell(0, "地址");
        EXPECT_EQ(title(), "地址輸入法");
        for (const char* word : {"5", "樓"})
            click(word);
        screenshot(QString("getaddr-") + grid);
        click("確定");
        // Nothing is clicked before typing: the cursor must be back in the cell, behind the
        // appended words. "5號" plus "5樓" plus "之1" gives 5號5樓之1, and the blanks around the typed
        // address are gone.
        type("之1");
        screenshot(QString(grid) + "-typed");
        EXPECT_THAT(confirmed().text(), testing::HasSubstr("台北市南京東路5號5樓之1")) << prompt;
        click("exitbtn");
    }
}

TEST_F(Labels, TheGridFetchesAddressesAndPrintsWhatWasTyped) {
    menu("廠商郵寄標籤處理");
    click("prtbtn");
    // "#3" is replaced by the supplier's addresss once the cell is left; "#4" stays as typed.
    for (const auto& [typed, address] : {std::pair("#4", "#4"), {"#3", "和美鎮工廠路2號"}}) {
        fillCell(0, "地址", typed);
        clickCell(0, "列印數量");
        EXPECT_THAT(rows({"地址"}), ElementsAre(address));
    }
    fillCell(0, "地址", "鹿港鎮中山路3號5樓之1");

    // An added row takes over the address and name of the row above, so NEW prints with the same
    // label text. The row whose code is emptied prints nothing.
    click("Scmdbtn3");
    fillCell(1, "廠商代號", "NEW");
    click("Scmdbtn3");
    fillCell(2, "廠商代號", "");
    // One above the upper limit of 9999. The refusal keeps the grid open, so the quantity is
    // corrected in place.
    fillCell(0, "列印數量", "10000");
    click("確定");
    answer("S1 列印數量須在 0 至 9999 之間");
    fillCell(0, "列印數量", "2");
    const QString label = "鹿港鎮中山路3號5樓之1|永興精密工業|";
    EXPECT_THAT(confirmed().details, ElementsAre(label + "S1", label + "S1", label + "NEW"));
}

TEST_F(Labels, GoodsLabelsHoldTheRunsOwnChanges) {
    menu("貨品標籤資料處理");
    click("prtbtn");
    EXPECT_FALSE(isShown("Scmdbtn3"));
    // A quantity of 2.5 prints two labels.
    fillCell(0, "列印數量", "2.5");
    fillCell(0, "貨品名稱", "特價齒輪");
    const QString label = "GEAR|特價齒輪|M2×40T|單位 個|售價 1,250.50";
    EXPECT_THAT(confirmed().details, ElementsAre(label, label));

    // The new run starts again from the stored goods: one label, without the name, and the price
    // unchanged. The name typed before was never saved.
    click("僅規格");
    click("prtbtn");
    EXPECT_THAT(confirmed().details, ElementsAre("GEAR|M2×40T|單位 個|售價 1,250.50"));
    EXPECT_THAT(stored({goods.goodname}), ElementsAre("傳動齒輪"));

    // An empty upper code does not mean "no limit"; the run finds nothing.
    fill("egoodno", "");
    click("prtbtn");
    answer("無此資料");
}

} // namespace
} // namespace pdvex::test
