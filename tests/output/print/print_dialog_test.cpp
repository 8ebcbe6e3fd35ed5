/*
 * Opens print dialogs as a user would and checks what comes out: the rows and pages caught from
 * the printer, exported files, boxes, and which buttons show. Ranges take their first values from
 * the stored rows, so tests write the rows before they call open(). Some tests add a dialog of
 * their own with addPrintDialog and restart before opening it. Site programs and layouts are files
 * in the site folder, which tests write, replace or remove to change what a button does.
 */
#include "core/server_mode.h"
#include "core/settings.h"
#include "output/print/print_dialog.h"
#include "platform/desktop/files.h"
#include "schema/picking.h"
#include "schema/resources.h"
#include "support/doc_examples.h"
#include "support/print_story.h"
#include "support/scratch_server.h"

#include <QProcess>

namespace pdvex::test {
namespace {

using db::mop;
using db::workline;
using testing::HasSubstr;

/// The text of a PDF file as a reader shows it, or "refused" when the password does not open it.
QString pdfText(const QString& path, const QString& password = {}) {
    QProcess reader;
    reader.start("pdftotext", (password.isEmpty() ? QStringList() : QStringList{"-upw", password}) +
                                  QStringList{"-raw", path, "-"});
    reader.waitForFinished();
    if (reader.exitCode() != 0)
        return reader.readAllStandardError().contains("Incorrect password") ? "refused" : "unreadable";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

class PrintDialogs : public Story {
protected:
    void givenLines(const QStringList& codes) {
        for (const QString& code : codes)
            given({{workline.line_no, code},
                   {workline.linename, "組立線" + code},
                   {workline.manwork, 1200},
                   {workline.avgmark, 1}});
    }
    void open(const QString& dialog = "pworkline", const Rights& rights = {}) {
        perform([=, this] { bench().open(dialog, rights); });
    }
};

TEST_F(PrintDialogs, PrintsTheLinesOfARangeThatOpensWithEveryCode) {
    givenLines({"B", "C", "A"});
    setmark(250, "1");
    open();
    // The range opens with the lowest and the highest code, A and C, whatever the order in which
    // the rows were stored.
    EXPECT_EQ(text("bline_no") + text("eline_no"), "AC");
    screenshot("pworkline");
    Printout printed = printOut(*this, bench(), "rpworkline");
    EXPECT_THAT(printed.details, ElementsAre(testing::Truly([](const QString& row) {
                                                 return row.startsWith("A|組立線A|1,200.0|");
                                             }),
                                             testing::_, testing::_));
    EXPECT_THAT(printed.text(), HasSubstr("共 3 筆"));

    fill("bline_no", "Z");
    click("prtbtn");
    answer("此資料不在檔內");
    // With B as the start, a right click on the end narrows the range to that one line, hence the
    // single row.
    fill("bline_no", "B");
    rightClick("eline_no");
    EXPECT_EQ(printOut(*this, bench()).details.size(), 1);

    fill("bline_no", "C");
    EXPECT_THAT(printOut(*this, bench()).pages, IsEmpty());
    answer("無此資料");
}

TEST_F(PrintDialogs, RightsAndSettingsHideButtons) {
    const auto hidden = [this](const char* rights) {
        open("pworkline", Rights(rights));
        QStringList names{"prtbtn", "prvbtn", "trsbtn", "prtsetbtn", "exportbtn", "prgsetbtn"};
        names.removeIf([this](const QString& name) { return isShown(name); });
        click("exitbtn");
        return names.join(' ');
    };
    // Counted from one, the third place of the rights rules prvbtn, the fifth prtsetbtn, the sixth
    // exportbtn and the seventh prgsetbtn; the second and fourth together cover prtbtn and trsbtn.
    // Zeros in the last three places hide none of these. So 1010101111, with zeros in places 2, 4
    // and 6, hides prtbtn, trsbtn and exportbtn.
    EXPECT_EQ(hidden("1111111000"), "");
    EXPECT_EQ(hidden("1010101111"), "prtbtn trsbtn exportbtn");
    EXPECT_EQ(hidden("1101100111"), "prvbtn exportbtn prgsetbtn");
    EXPECT_EQ(hidden("1111011111"), "prtsetbtn");

    // A print opened from a screen may do all but adjust, where the screen may not.
    for (const auto& [screen, adjusts] : {std::pair("1111110111", false), {"1000011000", true}}) {
        // Here the rights are those of the screen. In 1000011000 the second place is 0 and prtbtn
        // still shows; the seventh place decides about prgsetbtn as before.
        perform([this, screen] { bench().open("workline", Rights(screen)); });
        click("列印");
        EXPECT_TRUE(isShown("prtbtn") && isShown("exportbtn"));
        EXPECT_EQ(isShown("prgsetbtn"), adjusts) << screen;
        click("exitbtn");
        click("離開");
    }
    // These settings hide the two buttons even from a user with every right.
    setmark(108, "!");
    setmark(111, "1");
    EXPECT_EQ(hidden("1111111111"), "exportbtn prgsetbtn");
}

TEST_F(PrintDialogs, ARightClickPrintsChosenPagesAndClosingTheChooserNone) {
    QStringList codes;
    for (int number = 100; number < 170; ++number)
        codes << QString::number(number);
    givenLines(codes);
    open();
    PrinterTray tray(bench());

    rightClick("prtbtn");
    perform([this] { front().close(); });
    EXPECT_THAT(tray.take().pages, IsEmpty());

    rightClick("prtbtn");
    click("頁數");
    // '2-2' means from page 2 to page 2. The page keeps its number and the total of the whole
    // print, 2 of 3, although it comes out alone.
    fill("Text1", "2-2");
    click("Command1");
    const Printout printed = tray.take();
    EXPECT_EQ(printed.pages.size(), 1);
    EXPECT_THAT(printed.text(), HasSubstr("第 2 頁 / 共 3 頁"));
}

TEST_F(PrintDialogs, PreviewsOpenByTheirKeysAndAMissingLayoutIsNamed) {
    givenLines({"A"});
    open();
    for (const auto& [key, converts] : {std::pair(Qt::Key_V, false), {Qt::Key_T, true}}) {
        press(Qt::ALT | key);
        EXPECT_TRUE(isShown("pages"));
        EXPECT_EQ(front().objectName() == "kvpreview", converts);
        perform([this] { front().close(); });
    }
    // The dialog is already open when the layout goes, so the box shows that the file is looked
    // for at the click.
    QFile::remove(site.path("rpt/rpworkline.frx"));
    click("prvbtn");
    answer("找不到報表檔 rpworkline");

    // A code that is not on file must not hold the user in the dialog when leaving it.
    fill("bline_no", "not a line");
    click("exitbtn");
    EXPECT_EQ(bench().opened("pworkline"), nullptr);
}

TEST_F(PrintDialogs, ExportOffersRawRowsThenMakesAProgramThatRunsFromThenOn) {
    const QString noProgram = "匯出格式檔未製作,檔名:ex_pworkline.prg  !以原始資料匯出EXCEL";
    givenLines({"A", "B"});
    open();
    click("exportbtn");
    answer(noProgram, "Yes");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_THAT(readFile(desktop.opened[0]).toStdString(), HasSubstr("組立線B"));

    // The model is put aside to show what happens without it: the box names the file, and no
    // half-made export program is left behind. It is put back for the next attempt.
    const QByteArray model = site.read("prg/stdrptexport.prg");
    QFile::remove(site.path("prg/stdrptexport.prg"));
    click("exportbtn");
    answer(noProgram, "No");
    answer("自動產生匯出格式檔:ex_pworkline.prg", "Yes");
    EXPECT_THAT(box().toStdString(), HasSubstr("stdrptexport.prg"));
    answer(box());
    EXPECT_THAT(QDir(site.path("prg")).entryList({"ex_pworkline*"}), IsEmpty());

    site.write("prg/stdrptexport.prg", model);
    click("exportbtn");
    answer(noProgram, "No");
    answer("自動產生匯出格式檔:ex_pworkline.prg", "Yes");
    answer("自生匯出格式檔:prg\\ex_pworkline.* 已完成,修改格式請至調整功能修改");
    // Making the program exports nothing yet, so the count of opened files stays at one; the next
    // click runs it without a question.
    EXPECT_EQ(desktop.opened.size(), 1);
    click("exportbtn");
    EXPECT_TRUE(desktop.opened.last().endsWith(".xlsx"));

    // The program sees the ends of the range as variables and the chosen records as rows, so the
    // box reads A-B 2. The leading S is not part of the text shown.
    site.write("prg/ex_pworkline.prg", "msgbox(`S${cBline_no}-${cEline_no} ${rows.count()}`);");
    click("exportbtn");
    answer("A-B 2");

    QFile::remove(site.path("prg/ex_pworkline.prg"));
    desktop.failsLater = true;
    click("exportbtn");
    answer(noProgram, "Yes");
    answer(QString("沒有可開啟 %1 的程式").arg(desktop.opened.last()));
}

TEST_F(PrintDialogs, AnExportProgramCanPrintPagesOrWriteThemAsTextOrPdf) {
    QStringList codes;
    for (int number = 100; number < 170; ++number)
        codes << QString::number(number);
    givenLines(codes);
    setmark(78, "1");
    // The first call prints after asking for pages, the second writes a text file, and the last
    // three are for PDF files. The program stops at each box, so the boxes below are answered in
    // this order.
    site.write("prg/ex_pworkline.prg", R"(
        nTotpage = 3;
        xReport(1, "rpworkline", 0);
        xReport(3, "rpworkline", 0);
        bz_rpt2pdf("", "rpworkline", "lines.pdf");
        bz_rpt2pdf("", "rpworkline", "secret.pdf", "pass", " ");
        bz_rpt2pdf("BZ", "rpworkline", "lines.pdf", "pass", "x".repeat(128));)");
    open();
    PrinterTray tray(bench());
    click("exportbtn");
    EXPECT_TRUE(isShown("總頁數:3"));
    screenshot("getpageno");
    // The pages are given the wrong way round; they are swapped to 2 to 3, so two pages are
    // printed.
    fill("lnbegpageno", "3");
    fill("lnendpageno", "2");
    click("確定");
    answer("頁數起迄輸入錯誤,電腦自動調整為從    2 至     3");
    const Printout printed = tray.take();
    ASSERT_EQ(printed.pages.size(), 2);
    EXPECT_THAT(printed.text(), HasSubstr("第 2 頁 / 共 3 頁"));

    const QStringList texts = QDir(site.path("tmp")).entryList({"*.txt"});
    ASSERT_EQ(texts.size(), 1);
    answer("檔案名稱:" + QDir::toNativeSeparators(site.path("tmp/" + texts[0])) + "  轉檔完成");
    EXPECT_THAT(site.read("tmp/" + texts[0]).toStdString(), HasSubstr("組立線169"));

    // A password of 128 characters is refused, and the lines.pdf of the earlier call, which has
    // none, is still there and opens.
    EXPECT_THAT(box().toStdString(), HasSubstr("PDF 檔的權限密碼太長"));
    answer(box());
    EXPECT_THAT(pdfText(site.path("lines.pdf")).toStdString(), HasSubstr("組立線169"));
    EXPECT_EQ(pdfText(site.path("secret.pdf")), "refused");
    EXPECT_THAT(pdfText(site.path("secret.pdf"), "pass").toStdString(), HasSubstr("組立線169"));
}

TEST_F(PrintDialogs, SeveralRangesNarrowAJobAndReachItsLayout) {
    const DateRange period(mop.datadate, "領料期間 從");
    CodeRange lines(workline.line_no, "生產線別 從", "seekline");
    // Opening with an empty start includes the order without a line, which a start at the first
    // code, A, would leave out.
    lines.first.initially("");
    lines.searchWith("anyline");
    screens.addChooser("anyline", {.ask = [](Workbench&, const QString&) { return "A"; }});
    // Reads the ranges from the form at each print, so a changed range takes effect without
    // reopening the dialog.
    const auto job = [=](Form& form) {
        const Condition wanted = period.in(form).of(mop.datadate) && lines.in(form).of(mop.line_no);
        return PrintJob{.layout = "slips", .feed = {.rows = form.store().select(from(mop).where(wanted))}};
    };
    addPrintDialog(screens, {.name = "pslips",
                             .criteria =
                                 [=](Form&) {
                                     return Column{period, lines};
                                 },
                             .job = job,
                             .kind = PrintDialog::Kind::Labels});
    restart();
    site.write("rpt/slips.lbx",
               R"({"heading": {"criteria": "{dBdatadate}~{dEdatadate}"}, "columns": [["", "mopno", 20]]})");
    givenLines({"A", "B"});
    given({{mop.mopno, "1"}, {mop.datadate, QDate(2024, 1, 3)}, {mop.line_no, "A"}});
    given({{mop.mopno, "2"}, {mop.datadate, QDate(2024, 1, 4)}, {mop.line_no, "B"}});
    given({{mop.mopno, "3"}, {mop.datadate, QDate(2024, 1, 2)}});
    open("pslips");
    screenshot("pslips");
    EXPECT_FALSE(isShown("trsbtn") || isShown("exportbtn"));

    const Printout printed = printOut(*this, bench());
    EXPECT_THAT(printed.text(), HasSubstr("113.01.02~113.01.04"));
    EXPECT_THAT(printed.details, ElementsAre("1", "2", "3"));
    // The chooser added above answers A, so the lines run from empty to A and order 2 of line B
    // drops out. The right click on the end date then narrows the dates to the first, 2 January,
    // and only order 3 is left.
    rightClick("eline_no");
    EXPECT_THAT(printOut(*this, bench()).details, ElementsAre("1", "3"));
    rightClick("edatadate");
    EXPECT_THAT(printOut(*this, bench()).details, ElementsAre("3"));
}

TEST_F(PrintDialogs, ARangeOnTheServerOpensWithItsCodesAndChecksThemThere) {
    ScratchServer server;
    server.run("CREATE TABLE workline (line_no varchar(10))");
    server.run("INSERT INTO workline VALUES ('L2'), ('L9'), ('L5')");
    // The dialog logs to this table on the server; the check below finds one row for entering and
    // one for leaving.
    server.run(
        "CREATE TABLE syskvlog (datadate char(8), sysname char(20), tradeno char(20), starttime char(15), "
        "cmdname char(15), hostid char(20), osuser char(20), dbuser char(20), okmark char(15), rem text, "
        "transnote char(20))");
    CodeRange lines(workline.line_no, "生產線別 從", "seekline");
    lines.onServer("workline");
    addPrintDialog(screens, {.name = "pserverlines",
                             .criteria = [=](Form&) { return Column{lines}; },
                             .job =
                                 [](Form& form) {
                                     return PrintJob{.layout = "lines",
                                                     .feed = {.rows = form.store().select(from(workline))}};
                                 }});
    restart();
    setmark(104, "1");
    perform([&] {
        ServerMode& mode = session().server();
        mode.connectionId = mode.connect(server.login());
        Settings settings = session().settings();
        settings.prgver = "SQL";
        session().changeSettings(settings);
    });
    open("pserverlines");
    EXPECT_EQ(text("bline_no") + "-" + text("eline_no"), "L2-L9");
    // L3 would lie between L2 and L9, but no row has it: a code must exist, not just fit the
    // range. The test stores no lines locally, so both the range and the check rest on the
    // server's table.
    fill("bline_no", "L3");
    press(Qt::Key_Tab);
    answer("此資料不在檔內");
    click("exitbtn");
    EXPECT_THAT(server.run("SELECT trim(tradeno), trim(cmdname) FROM syskvlog"),
                ElementsAre("進入處理|Form1", "離開列印|exitbtn"));

    server.run("DELETE FROM workline");
    open("pserverlines");
    EXPECT_EQ(text("bline_no") + "-" + text("eline_no"), "-");
    click("exitbtn");
    // Without its table the box comes twice, and both must be answered.
    server.run("DROP TABLE workline");
    open("pserverlines");
    answer("通道無法建立,請重新進入");
    answer("通道無法建立,請重新進入");
}

TEST_F(PrintDialogs, TheManualsStartProgramAddsAButtonAndARightClickEntry) {
    for (const char* name : {"prg/scr_pworkline.prg", "prg/assembly_click.prg"})
        site.write(name, docExample(name));
    givenLines({"A1", "A2", "B1"});
    open();
    EXPECT_EQ(title(), "生產線一覽表");
    EXPECT_FALSE(isShown("exportbtn"));
    click("只印組立線");
    EXPECT_EQ(printOut(*this, bench()).details.size(), 2);

    // The button has already moved the end of the range; B1 undoes that, so the A2 found
    // afterwards can come only from the menu entry.
    fill("eline_no", "B1");
    clickAt(front(), {3, 3}, Qt::RightButton);
    choosePopup("只印組立線");
    EXPECT_EQ(text("eline_no"), "A2");

    site.write("prg/assembly_click.prg", "nothing();");
    click("assembly");
    answer("程式檔assembly_click未建立,請先建立!");
}

TEST_F(PrintDialogs, AStartProgramPlacesMailListAndPicture) {
    // The last line adds a second object under a name already taken, which ends the program with a
    // box; the controls placed before it stay and work.
    site.write("prg/scr_pworkline.prg", R"(
        ooKey.AddObject("mail", "msmail");
        ooKey.mail.pmailaddr = " boss@example.com ";
        ooKey.mail.pmaisub = "報表";
        ooKey.AddObject("shifts", "lbox");
        ooKey.shifts.AddItem("早班");
        ooKey.shifts.AddItem("晚班");
        ooKey.AddObject("photo", "getimage");
        ooKey.photo.Getkey1.Value = "line.jpg";
        ooKey.AddObject("tell", "udfbtn");
        ooKey.AddObject("tell", "udfbtn");)");
    site.write("prg/tell_click.prg", "msgbox('S' + ooKey.shifts.Value); getPrn();");
    open();
    answer("調整程式prg\\Scr_pworkline.prg有誤,請修正");
    screenshot("site_controls");
    EXPECT_EQ(text("photo_path"), "line.jpg");

    click("mail");
    answer("傳送完成!");
    EXPECT_THAT(desktop.drafts, ElementsAre(MailDraft{.address = "boss@example.com", .subject = "報表"}));
    desktop.works = false;
    click("mail");
    answer("電子郵件服務程式未安裝完整,請洽硬體資訊人員");
    EXPECT_EQ(box(), "");

    click("shifts");
    press(Qt::Key_End);
    click("tell");
    answer("晚班");
    // getPrn runs after the box is answered and leaves a modal window in front.
    EXPECT_TRUE(front().isModal());
}

} // namespace
} // namespace pdvex::test
