/*
 * Tests the home screen with its flow charts, bulletins, scrolling line and calendar, the buttons
 * that start other programs, the ways out of the program, and the screen where bulletins are
 * edited. Rows, marks and site files are put in place first, followed by a restart where the home
 * screen has to read them. The desktop object stands in for the world outside: tests set its
 * clock, date and success, and read from it what was started or opened.
 */
#include "core/maker.h"
#include "core/operation_log.h"
#include "framework/form.h"
#include "schema/bulletin.h"
#include "shell/home/flow_charts.h"
#include "shell/menu_table.h"
#include "shell/rules/bulletins.h"
#include "support/story.h"

#include <QDir>
#include <QMdiSubWindow>

namespace pdvex::test {
namespace {

using db::cr_pubmsg;

class MenuForm : public Story {
protected:
    void givenScrolling(int order, const QString& text) {
        given({{cr_pubmsg.runmark, 1}, {cr_pubmsg.runorder, order}, {cr_pubmsg.pubrem, text}});
    }
    // Moves the clock in steps of 200 ms, each in a perform of its own, instead of in one jump; 16
    // ticks make 3.2 seconds.
    void passTicks(int count) {
        while (count-- > 0)
            perform([this] { desktop.time = desktop.time.addMSecs(200); });
    }
    QColor inkOf(const QString& label) const { return find(label).palette().color(QPalette::WindowText); }
};

/// The screens of the spots 1, 2, 3...
QString screensOf(FlowChart chart) {
    // The chart is taken by value because its boxes are sorted in place. A box whose place has no
    // bar in the menu still gives a "-", so the position of a word in the result is the number of
    // its spot.
    std::ranges::sort(chart.boxes, {}, &FlowChart::Box::number);
    QStringList screens;
    for (const FlowChart::Box& box : chart.boxes)
        screens << (barAt(box.place) ? barAt(box.place)->screen : "-");
    return screens.join(' ');
}

TEST(FlowCharts, LeadEachSpotToItsScreen) {
    // In the first chart, for example, spot 1 leads nowhere, spot 2 opens ctm and spot 4 opens
    // stock.
    EXPECT_EQ(
        screensOf(basicDataChart()),
        "- ctm - stock goods sup kind sales bom workline workno pgqty ctmkind dept - - - - - - - - - -");
    EXPECT_EQ(screensOf(inPlantChart()),
              "ctm dept dept stock goods sup bom workno manucmd mop finp pmplan plplan "
              "pdsalc ppdgood pgpqty pdlined pduninp pdmanug pdgqty pdinp pdtotinp pdinps - -");
    EXPECT_EQ(screensOf(outsourcingChart()),
              "supprice ctm outwork stock goods sup bom workno outmop outinp posupde "
              "cashout pdomop pdinp pdpinp pgtotinp pdsgio pdayco - - -");
}

TEST_F(MenuForm, StaysBelowTheScreensThatItsSpotsOpen) {
    for (const char* page : {"基本流程", "廠外流程", "廠內流程"}) {
        click(page);
        screenshot(page);
    }
    // The loop ended on 廠內流程, so this label has the colour of the page in view.
    EXPECT_EQ(inkOf("廠內流程"), Qt::yellow);
    EXPECT_EQ(inkOf("首頁"), Qt::black);
    click("成本結算");
    answer("此版本不提供此功能!");

    // The spot is looked up while no other screen is open and is clicked again later through this
    // pointer, when another screen lies in front of the home screen.
    auto* spot = qobject_cast<QAbstractButton*>(&find("製造命令"));
    click("製造命令");
    Form* orders = bench().opened("manucmd");
    menu("生產領料管理系統");
    perform([spot] { spot->click(); });
    // Comparing addresses shows that the second click brought back the form already open and did
    // not make a new one.
    EXPECT_EQ(&front(), orders);

    click("新增");
    const QString field = focus();
    // A click on the bench near its lower left corner must not take the focus out of the record
    // being added.
    clickAt(bench(), {5, bench().height() - 5});
    EXPECT_EQ(focus(), field);
    QWidget* window = orders->parentWidget();
    perform([window] { window->showMinimized(); });
    // The lookup goes by what lies on top at that point, so a home screen covering the minimized
    // window would be found here instead of it.
    EXPECT_EQ(bench().childAt(window->geometry().center()), window);
}

TEST_F(MenuForm, ShowsTheNewestBulletinsAndTheCalendar) {
    // Day 20 is the newest but has pubmark 0, so the list begins with day 19, whose year 2023 is
    // shown as 2023 - 1911 = 112. Fifteen labels are filled: Label15 holds day 19 - 14 = 5, and
    // Label16 stays hidden although older bulletins exist.
    for (int day = 1; day <= 20; ++day)
        given({{cr_pubmsg.pkno, day},
               {cr_pubmsg.pubdate, QDate(2023, 12, day)},
               {cr_pubmsg.pubmark, int(day < 20)},
               {cr_pubmsg.pubrem,
                day % 3 ? "年終盤點期間暫停領料" : "一廠組立線本週六加班請各課主管於週四前回報出勤人數"},
               {cr_pubmsg.pubmemo, day == 19 ? "盤點自 12 月 28 日起" : ""}});
    givenScrolling(1, "本月目標達成率 96%");
    Settings settings = session().settings();
    settings.title = "大同精密 工業股份有限公司";
    session().saveSettings(settings);
    // On the last day of a year, tomorrow changes the month and the year as well: it is
    // 2028/01/01, a Saturday, which is shown in red.
    desktop.date = {2027, 12, 31};
    restart();
    passTicks(16);
    screenshot("home");
    // The line widens its characters: the blank, the digits and the percent sign of the stored
    // text come out in full width.
    EXPECT_EQ(text("scrolling").trimmed(), "本月目標達成率　９６％");
    EXPECT_EQ(text("Label1").trimmed(), "112.12.19 年終盤點期間暫停領料");
    EXPECT_TRUE(text("Label15").startsWith("112.12.05"));
    EXPECT_FALSE(isShown("Label16"));
    click("Label2");
    click("Image1");
    // The details are only shown here, so the typed x must leave the stored memo as it is.
    type("x");
    EXPECT_EQ(focus(), "pubmemo");
    EXPECT_EQ(text("pubmemo"), "盤點自 12 月 28 日起");
    click("離開");

    EXPECT_EQ(text("tomorrow_month") + text("tomorrow_day") + text("tomorrow_week"), "2028 /01 1星 期 六");
    EXPECT_EQ(inkOf("today_day"), Qt::white);
    EXPECT_EQ(inkOf("tomorrow_day"), Qt::red);
}

TEST_F(MenuForm, ScrollsMessagesInTurnUpToTheFirstGap) {
    ScrollingLine line(store());
    // Steps add up over the calls, because the line goes on from where the last call left it.
    const auto after = [&](int steps) {
        while (steps-- > 0)
            line.step();
        return line.text();
    };
    givenScrolling(2, QString(25, u'乙'));
    givenScrolling(4, "丁");
    // Orders 2 and 4 are there but 1 is missing, so the gap comes at the very start and nothing
    // may show.
    EXPECT_EQ(after(3), "");

    // The message has 2 + 47 + 1 = 50 characters. By step 52 the A has left and the line no longer
    // enters; by step 100 just the Z remains.
    givenScrolling(1, "AB" + QString(47, u' ') + "Z");
    EXPECT_EQ(after(1), "Ａ");
    EXPECT_TRUE(after(51).startsWith("Ｂ　"));
    EXPECT_FALSE(line.isEntering());
    EXPECT_EQ(after(48), "Ｚ");
    EXPECT_EQ(after(25), QString(25, u'乙'));
    EXPECT_EQ(after(26), "乙");
    // Order 3 is missing, so 丁 is never reached and the first message follows 乙 again.
    EXPECT_EQ(after(1), "ＡＢ");
}

TEST_F(MenuForm, StartsOtherProgramsOrSaysWhyNot) {
    EXPECT_FALSE(isShown("Scmdbtn1"));
    site.write("ledger/run.exe", "");
    site.write("sysinit.set", "");
    // The raw literal hands both backslashes on to the script, where they stand for one in the
    // quoted path. The button has to end up at ledger/run.exe inside the site.
    site.write("prg/Scr_fmenu.prg", R"(ooKey.psys01exe = 'ledger\\run.exe'; ooKey.psys01path = 'ledger';
                                       ooKey.psys02path = ''; ooKey.designer.caption = 'ACME';)");
    setmark(115, "1"); // the site's pictures, of which it has none
    restart();
    EXPECT_EQ(text("designer_heading"), "公司:");
    EXPECT_TRUE(isShown("Scmdbtn1"));

    click("出口貿易");
    click("會計總帳");
    // Two clicks leave a single start, so 出口貿易 started nothing, and it raised no box that would
    // have stood in the way of the next click.
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].folder, site.path("ledger"));
    click("人事薪資");
    EXPECT_EQ(box().section('\n', 1), QDir::toNativeSeparators("/zeraz/divud/divud.exe"));
    answer("路徑未設定或系統未安裝!");

