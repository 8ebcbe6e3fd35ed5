#include "platform/report/convert/convert.h"
#include "platform/report/convert/stored_report.h"
#include "platform/report/layout_file.h"
#include "platform/report/page_painter.h"
#include "platform/report/paginator.h"
#include "support/saved_sheet.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::report {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kColumns[] = R"("name": "領料表", "paper": [150, 67], "heading": {},
    "columns": [["代號", "code", 50], ["日期", "day", 25], ["數量", "qty", 30, 2, "sum"]])";

/// One row for each code, two to a page. The quantities are 1000.5, 2001 and so on.
Document listOf(const QStringList& codes, const QByteArray& more = {}) {
    const Text code("code", 40);
    const Date day("day");
    const Number qty("qty", 13, 3);
    Feed feed{RowSet({code, day, qty}), {{"_xtitle", "大同機械"}, {"_xtoday", QDate(2024, 1, 5)}}};
    for (int number = 0; const QString& text : codes)
        feed.rows.append().set(code, text).set(day, QDate(2024, 1, 2)).set(qty, 1000.5_d * ++number);
    return paginate(parseLayout('{' + (kColumns + more) + '}', "list.frx"), "list.frx", feed);
}

/// One page with something of every kind.
Document drawing() {
    Document document =
        listOf({"A<1> & \"2\""}, R"(, "pageFooter": {"items": [{"barcode": "'AB1'", "at": [0, 0, 40, 2]},
        {"line": [50, 2, 20, 0]}, {"box": [80, 0, 9, 2], "fill": "#ff0000"}]})");
    QImage photo(4, 2, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    document.pages[0].pictures = {{{10, 10, 10, 10}, photo}, {{30, 10, 5, 5}, {}}};
    return document;
}

struct ConvertTest : testing::Test {
    std::string converted(void (*write)(const Document&, const QString&), const Document& document) const {
        write(document, site.path("out"));
        return site.read("out").toStdString();
    }
    test::SavedSheet sheetOf(const Document& document) const {
        writeSpreadsheet(document, site.path("out.xlsx"));
        return test::SavedSheet(site.path("out.xlsx"));
    }

    test::ScratchSite site{test::Engine::Sqlite};
};

TEST_F(ConvertTest, ASpreadsheetIsOneTableOfTypedCellsWithItsHeadingOnce) {
    const Document document = listOf({"007", "=1+1", "螺絲"});
    ASSERT_EQ(document.pages.size(), 2);
    const auto sheet = sheetOf(document);

    EXPECT_THAT(sheet.lines().mid(3), ElementsAre("代號|日期|數量", "007|45293|1000.5", "=1+1|45293|2001",
                                                  "螺絲|45293|3001.5", "合計||6003"));
    EXPECT_EQ(sheet["A1"].text, "大同機械");
    EXPECT_TRUE(sheet["A5"].isText);
    EXPECT_FALSE(sheet["A6"].hasFormula);
    EXPECT_FALSE(sheet["C5"].isText);
    EXPECT_EQ(sheet["C5"].numberFormat, "#,##0.00");
}

TEST_F(ConvertTest, APageHeaderThatSaysSomethingNewIsKept) {
    const auto sheet = sheetOf(listOf({"M1", "M2"}, R"(, "fields": [[["單號", "code"]]])"));
    EXPECT_THAT(sheet.lines().filter("單號"), ElementsAre("單號|M1", "單號|M2"));
}

TEST_F(ConvertTest, PlainTextLinesUpChineseAndNumbers) {
    const QString text = QString::fromStdString(converted(writePlainText, listOf({"六角螺絲 M6", "B", "C"})));
    const QStringList rows = text.split("\r\n").filter("113.01.02");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("六角螺絲 M6  "));
    EXPECT_EQ(rows[0].indexOf("113") + 4, rows[1].indexOf("113")); // four characters of double width
    EXPECT_EQ(rows[0].size() + 4, rows[2].size());
    EXPECT_TRUE(rows[2].endsWith("3,001.50"));
}

