/*
 * Drives a sample record screen as a clerk would, by button captions, field names and keys, and
 * checks both what it shows and what is then stored. A start program has to be written with
 * site.write() before open(), which runs it; rows stored or removed after open() stand for another
 * workstation's work. Each expected message is closed with answer() before the test goes on. The
 * last two tests call msgbox() directly and open no screen.
 */
#include "framework/messages.h"
#include "sample_screen.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace pdvex::test {
namespace {

using namespace db;

using RecordBar = SampleStory;

TEST_F(RecordBar, HasNothingToEditOrDeleteInAnEmptyTable) {
    open();
    click("修改");
    answer("無資料可修改，請點選新增功能");
    click("刪除");
    click("首筆");
    answer("檔內無任何資料");
    click("計算");
    EXPECT_EQ(desktop.calculators, 1);
    click("日曆");
    EXPECT_EQ(title(), "萬年曆");
}

TEST_F(RecordBar, RefusesABlankOrUsedKeyAndKeepsTheEntry) {
    // This line has no document number, like a new record before its number is typed. The new
    // document must not take it in, so at the end its number is still blank.
    given({{manucmdi.goodno, "stray"}});
    open();
    click("新增");
    fill("checkman", "王");
    click("存檔");
    answer("編號不可空白");

    fill("tradeno", "S1\n");
    // S1 is stored only after the number was typed and left, so the save itself has to look the
    // number up.
    given({{manucmd.tradeno, "S1"}});
    click("存檔");
    answer("此編號已存在檔內");

    fill("tradeno", "S2");
    click("存檔");
    answer("存檔完畢!是否繼續", "Yes");
    EXPECT_EQ(focus(), "tradeno");
    EXPECT_THAT(stored({manucmd.tradeno, manucmd.checkman}), ElementsAre("S1|", "S2|王"));
    EXPECT_THAT(stored({manucmdi.tradeno}), ElementsAre(""));
}

TEST_F(RecordBar, AFailedSaveStoresNothingAndSaysWhichWriteFailed) {
    given({{manucmd.tradeno, "S1"}});
    given({{manucmd.tradeno, "S2"}});
    // Only S1 has a line, so the edit of row 0 below updates a stored line, which is the write
    // that the trigger refuses.
    given({{manucmdi.tradeno, "S1"}, {manucmdi.goodno, "M"}});
    open();
    click("修改");
    fill("checkman", "王");
    click("明細");
    fillCell(0, "材料", "N");
    // The table of lines takes no change any more, as when its file is damaged.
    site.runTool(
        "pd", engine == Engine::Sqlite
                  ? "CREATE TRIGGER refused BEFORE UPDATE ON manucmdi BEGIN SELECT RAISE(ABORT, 'no'); END;"
                  : "CREATE FUNCTION refused() RETURNS trigger AS $$BEGIN RAISE EXCEPTION 'no'; END$$ "
                    "LANGUAGE plpgsql; CREATE TRIGGER refused BEFORE UPDATE ON manucmdi FOR EACH ROW "
                    "EXECUTE FUNCTION refused();");
    click("存檔");
    // The zero in the second place marks the write of the lines. The header's write, in the first
    // place, had passed and is taken back, so both reviewers are still blank.
    answer("存檔不成功!請檢查及重新輸入!(10111111111)");
    EXPECT_THAT(stored({manucmd.checkman}), ElementsAre("", ""));
    EXPECT_EQ(text("tradeno"), "S2");
}

TEST_F(RecordBar, ALineChangedHereAndDeletedElsewhereIsAConflictThatKeepsTheTyping) {
    given({{manucmd.tradeno, "S1"}});
    given({{manucmdi.tradeno, "S1"}, {manucmdi.goodno, "M"}});
    open();
    click("修改");
    fill("checkman", "王");
    click("明細");
    fillCell(0, "材料", "N");
    workstation(2).store().removeAll(manucmdi);
    click("存檔");
    EXPECT_EQ(box(), "存檔不成功!請檢查及重新輸入!(01111111111)\n這張單據已被其他使用者修改或刪除");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    EXPECT_EQ(text("checkman"), "王");
    EXPECT_THAT(rows({"材料"}), ElementsAre("N"));
    EXPECT_THAT(stored({manucmdi.goodno}), IsEmpty());

    click("存檔"); // a second save decides
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmd.checkman}), ElementsAre("王"));
    // The line was gone from the table, so the second save has to insert it anew.
    EXPECT_THAT(stored({manucmdi.goodno}), ElementsAre("N"));
}