    desktop.works = false;
    click("會計總帳");
    EXPECT_EQ(box().section('\n', 1), QDir::toNativeSeparators(site.path("ledger/run.exe")));
    answer("無法執行!");
    // In the first round the desktop refuses at once; in the second it accepts and reports the
    // failure afterwards. Both must end in the same messages.
    for (const bool later : {false, true}) { // a desktop that hands the address on may say so only then
        desktop.works = later;
        desktop.failsLater = later;
        click("web");
        answer("網路無法連接或網路未設定完成,請洽硬體管理人員");
        click("mail");
        answer("電子郵件服務程式未安裝完整,請洽硬體資訊人員");
    }
    // Each round notes the web address, even the one refused at once; the clicks on mail add
    // nothing to this list.
    EXPECT_THAT(desktop.opened, ElementsAre(makerWebAddress(), makerWebAddress()));
}

TEST_F(MenuForm, OnlyOneExitIsLogged) {
    setmark(104, "1");
    for (const char* exit : {"結束", "離開系統"}) {
        restart();
        click(exit);
        EXPECT_FALSE(isRunning());
    }
    const RowSet log = session().log().rows();
    // Both buttons ended the program, but 結束 left no row. The size is asserted first because the
    // next lines read row 0.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].at(1).text(), "離開系統");
    EXPECT_EQ(log[0].at(2).text(), session().exitKey());
    EXPECT_EQ(log[0].at(4).text(), "pdvex");

    // Only a log that is switched on gets the row, though the writer itself stops only at '0'.
    setmark(104, " ");
    restart();
    click("離開系統");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(session().log().rows().size(), 1);
}

