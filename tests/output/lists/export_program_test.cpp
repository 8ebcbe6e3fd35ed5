/*
 * Runs export programs, scripts that set variables such as cFldtype1 and then call eprint(), and
 * reads back the workbook they produce. run() writes the script into a scratch site, runs it over
 * three rows of goods and collects the texts of its message boxes. exported() then loads the
 * workbook the fake desktop was last asked to open, and listed() sets a test's changes between the
 * plain settings and eprint(), so that they override them. A faulty script shows up either as a
 * box or as an Error that names the script.
 */
#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "output/lists/export_program.h"
#include "schema/goods.h"
#include "support/doc_examples.h"
#include "support/fake_desktop.h"
#include "support/saved_sheet.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using db::goods;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A list of three columns without a title block, for a test to vary.
constexpr char kPlainList[] = R"(
    function nothing() {}
    cTitleprg = cFuncprg = "nothing"; nheadline = 0; ncontentline = 0; nlinetype = 0; nfieldn = 3;
    cFldtype1 = "C,0,0012,20,00,01,類別,kindno";
    cFldtype2 = "C,0,0000,12,14,01,代號,goodno";
    cFldtype3 = "T,1,0012,33,00,01,qty,quantity";
)";

struct ExportPrograms : testing::Test {
    ExportPrograms() {
        Settings settings = session.settings();
        settings.title = " 大同五金 ";
        settings.address = "台中市";
        settings.tel = "04-1";
        settings.fax = "04-2";
        session.saveSettings(settings);
        // These names look like a formula and like a font descriptor with an expression inside;
        // both must reach the sheet as plain text. Rows of the same kind stand together, because a
        // subtotal is drawn where the kind changes.
        add("A", "001", "=1+1", 1.25_d);
        add("A", "002", "#10,11,nosuch()#", 2.25_d).set(goods.safeqty, 5);
        add("B", "003", "螺絲", -4);
    }
    // The language outlives the fixture, so it is put back here, where it also happens after a
    // failed assertion.
    ~ExportPrograms() override { setEnglish(false); }

    Record& add(const char* kind, const char* code, const char* name, Decimal quantity) {
        return rows.append()
            .set(goods.kindno, kind)
            .set(goods.goodno, code)
            .set(goods.goodname, name)
            .set(goods.quantity, quantity)
            .set(goods.cost, 0.1_d);
    }
    void run(const QByteArray& text) {
        site.write("prg/ex_a.prg", text);
        // The callback notes the text and answers 0, so a script does not wait for anyone.
        runExportProgram(session, site.path("prg/ex_a.prg"), rows, {{"cBgoodno", "001"}, {"cEgoodno", "999"}},
                         [this](const QString& box) { return (boxes << box, 0); });
    }
    SavedSheet exported(const QByteArray& text) {
        run(text);
        // With nothing opened the index is -1, for which value() yields an empty name instead of
        // failing at once.
        return SavedSheet(desktop.opened.value(desktop.opened.size() - 1));
    }
    SavedSheet listed(const QByteArray& changes) { return exported(kPlainList + changes + "\neprint();"); }

    // The session is built from the site and the desktop, so both stand before it and are
    // destroyed after it.
    ScratchSite site;
    FakeDesktop desktop;
    Session session{site.folder(), desktop};
    RowSet rows{{goods.kindno, goods.goodno, goods.goodname, goods.quantity, goods.cost, goods.safeqty}};
    QStringList boxes;
};