TEST_F(RecordBar, StepsThroughTwinsAndPastADeletedRecord) {
    // By number the records run A (2), B (1), B (3), C (4), and the marks tell the twins apart.
    // The screen starts at A, and the first 下筆 reaches B (1).
    for (const auto& [number, mark] : {std::pair("B", "1"), {"A", "2"}, {"B", "3"}, {"C", "4"}})
        given({{manucmd.tradeno, number}, {manucmd.checkman, mark}});
    open();
    click("下筆");
    // The record on the screen is now gone. The next step has to go on from its place to B (3),
    // neither back to A nor past the twin to C.
    store().removeAll(manucmd, manucmd.checkman == "1");
    press(Qt::ALT | Qt::Key_K);
    EXPECT_EQ(text("checkman"), "3");
    click("下筆");
    click("下筆");
    answer("已最後一筆");
    EXPECT_FALSE(isEnabled("尾筆"));

    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_EQ(text("checkman"), "3");
}

TEST_F(RecordBar, ADeniedCommandCannotBeReachedByAnyRoute) {
    // The start program switches the edit button on, yet the rights given to open() have to
    // prevail. Had any attempt below begun an entry, 存檔 would be enabled.
    site.write("prg/Scr_sample.prg", "ooKey.editbtn.Visible = true; ooKey.editbtn.Enabled = true;");
    given({{manucmd.tradeno, "S1"}});
    open(Rights("1010111111"));
    EXPECT_FALSE(isShown("新增"));
    press(Qt::ALT | Qt::Key_A);
    press(Qt::ALT | Qt::Key_E);
    click("修改");
    EXPECT_FALSE(isEnabled("存檔"));
}

TEST_F(RecordBar, SpeaksEnglish) {
    setmark(97, "!", '0');
    open();
    click("Top");
    EXPECT_EQ(title(), "Message window");
    answer("File without any data");
}

TEST_F(RecordBar, AFailingStartProgramKeepsItsChangesAndTheScreenWorks) {
    // The case of file and object names must not matter. The first three lines take effect; the
    // fourth names an object that does not exist, and the message gives its line number.
    site.write("prg/SCR_Sample.prg", "OOKEY.fgetkey1.Label1.Caption = '工單';\n"
                                     "ooKey.xbrowse1.Grid1.Column2.Header1.Caption = '零件';\n"
                                     "ooKey.datadate.Visible = false;\n"
                                     "ooKey.nothing.Caption = '';");
    open();
    EXPECT_TRUE(box().contains("第 4 行"));
    answer("調整程式prg\\Scr_sample.prg有誤,請修正");
    EXPECT_TRUE(isShown("工單"));
    click("新增");
    // Enter in the number field skips the hidden date and goes to the first field of the page
    // below.
    type("S1\n");
    EXPECT_EQ(focus(), "line_no");
    click("明細");
    EXPECT_EQ(rows({"零件"}).size(), 1);
}

TEST_F(RecordBar, AStartProgramSwitchesOnWhatADoubleClickOffers) {
    site.write("list.xlsx", "");
    // Both conditions are worked out as the screen opens, before 新增. Saving is off then, and a.b.c
    // names nothing, which counts as not enabled and raises no error, so the calendar is allowed.
    site.write(
        "prg/Scr_sample.prg",
        "ooKey.datadate.penablecalendar = !isSenabled('cmdmenu1.savebtn.Enabled') && !isSenabled('a.b.c');\n"
        "ooKey.checkman.penableexcel = isSenabled('cmdmenu1.newbtn.Enabled');");
    open();
    click("新增");
    doubleClick("datadate");
    press(Qt::Key_Right);
    type("\n");
    EXPECT_EQ(text("datadate"), "113.01.06");
    fill("checkman", "list.xlsx");
    doubleClick("checkman");
    EXPECT_THAT(desktop.opened, ElementsAre(site.path("list.xlsx")));
}

TEST_F(RecordBar, AStartProgramTurnsThePhoneticInputOnInAField) {
    desktop.hasInputMethods = true;
    setmark(129, "!", '0');
    // The keyboards are loaded at program start, so the setting needs a restart. The list is
    // cleared afterwards to leave just the switches made by moving between fields.
    restart();
    EXPECT_THAT(desktop.keyboards, ElementsAre(Keyboard::English, Keyboard::Phonetic)) << "loaded at start";
    desktop.keyboards.clear();
    site.write("prg/Scr_sample.prg", "ooKey.checkman.pimemode7 = true;");
    open();
    click("新增");
    type("S1\n");
    click("checkman");
    EXPECT_THAT(desktop.keyboards, ElementsAre(Keyboard::Phonetic));
    click("pshipqty");
    EXPECT_THAT(desktop.keyboards, ElementsAre(Keyboard::Phonetic, Keyboard::English));
}

