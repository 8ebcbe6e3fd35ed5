/*
 * Drives the two preview windows by the names of their buttons and fields: showPreview(), which
 * pages, finds and prints, and showKvpreview(), which also converts, opens files and mails. Both
 * block until closed, so they are started through perform() and worked while still open. Printing
 * and converting first ask for a range of pages; results are checked by the files in the site's
 * folder and by the text of the printed PDF.
 */
#include "output/preview/page_chooser.h"
#include "output/preview/preview_fixture.h"
#include "output/preview/previews.h"
#include "platform/report/convert/stored_report.h"

namespace pdvex::test {
namespace {

using report::PageRange;
using testing::ElementsAre;

struct PreviewTest : PreviewFixture {
    void openKvpreview() {
        perform([this] { showKvpreview(session, printers, document); });
    }
    void typeRange(const QString& range) {
        // The range field is disabled until Option2 is chosen; the line end accepts the dialog.
        click("Option2");
        type(range + '\n');
    }
    void openFile(const QString& name) {
        click("open");
        fill("fileNameEdit", site.path(name));
        type("\n");
    }
    QStringList outputs() const { return QDir(site.folder()).entryList({"output*"}); }
};

TEST(PageRanges, ThePreviewPutsThemInOrder) {
    // Reversed ends are swapped and a start of 0 is raised to 1. A missing end takes the value of
    // the start, so 7- means page 7 alone, while an empty text stays {0, 0}.
    const std::pair<QString, PageRange> cases[] = {{"5-9", {5, 9}}, {"9-5", {5, 9}}, {"0-3", {1, 3}},
                                                   {"7-", {7, 7}},  {"-", {1, 1}},   {"", {0, 0}}};
    for (const auto& [scope, range] : cases)
        EXPECT_EQ(orderedRange(scope), range) << scope.toStdString();
}

TEST_F(PreviewTest, TheChooserAnswersAsTypedAndClosingItCancels) {
    std::optional<PageRange> range;
    const auto ask = [&] { perform([&] { range = askPageRange(); }); };
    ask();
    EXPECT_FALSE(isEnabled("Text1"));
    typeRange("12-5");
    // The chooser hands back the range as typed; putting it in order is left to orderedRange().
    EXPECT_EQ(range, PageRange(12, 5));

    ask();
    typeRange("");
    EXPECT_EQ(range, PageRange(1, 100));

    ask();
    click("Option2");
    click("Option1");
    click("Command1");
    EXPECT_EQ(range, PageRange());

    ask();
    perform([&] { front().close(); });
    // The previous answer was a range, so an empty value proves that closing the window is
    // reported as a cancel.
    EXPECT_EQ(range, std::nullopt);
}

TEST_F(PreviewTest, ThePlainPreviewPagesFindsAndPrintsButDoesNotConvert) {
    bool closed = false;
    perform([&] {
        showPreview(printers, document);
        // Reached only when showPreview() returns, so the flag shows that quitting ended the call.
        closed = true;
    });
    EXPECT_FALSE(isShown("XLS"));
    EXPECT_EQ(find("tbrpreviewer").window(), &front());
    press(Qt::Key_PageDown);
    EXPECT_EQ(text("page"), "2");
    click("lastPage");
    EXPECT_FALSE(isEnabled("nextPage"));

    click("find");
    type("甲\n");
    EXPECT_EQ(text("page"), "1");
    press(Qt::Key_Escape);
    EXPECT_FALSE(isShown("words"));

    click("print");
    press(Qt::Key_Escape);
    // The file must still be missing after the cancelled dialog, or the next check could read an
    // old print.
    EXPECT_FALSE(QFile::exists(site.path("printed.pdf")));
    click("print");
    typeRange("3-2");
    EXPECT_EQ(printed(), "庚 丙");

    click("quit");
    EXPECT_TRUE(closed);
}

TEST_F(PreviewTest, TheToolbarFloatsAboveThePagesUntilTheUserDocksIt) {
    openKvpreview();
    const QWidget& toolbar = find("tbrpreviewer");
    // A floating toolbar is a window of its own; once docked, its window is the preview itself.
    ASSERT_NE(toolbar.window(), &front());
    EXPECT_TRUE(toolbar.window()->isVisible());
    EXPECT_EQ(toolbar.window()->windowTitle(), "報表預覽器 V1.0");
    EXPECT_TRUE(front().geometry().contains(toolbar.window()->geometry()));
    screenshot("kvpreview floating toolbar");

    // The keys stay with the pages, and the toolbar's own keys still work.
    press(Qt::Key_PageDown);
    EXPECT_EQ(text("page"), "2");
    press(Qt::CTRL | Qt::Key_F);
    type("丙\n");
    EXPECT_EQ(text("page"), "3");
    press(Qt::Key_Escape);

    doubleClickTitle("tbrpreviewer");
    EXPECT_EQ(toolbar.window(), &front());
    EXPECT_LT(toolbar.mapTo(&front(), QPoint()).y(), find("page").mapTo(&front(), QPoint()).y());
    screenshot("kvpreview docked toolbar");
    click("TXT");
    type("\n");
    // The text file starts with a byte order mark, and each page's text ends in a carriage return
    // and line feed.
    EXPECT_EQ(site.read("output.TXT"), "\uFEFF甲\r\n庚\r\n丙\r\n");
}

TEST_F(PreviewTest, EveryButtonWritesItsKindOfFile) {
    // Each kind is recognised by its first bytes, so a file with the right name but the wrong
    // content fails. An xlsx file is a zip archive and begins with PK.
    const std::tuple<QString, QString, QByteArray> kinds[] = {
        {"XLS", "output.xlsx", "PK"},      {"DOC", "output.DOC", "{\\rtf1"},
        {"PDF", "output.PDF", "%PDF"},     {"HTML", "output.HTML", "<!DOCTYPE"},
        {"TXT", "output.TXT", "\uFEFF甲"}, {"PDR", "output.PDR", "PDR"}};
    openKvpreview();
    for (const auto& [button, file, start] : kinds) {
        click(button);
        type("\n");
        EXPECT_TRUE(site.read(file).startsWith(start)) << file.toStdString();
        EXPECT_TRUE(text("status").endsWith(file));
    }

    click("JPG");
    type("\n");
    // Images are written one per page, with the page number set between the name and the
    // extension.
    answer("轉檔完成,共轉    3張,主檔名為:output1.JPG....");
    EXPECT_THAT(outputs().filter("JPG"), ElementsAre("output1.JPG", "output2.JPG", "output3.JPG"));
    EXPECT_FALSE(QImage(site.path("output3.JPG")).isNull());
}

TEST_F(PreviewTest, ARangeIsShownAndThenConvertedUnderTheNameAsTyped) {
    openKvpreview();
    click("TXT");
    fill("fileName", "mine");
    // The range is ordered to 2-9 and cut to the report's 3 pages. Accepting it only shows those
    // pages; the file is written by the next key.
    typeRange("9-2");
    EXPECT_FALSE(QFile::exists(site.path("mine")));
    type(" ");
    EXPECT_EQ(site.read("mine"), "\uFEFF庚\r\n丙\r\n");
}

TEST_F(PreviewTest, AConversionThatIsGivenUpOrFailsWritesNothing) {
    openKvpreview();
    click("PDF");
    press(Qt::Key_Escape);
    click("PDF");
    // A blank name counts as giving up, just as Escape does.
    fill("fileName", " ");
    type("\n");

    click("PDF");
    typeRange("7-9");
    answer("報表只有 3 頁,沒有頁次 7-9");

    click("XLS");
    // The backslash is taken as a folder separator, so this names a folder that does not exist and
    // the write fails.
    fill("fileName", "missing\\output.xlsx");
    type("\n");
    EXPECT_TRUE(box().contains("missing/output.xlsx"));
    answer(box());
    EXPECT_THAT(outputs(), ElementsAre());
    EXPECT_EQ(text("pageCount"), "/ 3 頁");
}

TEST_F(PreviewTest, AnOpenedReportIsOnlyShownAndOutlastsAFailedOpen) {
    report::writeStoredReport(sampleReport({"丁", "戊"}), site.path("kept.PDR"));
    site.write("bad.PDR", "nonsense");
    openKvpreview();
    openFile("kept.PDR");
    EXPECT_EQ(text("pageCount"), "/ 2 頁");

    openFile("bad.PDR");
    EXPECT_TRUE(box().contains("bad.PDR"));
    answer(box());
    EXPECT_EQ(text("pageCount"), "/ 2 頁");

    click("print");
    type("\n");
    // Printing still uses the document the preview was started with, not the report opened from
    // the file.
    EXPECT_EQ(printed(), "甲 庚 丙");
}

TEST_F(PreviewTest, AnyNameThatHoldsXmlIsReadAsXml) {
    report::writeStoredReport(sampleReport({"丁", "戊"}), site.path("kept.xml"));
    // The file ends in PDR, but its path contains xml in another case, and that decides how it is
    // read.
    site.write("XmlReports/one.PDR", site.read("kept.xml"));
    openKvpreview();
    openFile("XmlReports/one.PDR");
    EXPECT_EQ(text("pageCount"), "/ 2 頁");
}

TEST_F(PreviewTest, MailStartsAnEmptyMessageOrSaysWhyNot) {
    openKvpreview();
    click("mail");
    EXPECT_THAT(desktop.drafts, ElementsAre(MailDraft()));
    desktop.works = false;
    click("mail");
    answer("電子郵件服務程式未安裝完整,請洽硬體資訊人員");
}

} // namespace
} // namespace pdvex::test
