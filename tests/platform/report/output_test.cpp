/*
 * Writes small documents to PDF, directly and through a QPrinter, and reads them back with
 * pdftotext and pdfinfo. It compares the text, page range and paper size, and checks that a failed
 * write keeps the old file and that printing restores the printer's settings.
 */
#include "platform/report/pdf.h"
#include "platform/report/printing/printing.h"
#include "platform/report/report_support.h"

#include <QPrinter>
#include <QProcess>

namespace pdvex::report {
namespace {

// Anything the tool writes to standard error fails the test, yet the output is still returned, so
// the caller's own comparison is reported too.
QString outputOf(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// simplified() turns the form feeds between pages into single spaces, so three pages holding a, b
// and c read "a b c".
QString textOf(const QString& pdf) {
    return outputOf("pdftotext", {"-raw", pdf, "-"}).simplified();
}

// The detail band is as high as the paper and there are no margins, so each line gets a page of
// its own.
Document labels(const std::vector<Line>& lines) {
    return run(R"({"paper": [101, 38], "margins": [0, 0, 0, 0], "printer": {"copies": 1},
        "detail": {"height": 38, "items": [{"field": "rem", "at": [2, 2, 97, 6]}]}})",
               feedOf(lines));
}

TEST(Pdf, ChineseTextCanBeSearchedWrittenOrPrintedToAFile) {
    const test::ScratchSite site;
    const QString text =
        "生產人工 一二十 長門馬龍食黃 齒日頁 fit-100.5，"; // many share their glyph with a radical
    const Document document = labels({{.rem = text}});
    writePdf(document, site.path("a.pdf"));
    EXPECT_EQ(textOf(site.path("a.pdf")), text);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(site.path("printed.pdf"));
    print(document, printer);
    EXPECT_EQ(textOf(site.path("printed.pdf")), text);
}

TEST(Pdf, IsWrittenWholeOrNotAtAll) {
    const test::ScratchSite site;
    const Document document = labels({{.rem = "a"}, {.rem = "b"}});
    site.write("a.pdf", "old");
    // The progress callback throws while pages are being written; the old content must still be
    // there afterwards.
    EXPECT_THROW(writePdf(document, site.path("a.pdf"), [](int, int) { throw Error("stopped"); }), Error);
    EXPECT_EQ(site.read("a.pdf"), "old");
    // a.pdf is a file, so nothing can be created beneath it.
    EXPECT_THAT([&] { writePdf(document, site.path("a.pdf/b.pdf")); }, failsSaying("b.pdf", ""));
}

TEST(Printing, PrintsTheRangeOnTheLayoutsPaperAndLeavesThePrinterAsItWas) {
    const test::ScratchSite site;
    Document document = labels({{.rem = "a"}, {.rem = "b"}, {.rem = "c"}});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(site.path("out.pdf"));
    printer.setCopyCount(2);
    const QPageLayout before = printer.pageLayout();

    // Pages count from 1 and 0 leaves that end open. An end past the last page is cut: {2, 9} of
    // three pages prints b and c.
    const std::pair<PageRange, QString> cases[] = {
        {{0, 2}, "a b c"}, {{2, 0}, "a b c"}, {{2, 2}, "b"}, {{2, 9}, "b c"}};
    for (const auto& [range, printed] : cases) {
        print(document, printer, range);
        EXPECT_EQ(textOf(site.path("out.pdf")), printed);
    }
    // 101 mm / 25.4 * 72 is 286.3 points and 38 mm is 107.7, which pdfinfo rounds.
    EXPECT_TRUE(outputOf("pdfinfo", {site.path("out.pdf")}).contains("286 x 108 pts"));
    EXPECT_EQ(printer.pageLayout(), before);
    EXPECT_EQ(printer.copyCount(), 2);

    // A paper size number takes precedence over the layout's own 101 by 38.
    document.printer.paperSize = 9;
    print(document, printer);
    EXPECT_TRUE(outputOf("pdfinfo", {site.path("out.pdf")}).contains("(A4)"));

    printer.setOutputFileName(site.path("none/out.pdf"));
    EXPECT_THAT([&] { print(document, printer); }, failsSaying("out.pdf", ""));
}

} // namespace
} // namespace pdvex::report