TEST_F(RecordBar, AStartProgramAddsRightClickEntriesUpToTheFirstBlankOne) {
    // The text before the @ is the prompt, the text after it the program, both without outer
    // blanks. Entry 3 is never set, which ends the list before entry 4.
    site.write("prg/Scr_sample.prg", "ooKey.pshortcut1 = ' mark ';\n"
                                     "ooKey.pshortcut2 = '標記@ mark2 ';\n"
                                     "ooKey.pshortcut4 = '不列@mark';");
    site.write("prg/mark.prg", "ooKey.checkman.Value = ooKey.checkman.Value + '1';");
    site.write("prg/mark2.prg", "ooKey.checkman.Value = ooKey.checkman.Value + '2';");
    open();
    click("新增");
    const auto entries = [this] {
        QStringList prompts;
        for (const QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            prompts << (action->isSeparator() ? "-" : action->text());
        return prompts;
    };
    const auto choose = [this](int entry) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        perform([=] {
            menu->setActiveAction(menu->actions().at(entry));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    };
    rightClick("單號");
    // Without an "@" the whole text is the program, under an empty prompt.
    EXPECT_THAT(entries(), ElementsAre("剪  下", "複  製", "貼 上", "全 選", "-", "", "標記"));
    // Positions count from 0 and include the separator at 4, so 5 is the blank prompt and 6 is 標記.
    // Each program adds its digit: 12 proves that both ran, in this order.
    choose(5);
    rightClick("單號");
    choose(6);
    EXPECT_EQ(text("checkman"), "12");
}

TEST_F(RecordBar, MessagesAnswerByTheirLetter) {
    Answer answered = Answer::None;
    // The leading letter picks the kind of message and is not shown. The rest appears trimmed,
    // with its tags as plain text.
    perform([&] { answered = msgbox("x  <b>日期</b> "); });
    EXPECT_EQ(title(), "警示視窗");
    answer("<b>日期</b>", "Cancel");
    EXPECT_EQ(answered, Answer::Cancel);

    const QString longest =
        "匯出格式檔未製作,檔名:ex_pworkline.prg  !以原始資料匯出EXCEL,轉檔完成,共轉    3張,主檔名為:"
        "output1.JPG....";
    perform([&] { msgbox("S" + longest); });
    const auto& label = *front().findChild<QLabel*>("qt_msgbox_label");
    EXPECT_GE(label.width(), label.minimumSizeHint().width()) << "the whole text is shown";
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
    }
    answer(longest);

    perform([&] { answered = msgbox("D請按任一鍵"); });
    // The variable still holds Cancel from the first message, so msgbox() has not returned yet;
    // the key below ends it with None.
    EXPECT_EQ(answered, Answer::Cancel) << "it still waits";
    type(" ");
    EXPECT_EQ(answered, Answer::None);
}

TEST_F(RecordBar, AMessageKeepsAPathWholeOnALineThatHoldsItAndBreaksALongerOneAfterASlash) {
    const QString shorter = "/home/office/pdvex/site/bak/joined-20240105-093000";
    const QString longer =
        "/home/office/pdvex-factory/site-second/bak/joined-20240105-093000/rpt/rpmanucmd-our-own-layout.frx";
    for (const QString& path : {shorter, longer}) {
        // Wherever the line that it begins on ends.
        for (int lead = 1; lead < 40; lead += 3) {
            const QString message = QString("本").repeated(lead) + ' ' + path + " 不存在";
            perform([&] { msgbox("S" + message); });
            SCOPED_TRACE(message.toStdString());
            EXPECT_EQ(box(), message);
            // The path's characters, each at its place among the lines.
            const QString shown = boxLines().join('\n');
            // Maps each character of the message to its index in the shown text, which differs
            // only by line breaks. With lead 1 the path is at 2 in the message; after a break
            // before it, places[2] is 3.
            QList<qsizetype> places;
            for (qsizetype i = 0; i < shown.size(); ++i)
                if (shown[i] != '\n')
                    places << i;
            const qsizetype first = places.at(message.indexOf(path));
            const qsizetype end = places.at(message.indexOf(path) + path.size() - 1);
            const QString broken = shown.mid(first, end - first + 1);
            if (path == shorter) {
                EXPECT_FALSE(broken.contains('\n')) << shown.toStdString();
            } else {
                EXPECT_EQ(shown[first - 1], '\n') << "it starts a line\n" << shown.toStdString();
                for (qsizetype i = broken.indexOf('\n'); i > 0; i = broken.indexOf('\n', i + 1))
                    EXPECT_EQ(broken[i - 1], '/') << shown.toStdString();
            }
            const auto& label = *front().findChild<QLabel*>("qt_msgbox_label");
            EXPECT_GE(label.height(), label.heightForWidth(label.width())) << "every line is shown";
            answer(message);
        }
    }
}

} // namespace
} // namespace pdvex::test