TEST_F(ExportPrograms, TheDocumentedListHasTitlesGroupsAndTotals) {
    const SavedSheet sheet = exported(docExample("prg/ex_pgoods.prg"));

    // Cells are joined by bars, one string per sheet row. Amounts are rounded before they are
    // added: 1.25 x 0.1 gives 0.13 and 2.25 x 0.1 gives 0.23, so the subtotal is 0.36 and not
    // 0.35.
    EXPECT_THAT(sheet.lines(),
                ElementsAre("||大同五金", "||台中市     TEL:04-1     FAX:04-2", "列印日期:113.01.05/頁次:0",
                            "||庫 存 金 額 表", "貨品代號:從 001 至 999", "類別|貨品|庫存量|金額",
                            "A|001 =1+1|1.25|0.13", "|002 #10,11,nosuch()#|2.25|0.23", "|低於安全存量 5",
                            "|小計:共   2 筆|3.5|0.36", "B|003 螺絲|-4|-0.4", "|低於安全存量 0",
                            "|小計:共   1 筆|-4|-0.4", "總計:共   3 筆||-0.5|-0.04"));
    EXPECT_EQ(sheet["C1"].font + ' ' + sheet["C1"].alignment, "標楷體 18 bold horizontal:center");
    EXPECT_EQ(sheet["A6"].borders, "left:thin right:thin top:medium bottom:medium");
    // D14 is the grand total, which has to stay a number and not become text.
    EXPECT_FALSE(sheet["D14"].isText);
    EXPECT_FALSE(sheet.gridLines);
    EXPECT_THAT(boxes, ElementsAre("C MS.Excel資料轉檔中,請稍待..........."));
}

TEST_F(ExportPrograms, TheShippedTemplateExportsAnyRows) {
    rows = rows.withFields({Date("datadate"), Logical("done"), Memo("rem")});
    // The list has six fields of its own, so index 6 is the added datadate. It comes out as the
    // spreadsheet's day number, 45296.
    rows[0].setAt(6, QDate(2024, 1, 5));

    const SavedSheet sheet = exported(site.read("prg/stdrptexport.prg"));
    EXPECT_EQ(sheet.lines()[4], "kindno|貨品代號|貨品名稱|數量|cost|safeqty|日期|done|備註");
    EXPECT_EQ(sheet.lines()[5], "A|001|=1+1|1.25|0.1|0|45296|0");
    EXPECT_EQ(sheet.lines().last(), "總計:共   3 筆");
    EXPECT_TRUE(sheet["C6"].isText && !sheet["C6"].hasFormula);
}

TEST_F(ExportPrograms, VariablesAndHooksSteerTheList) {
    // The file is stored as Footer.prg and called as 'footer', so hook names are found without
    // regard to case. It also reads label, which the calling script declares with let.
    site.write("prg/Footer.prg",
               "listdata(2, `#00,00,@${label}#00,00,$${atotsum[3]}#`, 0); openfile('goods');");
    // Each case pairs the changes with the lines expected. Quantities print as they are but are
    // rounded to one decimal before adding: 1.3 + 2.3 = 3.6, and with -4 the total is -0.4. In the
    // case with the footer hook the first running total is 0, since the hook runs before its row
    // is added. A list starts at the current row, so rows.next() leaves out 001.
    const std::pair<const char*, QStringList> cases[] = {
        {"cSubmark = '2'; cSubtotprg = cEndprg = '*';",
         {"A|001|1.25", "||2.25", "|小計:共   2 筆|3.6", "B|003|-4", "|小計:共   1 筆|-4",
          "總計:共   3 筆||-0.4"}},
        {"var CSUBMARK = '1';", {"A|001|1.25", "|002|2.25", "B|003|-4"}},
        {"rows.where({kindno: 'none'}); cSubmark = '1'; cSubtotprg = cEndprg = '*';", {"總計:共   0 筆||0"}},
        {"rows.next(); cFldtype2 = 'C,0,0012,20,00,01,,[\"#\", goodno].join()';",
         {"A|#,002|2.25", "B|#,003|-4"}},
        {"const last = '002'; cEndstatus = 'goodno == last'; cSubmark = '1'; cSubtotprg = cEndprg = '*';",
         {"A|001|1.25", "總計:共   1 筆||1.3"}},
        {"cListprg = () => { cexitmark = '1'; }; cFldtype3 = 'S,0,0012,20,00,01,,goodno + \"箱\"'; cEndprg = '*';",
         {"A|001|001箱", "總計:共   1 筆||1"}},
        {"cPlistprg = 'CHANGE'; function change() { if (ncounter == 2) csavedata = '#@#11,10,!113.01.05##'; }",
         {"A|001|1.25", "|45296", "B|003|-4"}},
        {"let label = '累計'; cListprg = 'footer'; cEndstatus = 'kindno == \"B\"';",
         {"A|001|1.25", "累計|0", "A|002|2.25", "累計|1.3"}},
        {"cFldtype2 = 'X,0,0012,20,00,01,隱,goodno'; cEndstatus = 'true'; cHeadprg = () => listdata(3, "
         "'#00,00,ccontent#00,00,cside#00,00,[afcol[2], afcol[3], aFColwidth[2], nejectrow].join()#', 0);",
         {"類別!qty!|====!====|false,3,0.01,60"}},
        {"cEndstatus = 'true'; ctmname = '甲'; cContentprg = 'eprint_l';", {"|甲"}},
    };
    // The cases share the fixture's rows, so a where() or next() in one script must not carry over
    // to the following run.
    for (const auto& [changes, lines] : cases)
        EXPECT_EQ(listed(changes).lines(), lines) << changes;

    setEnglish(true);
    EXPECT_THAT(listed("rows.where({kindno: 'B'}); cSubmark = '1'; cSubtotprg = cEndprg = '*';").lines(),
                ElementsAre("B|003|-4", "|Subtotal:   1 records|-4", "Total:   1 records||-4"));
}