TEST_F(MenuForm, NoExitThrowsAwayARecordThatIsBeingTyped) {
    setmark(104, "1");
    restart();
    // Looks the button up by its object name below the viewport, since the home screen lies behind
    // the open forms. ASSERT_NE needs a lambda without a result, and returning the void call of
    // menu fits that.
    const auto leaveBy = [this](const QString& exit) {
        if (exit == "結束系統作業")
            return menu(exit);
        auto* button = bench().viewport()->findChild<QAbstractButton*>(exit);
        ASSERT_NE(button, nullptr);
        perform([button] { button->click(); });
    };
    menu("加工工序資料建立");
    click("修改");
    type("AB-1");
    // This second screen covers the one with the typed record, so the refusal has to find workno
    // behind it and bring it to the front.
    menu("產品資料建立系統");
    for (const char* exit : {"exit1", "exit2", "結束系統作業"}) {
        leaveBy(exit);
        ASSERT_TRUE(isRunning()) << exit;
        EXPECT_EQ(&front(), bench().opened("workno")) << exit;
    }
    EXPECT_EQ(text(focus()), "AB-1");
    screenshot("exit-refused");

    const auto bringUp = [this](const char* screen) {
        perform([this, screen] { bench().opened(screen)->activate(); });
    };
    // Now workno has nothing left to lose, but goods gets an unsaved record and is then covered in
    // its turn. The next exit must therefore be refused on behalf of goods, with focus and text
    // kept.
    click("還原");
    bringUp("goods");
    click("新增");
    type("DESK");
    bringUp("workno");
    leaveBy("exit1");
    EXPECT_EQ(&front(), bench().opened("goods"));
    EXPECT_EQ(focus(), "goodno");
    EXPECT_EQ(text("goodno"), "DESK");
    // Refused attempts must not be logged as exits.
    for (const Record& row : session().log().rows())
        EXPECT_NE(row.at(1).text(), "離開系統");

    click("還原");
    leaveBy("exit1");
    EXPECT_FALSE(isRunning());
}