TEST_F(ConvertTest, DataNeverBecomesMarkup) {
    Document document = listOf({"<b>%1&", "{\\b 螺}"});
    document.name = "</title>";
    document.pages[0].texts[0].look.font = "x'}</style>";

    const QString html = QString::fromStdString(converted(writeHtml, document));
    EXPECT_THAT(html.toStdString(), AllOf(HasSubstr(">&lt;b&gt;%1&amp;<"), Not(HasSubstr("x'}"))));
    EXPECT_EQ(html.count("</title>") + html.count("</style>"), 2);
    EXPECT_THAT(converted(writeWordProcessorFile, document),
                AllOf(HasSubstr(R"( \{\\b \u-30790\'3f\}\cell)"), HasSubstr(R"(x'\}</style>)")));
}

TEST_F(ConvertTest, PicturesAndBarcodesGoAlong) {
    EXPECT_EQ(QByteArray::fromStdString(converted(writeHtml, drawing())).count("data:image/png"), 2);
    EXPECT_EQ(QByteArray::fromStdString(converted(writeWordProcessorFile, drawing())).count("\\pngblip"), 2);
    EXPECT_THAT(converted(writeSpreadsheet, drawing()), HasSubstr("xl/media/image2.png"));
}

TEST_F(ConvertTest, AStoredReportLooksAsItDid) {
    const Document original = drawing();
    // A path that holds "xml" anywhere is kept as XML, since the previewer reads it so.
    const std::pair<QString, bool> files[] = {
        {"kept.PDR", false}, {"Xml/kept.PDR", true}, {"kept.XML", true}};
    for (const auto& [name, asXml] : files) {
        site.write(name, "");
        writeStoredReport(original, site.path(name));
        EXPECT_EQ(site.read(name).startsWith("<?xml"), asXml) << name.toStdString();

        const Document read = readStoredReport(site.path(name));
        EXPECT_EQ(read.name, original.name);
        ASSERT_EQ(read.pages.size(), 1);
        EXPECT_TRUE(pageImage(read.pages[0], read.paper, 100) ==
                    pageImage(original.pages[0], original.paper, 100));
    }
}

TEST_F(ConvertTest, ADamagedStoredReportIsRefusedByName) {
    const auto packed = QByteArray::fromStdString(converted(writeStoredReport, drawing()));
    const std::pair<QString, QByteArray> files[] = {
        {"empty.pdr", ""},
        {"cut.pdr", packed.chopped(20)},
        {"huge.pdr", "PDR1\n\x7f\xff\xff\xffxx"},
        {"other.xml", "<html/>"},
        {"cut.xml", R"(<report paper="0 0 210 297"><page/>)"},
        {"nopages.xml", R"(<report paper="0 0 210 297"/>)"},
        {"nan.xml", R"(<report paper="0 0 210 297"><page><text at="0 0 nan 1"/></page></report>)"}};
    for (const auto& [name, content] : files) {
        site.write(name, content);
        EXPECT_THAT([&] { readStoredReport(site.path(name)); },
                    ThrowsMessage<Error>(HasSubstr(name.toStdString())));
    }
}

TEST_F(ConvertTest, AFailedConversionNamesItsFileAndLeavesNothing) {
    const Document document = listOf({"A", "B", "C"});
    for (const auto write :
         {writeSpreadsheet, writeWordProcessorFile, writeHtml, writePlainText, writeStoredReport})
        EXPECT_THAT([&] { write(document, site.path("missing/out")); },
                    ThrowsMessage<Error>(HasSubstr("missing/out")));

    site.write("page2.JPG/in the way", "");
    EXPECT_THAT([&] { writeJpegs(document, site.path("page")); },
                ThrowsMessage<Error>(HasSubstr("page2.JPG")));
    EXPECT_FALSE(QFile::exists(site.path("page1.JPG")));
}

} // namespace
} // namespace pdvex::report