TEST_F(ExportPrograms, DescriptorsGiveFontsAndWidths) {
    const SavedSheet sheet = listed("ncontentline = 1; nheadline = 1; cHead1 = '!很長'; nfieldn = 4;"
                                    "cFldtype4 = 'X,0,0012,00,00,01,隱,cost';");

    // The leading exclamation mark turns on wrapping and is not printed.
    EXPECT_EQ(sheet["A1"].text + sheet["A1"].alignment, "很長wrapText:1");
    EXPECT_EQ(sheet["A2"].font, "新細明體 11");
    EXPECT_EQ(sheet["D2"].font, "標楷體 11");
    EXPECT_EQ(sheet["A3"].font, "Calibri 11");
    // The descriptor gives size 14 for this column; where it has 00, the size is 11.
    EXPECT_EQ(sheet["B3"].font, "標楷體 14 bold");
    EXPECT_EQ(sheet["C3"].font, "GRAMAN 11 italic");
    // The column of type X still gets its value; only its width shrinks to almost nothing,
    // although its descriptor has 0012.
    EXPECT_EQ(sheet["D3"].text, "0.1");
    EXPECT_NEAR(sheet.columnWidths[1], 12, 1); // the file adds a margin
    EXPECT_NEAR(sheet.columnWidths[2], 8.38, 1);
    // If the file holds no width for the column, value() returns 1 and the check fails.
    EXPECT_LT(sheet.columnWidths.value(4, 1), 0.1);
}

TEST_F(ExportPrograms, BorderCodesDrawTheirEdges) {
    // The script opens the workbook itself and has no closing call, yet the workbook is delivered
    // when it ends. Each code draws one sheet row, so row 3 belongs to -3 and row 9 to -99.
    const SavedSheet sheet = exported(R"(
        excelon("1");
        for (const code of [undefined, 2, -3, 4, 7, 8, 5, 0, -99])
            listdata(3, "#@#00,00,NULL#00,00,$1#", code);)");

    const QString rules = "top:thin bottom:thin";
    const QString sides = "left:thin right:thin";
    const QStringList middles = {sides, rules, sides + ' ' + rules, rules, "top:thin", "bottom:thin", "",
                                 "",    ""};
    for (int row = 1; row <= middles.size(); ++row) {
        const SavedSheet::Cell middle = sheet['B' + QString::number(row)];
        EXPECT_EQ(middle.borders, middles[row - 1]) << row;
        // The two negative codes also wrap the text and align it to the top.
        EXPECT_EQ(middle.alignment, row == 3 || row == 9 ? "vertical:top wrapText:1" : "") << row;
        EXPECT_EQ(sheet['D' + QString::number(row)].text, row < 8 ? " " : "") << row;
    }
    // Code 2 frames the row as a whole: the outer cells get one side each and the middle cell
    // none.
    EXPECT_EQ(sheet["A2"].borders, "left:thin " + rules);
    EXPECT_EQ(sheet["C2"].borders, "right:thin " + rules);
    EXPECT_EQ(sheet["A3"].alignment, "");
}

