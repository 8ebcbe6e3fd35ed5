#include "core/session.h"
#include "framework/workbench.h"
#include "output/preview/printers.h"
#include "schema/goods.h"
#include "schema/picking.h"
#include "schema/resources.h"
#include "support/print_story.h"

#include <QDir>
#include <QProcess>
#include <QThread>

namespace pdvex::test {
namespace {

using namespace db;
using testing::AllOf;
using testing::HasSubstr;

QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// What a PDF holds, as poppler's tools read it.
struct ReadBack {
    int pages = 0;
    QString paper; // "595 x 842 pts (A4)"
    QString text;

    /// In points; the queue writes them whole.
    QSizeF paperSize() const {
        return {paper.section(' ', 0, 0).toDouble(), paper.section(' ', 2, 2).toDouble()};
    }
};

void expectNear(QSizeF size, QSizeF expected) {
    EXPECT_NEAR(size.width(), expected.width(), 1);
    EXPECT_NEAR(size.height(), expected.height(), 1);
}

ReadBack readBack(const QString& pdf) {
    const QString info = outputOf("pdfinfo", {pdf});
    return {.pages = info.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt(),
            .paper = info.section("Page size:", 1).section('\n', 0, 0).trimmed(),
            .text = outputOf("pdftotext", {"-layout", pdf, "-"})};
}

/// How far apart two PDF files look, page by page: the share of the pictures' pixels that differ
/// clearly, at a resolution where the two ways of drawing the same glyph don't count.
double difference(const QString& one, const QString& other, const QString& folder) {
    for (const auto& [pdf, picture] : {std::pair(one, "one"), {other, "other"}})
        outputOf("pdftoppm", {"-r", "40", "-gray", "-png", pdf, QDir(folder).filePath(picture)});
    const QStringList pictures = QDir(folder).entryList({"one-*.png"});
    double most = pictures.isEmpty() ? 1 : 0;
    for (const QString& picture : pictures) {
        QProcess compare;
        compare.start("compare",
                      {"-metric", "AE", "-fuzz", "35%", QDir(folder).filePath(picture),
                       QDir(folder).filePath(QString(picture).replace("one-", "other-")), "null:"});
        // Pictures that cannot be compared, or a tool that is missing, count as wholly different.
        if (!compare.waitForFinished() || compare.exitStatus() != QProcess::NormalExit ||
            compare.exitCode() > 1)
            return 1;
        const QString size = outputOf("identify", {"-format", "%w %h", QDir(folder).filePath(picture)});
        const double pixels = size.section(' ', 0, 0).toDouble() * size.section(' ', 1, 1).toDouble();
        most = std::max(most, compare.readAllStandardError().trimmed().toDouble() / std::max(pixels, 1.0));
    }
    return most;
}

/// The print server of ./test, with a queue of the test's own that writes each job as a PDF file. The
/// queue's name tells the user's choice apart from the jobs of tests that run beside it.
class PrinterQueue : public Story {
protected:
    void SetUp() override {
        const QString server = qEnvironmentVariable("PDVEX_TEST_PRINTERS");
        if (server.isEmpty())
            FAIL() << "PDVEX_TEST_PRINTERS is not set: run the tests through ./test";
        // Before anything asks the system for its printers.
        qputenv("CUPS_SERVER", server.toLocal8Bit());
        queue_ = QString("pdvex-%1").arg(getpid());
        const QString device = outputOf("lpstat", {"-v", "pdvex-pdf"}).section(": ", 1).trimmed();
        ASSERT_FALSE(device.isEmpty()) << "the print server of ./test has no queue pdvex-pdf";
        ASSERT_EQ(QProcess::execute("lpadmin", {"-p", queue_, "-v", device, "-E", "-P",
                                                "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}),
                  0);
        Story::SetUp();
    }

    void TearDown() override {
        Story::TearDown();
        if (!queue_.isEmpty())
            QProcess::execute("lpadmin", {"-x", queue_});
    }

    /// As a user would: the right button of the print bar's setup lists the installed printers.
    void choosePrinter() {
        rightClick("prtsetbtn");
        select("printer", queue_);
        click("確定");
    }

    /// The PDF file that the queue's one job came out as, once the job has ended.
    QString printed() {
        for (int waited = 0; waited < 600; ++waited) {
            const QString jobs = outputOf("lpstat", {"-W", "completed", "-o", queue_});
            const QString job = jobs.section(' ', 0, 0).section('-', -1);
            if (!job.isEmpty() && outputOf("lpstat", {"-o", queue_}).isEmpty()) {
                const QStringList files = QDir(qEnvironmentVariable("PDVEX_TEST_PRINTED"))
                                              .entryList({QString("*job_%1*.pdf").arg(job)});
                if (files.size() == 1)
                    return QDir(qEnvironmentVariable("PDVEX_TEST_PRINTED")).filePath(files[0]);
            }
            QThread::msleep(100);
        }
        ADD_FAILURE() << "the queue made no PDF: " << outputOf("lpstat", {"-l", "-p", queue_}).toStdString();
        return {};
    }

    /// The same document as the program writes it to a PDF file itself.
    QString exported(const std::function<void()>& print) {
        const QString file = site.path("exported.pdf");
        bench().printers->printToFile(file);
        print();
        return file;
    }

    /// Saves the first page of each as a picture, for the eye.
    void pictures(const QString& name, const QString& queued, const QString& own) const {
        const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        for (const auto& [pdf, kind] : {std::pair(queued, "queue"), {own, "export"}}) {
            QFile::copy(pdf, QString("%1/%2-%3.pdf").arg(folder, name, kind));
            outputOf("pdftoppm", {"-r", "80", "-png", "-f", "1", "-l", "1", "-singlefile", pdf,
                                  QString("%1/%2-%3").arg(folder, name, kind)});
        }
    }

    QString queue_;
};

TEST_F(PrinterQueue, APickingSlipComesOutOfTheChosenPrinterOnItsPaper) {
    setmark(250, "1");
    given({{goods.goodno, "DESK"}, {goods.goodname, "辦公桌"}, {goods.spec, "120x60"}, {goods.unit, "張"}});
    given({{goods.goodno, "LEG"}, {goods.goodname, "桌腳"}, {goods.unit, "支"}});
    given({{workline.line_no, "L1"}, {workline.linename, "組立一線"}});
    given({{mop.mopno, "P1"},
           {mop.datadate, QDate(2024, 1, 4)},
           {mop.moptype, 1},
           {mop.goodno, "DESK"},
           {mop.line_no, "L1"}});
    given({{mopitem.mopno, "P1"}, {mopitem.line_no, 1}, {mopitem.goodno, "LEG"}, {mopitem.mopqty, 8}});

    perform([this] { bench().open("pmop", {}, "P1"); });
    choosePrinter();
    click("prtbtn");
    const QString queued = printed();
    ASSERT_FALSE(queued.isEmpty());
    const QString own = exported([this] { click("prtbtn"); });

    const ReadBack slip = readBack(queued);
    const ReadBack expected = readBack(own);
    EXPECT_EQ(slip.pages, 1);
    EXPECT_EQ(slip.paper, "595 x 842 pts (A4)");
    EXPECT_THAT(expected.text.simplified().toStdString(),
                AllOf(HasSubstr("領料單"), HasSubstr("列印日期"), HasSubstr("頁/共"), HasSubstr("P1"),
                      HasSubstr("辦公桌 120x60"), HasSubstr("桌腳")));
    EXPECT_LT(difference(queued, own, site.folder()), 0.006);
    pictures("queued-pmop", queued, own);
}

TEST_F(PrinterQueue, GoodsLabelsComeOutOfTheChosenPrinter) {
    given(labelledGoods());
    // The printer that a print bar chose holds for every print run that follows.
    perform([this] { bench().open("pmop"); });
    choosePrinter();
    click("exitbtn");
    const auto print = [this] {
        if (title() != "貨品條碼列印")
            menu("貨品條碼資料列印");
        click("prtbtn");
        click("確定");
        click("print");
        press(Qt::Key_Return);
        click("quit");
    };
    print();
    const QString queued = printed();
    ASSERT_FALSE(queued.isEmpty());
    const QString own = exported(print);

    const ReadBack labels = readBack(queued);
    const ReadBack expected = readBack(own);
    EXPECT_EQ(labels.pages, expected.pages);
    expectNear(labels.paperSize(), QSizeF(101, 38) / 25.4 * 72); // the label's own, not the printer's
    expectNear(expected.paperSize(), labels.paperSize());
    EXPECT_THAT(expected.text.simplified().toStdString(),
                AllOf(HasSubstr("GEAR-01"), HasSubstr("傳動齒輪"), HasSubstr("M2×40T"), HasSubstr("12.50")));
    outputOf("pdftoppm", {"-r", "300", "-png", "-singlefile", queued, site.path("scanned")});
    EXPECT_EQ(outputOf("zbarimg", {"-q", site.path("scanned.png")}).trimmed(), "CODE-39:GEAR-01");
    EXPECT_LT(difference(queued, own, site.folder()), 0.006);
    pictures("queued-labels", queued, own);
}

} // namespace
} // namespace pdvex::test