using Bulletins = Story;

TEST_F(Bulletins, EveryMessageGetsANumberOfItsOwn) {
    given({{cr_pubmsg.pkno, 4},
           {cr_pubmsg.pubdate, QDate(2024, 1, 2)},
           {cr_pubmsg.pubrem, "年終盤點"},
           {cr_pubmsg.runmark, 1},
           {cr_pubmsg.runorder, 1}});
    menu("公  佈  欄資料建立");
    clickCell(0, "詳細");
    // Outside an edit the details take no typing.
    type("x");
    EXPECT_EQ(text("pubmemo"), "");
    click("離開");

    click("修改");
    click("Scmdbtn3");
    clickCell(1, "訊息");
    clickCell(1, "發佈");
    clickCell(1, "詳細");
    type("暫停領料");
    screenshot("bulletins");
    click("離開");
    click("Scmdbtn1"); // a line without a date
    // Another station takes number 5 while the edit is open. The copy must therefore get its
    // number on saving, from what is stored by then: 6, not 5.
    given({{cr_pubmsg.pkno, 5}, {cr_pubmsg.pubdate, QDate(2024, 1, 3)}, {cr_pubmsg.pubrem, "別台工作站"}});
    click("存檔");
    answer("存檔完畢!");
    // The undated line is not stored, and the copy ends with runorder 0 where its source has 1.
    EXPECT_THAT(
        stored({cr_pubmsg.pkno, cr_pubmsg.pubrem, cr_pubmsg.pubmemo, cr_pubmsg.pubmark, cr_pubmsg.runorder}),
        testing::UnorderedElementsAre("4|年終盤點||0|1", "5|別台工作站||0|0", "6|年終盤點|暫停領料|1|0"));
}

TEST_F(Bulletins, ARowWithoutADateUsesUpTheNumberOfItsPlace) {
    given({{cr_pubmsg.pkno, 4}, {cr_pubmsg.pubdate, QDate(2024, 1, 2)}, {cr_pubmsg.pubrem, "年終盤點"}});
    menu("公  佈  欄資料建立");
    click("修改");
    click("Scmdbtn1"); // a row without a date, between the stored one and its copy
    clickCell(0, "公佈內容/訊息內容");
    click("Scmdbtn3");
    // New rows show 0 until they are saved. Counting then goes on from 4 by place: the undated row
    // would be 5 and is not stored, so the copy becomes 6 and no row gets 5.
    EXPECT_THAT(rows({"發佈日期", "公佈內容/訊息內容", "序"}),
                ElementsAre("113.01.02|年終盤點|4", "||0", "113.01.02|年終盤點|0"));
    click("存檔");
    screenshot("bulletins-numbered");
    answer("存檔完畢!");
    EXPECT_THAT(stored({cr_pubmsg.pkno, cr_pubmsg.pubrem}), ElementsAre("4|年終盤點", "6|年終盤點"));
}

} // namespace
} // namespace pdvex::test