TEST_F(ExportPrograms, HooksReachTheSheet) {
    // The raw string needs its own delimiter because the formula text contains a parenthesis
    // followed by a quote. Raising nrow in the title hook moves the list down, so its first row is
    // found in A2.
    const SavedSheet sheet = listed(R"js(cTitleprg = function () {
        const cell = omyexcel.Cells(nrow++, 27);
        cell.Value = "=SUM(A1)";
        cell.Font.FontStyle = "粗體";
        cell.HorizontalAlignment = -4108;
        omyexcel.Range("BA1").Value = omyexcel.Range("AA1").Value.length;
        const under = omyexcel.Range("Z1:AA2").Borders(9);
        under.Weight = -4138;
        under.LineStyle = 1;
    };)js");

    EXPECT_TRUE(sheet["AA1"].isText && !sheet["AA1"].hasFormula);
    EXPECT_EQ(sheet["AA1"].font + sheet["AA1"].alignment + sheet["AA1"].borders,
              "Calibri 11 boldhorizontal:center");
    // The value reads back as the text that was set, and =SUM(A1) has 8 characters.
    EXPECT_EQ(sheet["BA1"].text, "8");
    // The weight is set before the line style and must survive it; otherwise the border would be
    // thin. Only the bottom row of the range gets it.
    EXPECT_EQ(sheet["Z2"].borders, "bottom:medium");
    EXPECT_EQ(sheet["A2"].text, "A");
}

TEST_F(ExportPrograms, ASecondListStartsWithoutTheFirstOnesHooks) {
    // The first eprint() uses up cSubmark and the hooks but keeps the columns, so the second list
    // repeats A and has no total. It also leaves the rows at their end, hence rows.first().
    const SavedSheet second = listed("cSubmark = '1'; cEndprg = '*'; eprint();"
                                     "rows.first(); cTitleprg = cFuncprg = 'nothing';");
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_THAT(second.lines(), ElementsAre("A|001|1.25", "A|002|2.25", "B|003|-4"));
}

TEST_F(ExportPrograms, AFaultyListLeavesNoWorkbook) {
    // The descriptor has seven parts instead of eight, which is reported in a box and not as an
    // Error.
    run(kPlainList + QByteArray("cFldtype2 = 'C,0,0012,20,00,01,goodno'; eprint();"));
    EXPECT_THAT(boxes, ElementsAre("DW欄位設定格式錯誤!C,0,0012,20,00,01,goodno"));

    const std::pair<const char*, const char*> cases[] = {
        {"cFldtype2 = 'C,0,0012,20,00,01,,nosuch';", "找不到 nosuch"},
        {"nfieldn = 4;", "cFldtype4"},
        {"cListprg = 'missing';", "missing"},
        {"cListprg = 'exceloff';", "清單尚未結束"},
        {"cListprg = () => { nrow = 0; };", "超出工作表"},
        {"cTitleprg = 'listtitle';", "ex_a.prg"},
        {"nrow = 1; listdata(1, '#@#');", "excelon"},
    };
    for (const auto& [changes, reason] : cases) {
        EXPECT_THAT([&] { run(kPlainList + QByteArray(changes) + "eprint();"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("ex_a.prg"), HasSubstr(reason))));
    }
    EXPECT_THAT(desktop.opened, ElementsAre());
    // A list that breaks off halfway must also remove the file it had begun.
    EXPECT_THAT(QDir(site.path("tmp")).entryList(QDir::Files), ElementsAre());

    // The workbook is complete this time but cannot be opened, so the Error has to name the file.
    desktop.works = false;
    EXPECT_THAT([&] { listed(""); }, ThrowsMessage<Error>(HasSubstr(".xlsx")));
}

} // namespace
} // namespace pdvex::test
