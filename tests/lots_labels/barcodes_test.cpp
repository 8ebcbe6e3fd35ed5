/*
 * Prints goods labels through each barcode service and checks what leaves the program: scanned
 * pages, text files, started programs, library calls or the fields of an automation object. The
 * fixture picks the service and the printer in row '5' of the settings, and a recording library
 * placed under a printer library's name writes its calls to a file. Most tests go through the
 * label dialog, whose first button opens a grid of rows and whose confirmation starts the run.
 * Refused input and failed starts are checked by their messages.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "lots_labels/rules/barcode_printers.h"
#include "output/preview/printers.h"
#include "platform/desktop/automation.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/subcontractor_receipts.h"
#include "support/doc_examples.h"
#include "support/print_story.h"

#include <QDir>
#include <QProcess>

namespace pdvex::test {
namespace {

using namespace db;
using enum BarcodeService;
using testing::HasSubstr;

// Waits for the program, by Qt's default at most 30 seconds, and gives what it wrote to standard
// output. A program that is not installed gives an empty text, so the comparison fails instead of
// passing unnoticed.
QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

class Barcodes : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given(labelledGoods());
        // Tells the recording library where to write. It has to be set before a test makes its
        // first library call.
        qputenv("PDVEX_RECORDED_CALLS", site.path("calls.txt").toLocal8Bit());
    }

    // The service is the digit at position 2 of settings row '5'; position 1 and the printer's
    // name from position 3 are left as they are.
    void use(BarcodeService service) { setmark(2, QString::number(int(service)), '5'); }

    // Puts the recording library into the site folder under the name that a service loads, and
    // names the printer, since a run without a printer name is refused.
    void install(const QString& library) {
        QFile::copy(RECORDING_LIBRARY, site.path(library));
        setmark(3, "標籤機 1", '5');
    }

    // Opens the dialog unless it is already in front, so that a test can print several times in a
    // row. The default of 7 copies is easy to find again in the output.
    void print(const QString& copies = "7") {
        if (title() != "貨品條碼列印")
            menu("貨品條碼資料列印");
        fill("copies", copies);
        click("prtbtn");
        click("確定");
    }

    // Reading removes the file, so each result holds the calls made since the last reading, and a
    // missing file means that no call was made.
    QStringList calls() {
        const QStringList lines = fromBig5(site.read("calls.txt")).split('\n', Qt::SkipEmptyParts);
        QFile::remove(site.path("calls.txt"));
        return lines;
    }

    // For messages whose full text depends on the system: it is enough that the words occur, and
    // the first line of the box is used to answer it.
    void dismiss(const char* words) {
        EXPECT_THAT(box().toStdString(), HasSubstr(words));
        answer(box().section(u'\n', 0, 0));
    }
};

TEST_F(Barcodes, APrintedLabelScans) {
    // Twenty characters, as wide as the goods code column of the Sato file below. It has to fit on
    // the label and still scan.
    const QString longest = "ABCDEFGHIJ-123456789";
    given({{goods.goodno, longest}, {goods.goodname, "不鏽鋼六角承窩螺絲附華司"}});
    const PrinterTray pictures(bench(), "lplabelg2");
    bench().printers->printToFile(site.path("labels.pdf"));
    menu("貨品條碼資料列印");
    screenshot("plabelg2");
    click("prtbtn");
    // Code 39 has capitals, digits and a few signs, so a Chinese code is refused before anything
    // is printed.
    fillCell(1, "貨品代號", "齒輪");
    click("確定");
    answer("\"齒輪\" 無法印成 Code 39 條碼");
    fillCell(1, "貨品代號", longest);
    fillCell(1, "列印數量", "2");
    screenshot("plabbrog2");
    click("確定");
    click("print");
    press(Qt::Key_Return);

    // Makes one picture of each page, at a resolution fine enough to tell the narrow bars apart.
    // The scan then proves the printed result and not just the text sent to it.
    outputOf("pdftoppm", {"-r", "300", "-png", site.path("labels.pdf"), site.path("label")});
    QStringList scanned;
    for (const QFileInfo& page : QDir(site.folder()).entryInfoList({"label-*.png"}))
        scanned << outputOf("zbarimg", {"-q", page.filePath()}).trimmed();
    // One copy of the first row and two of the second give three pages. QDir lists by name, which
    // is page order while the numbers have one digit.
    EXPECT_THAT(scanned, ElementsAre("CODE-39:GEAR-01", "CODE-39:" + longest, "CODE-39:" + longest));
}

TEST_F(Barcodes, TheFontLayoutSeesEachRowsCopies) {
    site.write("rpt/lplabelg2.lbx", R"({"paper": [101, 38], "margins": [0, 0, 0, 0], "detail": {"height": 38,
        "items": [{"label": "{goodno} 張數 {nw}", "at": [5, 2, 91, 7]}]}})");
    given({{goods.goodno, "G1"}, {goods.goodname, "軸承"}});
    PrinterTray tray(bench(), "nw");
    menu("貨品條碼資料列印");
    click("prtbtn");
    // A row with 0 copies prints nothing. The row with 2 prints two labels, and both show the
    // row's count of 2 in {nw}.
    fillCell(0, "列印數量", "0");
    fillCell(1, "列印數量", "2");
    click("確定");
    click("print");
    press(Qt::Key_Return);
    EXPECT_THAT(tray.take().details, ElementsAre("G1 張數 2", "G1 張數 2"));
}

TEST_F(Barcodes, AReceiptWinsOverTheRangeAndWhatDoesNotFitIsRefused) {
    use(Csv);
    // With 1 in this position the barcode is the goods' own, 4710001, and not the goods code
    // GEAR-01.
    setmark(1, "1", '5');
    setmark(54, "0 045 ", '5'); // the usual barcode, two Chinese characters, 99.99
    // The lines are stored in the order 3, 1, 2, and the grid must show them by line number.
    // Quantities become whole labels, 2.5 giving 3 and 0.4 giving 0. LOST has no goods record, so
    // its name and barcode stay empty and its price is 0.
    given({{outinp.inpno, "R1"}});
    for (const auto& [line, code, quantity] :
         {std::tuple(3, "GEAR-01", 12345_d), {1, "GEAR-01", 2.5_d}, {2, "LOST", 0.4_d}})
        given({{outinpp.inpno, "R1"},
               {outinpp.line_no, line},
               {outinpp.goodno, code},
               {outinpp.inpqty, quantity}});

    perform([&] { bench().open("outinp"); });
    click("印條碼");
    click("prtbtn");
    EXPECT_THAT(rows(), ElementsAre("3.00|GEAR-01|傳動|4710001|12.50", "0.00|LOST|||0.00",
                                    "12345.00|GEAR-01|傳動|4710001|12.50"));
    // The count has four digits in the file, so 12345 from the receipt's third line has to be
    // lowered before the run can go on.
    for (const char* copies : {"12345", "-1"}) {
        fillCell(2, "列印數量", copies);
        click("確定");
        answer("GEAR-01 列印數量須在 0 至 9999 之間");
    }
    fillCell(2, "列印數量", "9999");
    // 100.00 takes six characters where the settings allow five; 99.99 just fits.
    fillCell(2, "標準售價", "100");
    click("確定");
    answer("GEAR-01 標準售價超過參數設定的長度 5");
    fillCell(2, "標準售價", "99.99");
    fillCell(2, "貨品名稱", "2\",");
    click("確定");
    answer("轉檔完成,檔名:" + site.path("tmp/barcode.CSV"));
    // Quotes inside a text are doubled, so the name 2", is written as "2"",". The row with 0
    // copies is kept, with 0000 as its count.
    EXPECT_EQ(fromBig5(site.read("tmp/barcode.CSV")), "gbarcode,goodname,listprice,pnw\r\n"
                                                      "\"4710001\",\"傳動\",12.50,\"0003\"\r\n"
                                                      "\"\",\"\",0.00,\"0000\"\r\n"
                                                      "\"4710001\",\"2\"\",\",99.99,\"9999\"\r\n");
}

// A kind without goods still opens the grid, with no codes in it. An empty upper end of the goods
// range finds nothing at all, and a message takes the grid's place.
TEST_F(Barcodes, AnotherKindGivesAnEmptyGridAndNoGoodsAMessage) {
    given({{kind.kindno, "原料"}});
    menu("貨品條碼資料列印");
    select("kindno", "原料");
    click("prtbtn");
    EXPECT_THAT(rows({"貨品代號"}), testing::Each(""));
    click("取消");
    fill("egoodno", "");
    click("prtbtn");
    answer("無此資料");
}

TEST_F(Barcodes, SatoGetsFixedColumnsAndFailuresAreTold) {
    use(Sato);
    const Record gear = *store().find(goods.goodno, "GEAR-01");
    // The simplified characters have no place in Big5 and come out as one question mark each. The
    // line break in the other field becomes a blank, so that the record stays on one line.
    store().update(gear, Record(gear).set(goods.goodname, "齿轮").set(goods.udcname1, "A\nB"));
    print();
    EXPECT_EQ(site.read("tmp/barcode.txt"),
              QByteArray("GEAR-01").leftJustified(20) + QByteArray("??").leftJustified(20) +
                  "     12.500007" + QByteArray("GEAR-01").leftJustified(20) +
                  QByteArray("S1").leftJustified(40) + QByteArray("A B").leftJustified(70) + "\r\n");
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].program, "HTCLE");
    EXPECT_THAT(desktop.started[0].arguments, ElementsAre("GLABEL.INI", site.path("tmp/barcode.txt")));

    // From here no program can be started. Each service below meets a failure of its own: a
    // program, a folder where the file should go, an automation object and a library that is not
    // installed.
    desktop.works = false;
    print();
    dismiss("無法啟動條碼服務程式");
    use(Csv);
    QDir().mkpath(site.path("tmp/barcode.CSV"));
    print();
    dismiss("無法寫入");
    use(LabelView);
    print();
    dismiss("無法啟動 Lblvw.Document");
    use(Argox);
    // The missing library is reported at this button, before there is a grid to confirm.
    click("prtbtn");
    dismiss("無法載入程式庫 WINPPLA.Dll");
}

TEST_F(Barcodes, EachLibraryGetsItsCalls) {
    for (const char* library : {"WINPPLA.Dll", "ezweb.Dll", "tsclib.Dll"})
        install(library);
    setmark(1, "1", '5');
    use(Argox);
    print("0");
    EXPECT_THAT(calls(),
                ElementsAre("A_CreatePrn 1 [bacode.prn]", "A_Set_Darkness 10",
                            "A_Prn_Text_TrueType_W 60 62 25 11 [Arial] 1 10 0 0 0 [AB1] [售價12.50] 1",
                            "A_Prn_Text_TrueType 8 9 25 [Arial] 1 10 0 0 0 [AB2] [GEAR-01] 1",
                            "A_Prn_Text_TrueType 8 1 20 [Arial] 1 10 0 0 0 [AB3] [傳動齒輪] 1",
                            "A_Prn_Barcode 10 22 1 65 2 6 30 78 0 [4710001]", "A_Print_Out 1 1 0 1",
                            "A_ClosePrn"));
    use(Godex);
    print();
    // The calls are joined into one line to keep the long command sequence readable; ^P7 carries
    // the seven copies.
    EXPECT_EQ(
        calls().join(' ').remove("sendcommand "),
        "openport [標籤機 1] beginjob 30 5 2 0 3 0 [^Q30,3] [^W50] [^H10] [^S4] [^AT] [^C1] [^R0] [~Q+0] [^O0] "
        "[^D0] [^E12] [~R200] [^L] [^P7] [BA,24,126,2,4,58,0,1,4710001] ecTextOut 26 94 28 [細明體] [傳動齒輪] "
        "ecTextOut 24 60 28 [細明體] [GEAR-01] ecTextOut 218 26 28 [細明體] [售價12.50] [E] endjob closeport");
    use(Tsc);
    print();
    EXPECT_THAT(calls(), ElementsAre("openport [標籤機 1]", "setup [50] [30] [2] [10] [0] [2] [0]",
                                     "clearbuffer", "barcode [26] [45] [39] [80] [1] [0] [2] [4] [4710001]",
                                     "windowsfont 26 150 35 0 0 0 [細明體] [傳動齒輪]",
                                     "windowsfont 24 10 35 0 0 0 [Arial] [GEAR-01]",
                                     "windowsfont 180 4 40 0 0 0 [Arial] [售價12.50]", "printlabel [1] [7]",
                                     "closeport"));

    // In the printer's command text a quote would end the barcode early, and a line break would
    // begin a new command. Both are refused.
    for (const char* barcode : {"1\",\"2", "1\r\nCLS"}) {
        // Read again on each pass, because the update of the pass before has changed the stored
        // record.
        const Record gear = *store().find(goods.goodno, "GEAR-01");
        store().update(gear, Record(gear).set(goods.gbarcode, barcode));
        print();
        answer("GEAR-01 條碼含有條碼機無法列印的字元");
        click("取消");
    }
    // Service 6 with a printer name of fifty zeros, which counts as no name.
    setmark(1, "06" + QString(50, u'0'), '5');
    print();
    answer("參數設定之條碼機名稱位設定!");
    // Reading the Tsc calls removed the file, so its absence shows that none of the three refused
    // runs reached the library.
    EXPECT_FALSE(QFile::exists(site.path("calls.txt")));
}

// Stands in for the label program and logs each call and each property set as a line of text.
// Objects reached through it write to the same log, which must outlive them, and carry the path
// that led to them.
class RecordedObject : public AutomationObject {
public:
    RecordedObject(QStringList& log, QString path) : log_(log), path_(std::move(path)) {}

    void call(const QString& method, const std::vector<Value>& arguments) override {
        log_ << pathTo(method, arguments);
    }
    std::unique_ptr<AutomationObject> object(const QString& member,
                                             const std::vector<Value>& arguments) override {
        return std::make_unique<RecordedObject>(log_, pathTo(member, arguments) + '.');
    }
    void set(const QString& property, const Value& value) override {
        log_ << path_ + property + '=' + value.toString();
    }

private:
    // The member follows the path, then each argument after a blank: Item with gbarcode, reached
    // from LabelFields, gives "LabelFields.Item gbarcode", to which a property is added after a
    // dot.
    QString pathTo(const QString& member, const std::vector<Value>& arguments) const {
        QString path = path_ + member;
        for (const Value& argument : arguments)
            path += ' ' + argument.toString();
        return path;
    }

    QStringList& log_;
    QString path_;
};

TEST_F(Barcodes, LabelViewGetsTheFieldsOfItsFormat) {
    // Prints GEAR-01 three times into a fresh log, reading the settings anew on each call. The
    // parts that are the same in each line, and the site folder, are cut out of the result.
    const auto sent = [&] {
        const BarcodeSettings how(session().settings());
        const RowSet rows =
            finishedBarcodes(*goodsToBarcode(store(), how, {.goods = {"A", "Z"}, .copies = 3}), how);
        QStringList log;
        RecordedObject document(log, {});
        printWithLabelView(document, session().paths(), rows, how);
        return log.replaceInStrings("LabelFields.Item ", "").replaceInStrings(site.folder(), "");
    };
    // Without the label file the run ends in an Error; the two files written next need no content,
    // as the recorded object never opens them.
    EXPECT_THROW(sent(), Error);
    site.write("rpt/glabel.lbl", "");
    site.write("rpt/glabel2.lbl", "");
    EXPECT_THAT(sent(), ElementsAre("Open /rpt/glabel.lbl T", "gbarcode.Value=GEAR-01",
                                    "goodname.Value=傳動齒輪", "listprice.Value=12.50", "PrintLabel 3"));
    // The 1 selects the second label file with its longer list of fields, and the 5 cuts the codes
    // to five characters, GEAR-01 becoming GEAR-.
    setmark(53, "15 ", '5');
    EXPECT_THAT(sent(),
                ElementsAre("Open /rpt/glabel2.lbl T", "goodno.Value=GEAR-", "gbarcode.Value=GEAR-",
                            "listprice.Value=12.50", "spec.Value=M2×40T", "size1.Value=　", "PrintLabel 3"));
}

TEST_F(Barcodes, TheSitesProgramTakesThePlaceOfTheRun) {
    install("tsclib.Dll");
    use(Tsc);
    menu("貨品條碼資料列印");
    click("程式調整");
    answer("檔案不存在,執行預設程式!");
    click("報表格式");
    answer("服務程式採條碼字型者,才能使用!,請調整參數!");

    site.write("prg/plabelset.prg", docExample("prg/plabelset.prg"));
    fill("copies", "4");
    // With a program in place this button alone makes the run: no grid is shown and nothing is
    // confirmed. The copies reach the program, as the 4 in printlabel shows.
    click("prtbtn");
    EXPECT_THAT(calls(), ElementsAre("openport [標籤機 1]", "clearbuffer",
                                     "barcode [20] [20] [128] [80] [1] [0] [2] [2] [GEAR-01]",
                                     "printlabel [1] [4]", "closeport"));
    for (const auto& [program, words] :
         {std::pair("formfeed()", "沒有函數 formfeed"), {"openport()", "須有 1 個參數"}}) {
        // The dialog stays open while the file changes, so the program is read anew at each press.
        site.write("prg/plabelset.prg", program);
        click("prtbtn");
        dismiss(words);
    }
}

TEST_F(Barcodes, SettingsAreChangedOnlyWithTheAdjustRight) {
    // The seventh of the ten rights is off, which hides the three buttons that change settings,
    // layout or program.
    perform([&] { bench().open("plabelg2", Rights("1111110111")); });
    EXPECT_FALSE(isShown("參數調整") || isShown("報表格式") || isShown("程式調整"));
    click("結束離開");

    // Positions 64 to 500, which the dialog must hand back unchanged.
    const QString rest = session().settings().getnmark('5', 64, 437);
    menu("貨品條碼資料列印");
    click("報表格式");
    dismiss("採條碼字型者");
    EXPECT_THAT(title().toStdString(), HasSubstr("lplabelg2.lbx"));
    perform([&] { front().close(); });
    click("參數調整");
    click("TSC(TTP-245)");
    // The leading blank is dropped when the name is stored.
    fill("mark5_3", " TSC 245");
    click("格式二[60mm*30mm,間格2mm]");
    fill("mark5_58", "8");
    screenshot("barcodeset");
    click("Command1");
    answer("系統參數更新完成,請關閉本系統,重新進入");
    // Positions 1 and 2 hold 06, the name fills 3 to 52, and the eleven characters after it reach
    // position 63; the sixth of them is the 8 typed for position 58.
    EXPECT_EQ(session().settings().getnmark('5', 1, 500),
              "06" + padToWidth(u"TSC 245", 50) + "125308 2010" + rest);
}

} // namespace
} // namespace pdvex::test
