/*
 * Plays a user on one document screen and checks how its fields and its grid of lines take entry.
 * A test stores the rows it needs, opens the screen and presses 新增 or 修改 before it types, since
 * nothing takes entry while browsing. Results are read from the boxes or, after a save, from the
 * stored tables.
 */
#include "framework/line_editor.h"
#include "sample_screen.h"
#include "schema/phrases.h"

#include <QApplication>

namespace pdvex::test {
namespace {

using namespace db;

using Entering = SampleStory;

TEST_F(Entering, NothingTakesEntryWhileBrowsing) {
    given({{manucmd.tradeno, "S1"}, {manucmd.datatype, 1}});
    open();
    for (const char* control : {"checkman", "line_no", "badmark", "重工"}) {
        doubleClick(control);
        type("x ");
    }
    EXPECT_EQ(title(), "範例");
    EXPECT_EQ(text("checkman") + text("line_no") + text("badmark") + text("datatype"), "F一般");

    click("修改");
    EXPECT_EQ(focus(), "datadate") << "the key is typed only while adding";
}

TEST_F(Entering, ARefusedCodeNeverLeavesItsField) {
    open();
    click("新增");
    type("S1");
    fill("line_no", "B");
    // Each way out must end in the same message with the focus back in line_no, so the next one
    // starts from the same refused B. The last shows that cancelling the picker does not accept
    // the code.
    const std::function<void()> waysOut[] = {
        [&] { type("\t"); },
        [&] { click("pshipqty"); },
        [&] { click("明細"); },
        [&] { click("存檔"); },
        [&] { press(Qt::Key_F6); },
        [&] {
            press(Qt::Key_F2);
            click("取消");
            type("\n");
        },
    };
    for (const auto& wayOut : waysOut) {
        wayOut();
        answer("此資料不在檔內");
        EXPECT_EQ(focus(), "line_no");
    }

    // The picker opens with the refused B still in the field and lists B1 first, so Enter takes B1
    // and fills in its name.
    doubleClick("line_no");
    EXPECT_THAT(rows(), ElementsAre("B1|研磨", "C|包裝"));
    screenshot("picker");
    type("\n");
    EXPECT_EQ(text("line_no") + text("workname"), "B1研磨");

    type("x");
    press(Qt::Key_F4);
    EXPECT_TRUE(isEnabled("新增"));
    EXPECT_THAT(stored({manucmd.tradeno}), IsEmpty());
}

TEST_F(Entering, OnlyWhatFitsCanBeTyped) {
    open();
    click("新增");
    // Five of the seven characters of the number are kept. 1130230 is 30 February of year 113,
    // which is 2024: no such day, while 29 February, filled in next, exists in that leap year and
    // is stored as 113.02.29.
    type("單號太長放不下\n1130230\n");
    answer("日期不正確");
    fill("datadate", "113.2.29");
    // Taken key by key: -12 goes in, x is dropped, 3 goes in, 4 and 5 no longer fit, .67 goes in
    // and 8 does not, which leaves -123.67.
    fill("pshipqty", "-12x345.678");
    fill("checkman", "A一二三四五");
    press(Qt::ALT | Qt::Key_A); // the access key of New, which is off
    press(Qt::ALT | Qt::Key_Q);
    click("重工");
    click("badmark");
    saveAndStop();
    EXPECT_THAT(stored({manucmd.tradeno, manucmd.datadate, manucmd.pshipqty, manucmd.checkman,
                        manucmd.datatype, manucmd.badmark}),
                ElementsAre("單號太長放|113.02.29|-123.67|A一二三四|2|T"));
}

TEST_F(Entering, AKeyThatIsRefusedGivesASignAndIsNotKept) {
    // The mark on the box that has the keyboard; it fades soon after.
    const auto marked = [] {
        const auto* mark = QApplication::focusWidget()->findChild<QWidget*>(TypingBox::kMarkName);
        return mark && mark->isVisible();
    };
    open();
    click("新增");
    type("S1");
    fill("pshipqty", "12.5");
    EXPECT_FALSE(marked());
    fill("pshipqty", "1O0"); // a letter O for a nought
    EXPECT_TRUE(marked());
    screenshot("refused-key");
    EXPECT_EQ(text("pshipqty"), "10");
    fill("checkman", "A一二三");
    EXPECT_FALSE(marked());
    fill("checkman", "A一二三四五"); // from an input method, past the field's width
    EXPECT_TRUE(marked());
    press(Qt::Key_F6);
    type("7");
    EXPECT_FALSE(marked());
    type("x");
    EXPECT_TRUE(marked()) << "in a grid's cell as in a field";
    screenshot("refused-key-cell");
    type("\n螺絲\n");
    saveAndStop();
    EXPECT_THAT(stored({manucmd.pshipqty, manucmd.checkman}), ElementsAre("10|A一二三四"));
    EXPECT_THAT(stored({manucmdi.line_no, manucmdi.goodno}), ElementsAre("7|螺絲"));
}

TEST_F(Entering, PassingThroughANumberKeepsItsHiddenDecimalsAndTypingReplacesIt) {
    given({{manucmd.tradeno, "S1"}, {manucmd.pshipqty, 1.235_d}});
    open();
    click("修改");
    // 修改 puts the focus in datadate, so two Enters reach pshipqty and the third passes through it
    // without typing.
    type("\n\n\n");
    saveAndStop();
    EXPECT_THAT(stored({manucmd.pshipqty}), ElementsAre("1.235"));

    click("修改");
    type("\n\n7");
    saveAndStop();
    EXPECT_THAT(stored({manucmd.pshipqty}), ElementsAre("7"));
}

TEST_F(Entering, APhraseIsAppendedUnlessNoneIsChosen) {
    for (const auto& [group, text] : {std::pair("覆核人員", "丁"), {"共用片語", "乙"}, {"別的", "丙"}})
        given({{phrase.phmstno, group}, {phrase.phrasename, text}});
    open();
    click("新增");
    fill("checkman", "王 ");
    doubleClick("checkman");
    // Phrases of the groups 覆核人員 and 共用片語 are offered, but not 丙, which belongs to 別的.
    EXPECT_THAT(rows({"片語內容"}), ElementsAre("乙", "丁"));
    press(Qt::Key_Escape);
    doubleClick("checkman");
    press(Qt::Key_Down);
    click("確定");
    // The blank typed after 王 is gone once a phrase is appended, and the picker left by Escape
    // added nothing.
    EXPECT_EQ(text("checkman"), "王丁");

    given({{phrase.phmstno, "共用片語"}, {phrase.phrasename, "  甲"}}); // its blanks in front belong to it
    doubleClick("checkman");
    click("確定");
    EXPECT_EQ(text("checkman"), "王丁  甲");
}

TEST_F(Entering, GridCellsAreCheckedAndFilledAsTheyAreEntered) {
    setmark(80, "1");
    open();
    click("新增");
    type("S1");
    press(Qt::Key_F6);
    type("\n螺絲\nb\n");
    answer("此資料不在檔內");
    clickCell(0, "材料");
    answer("此資料不在檔內");
    press(Qt::Key_F2);
    type("\n\n\n墊圈");
    press(Qt::ALT | Qt::Key_Q);
    type("\n");
    screenshot("grid");
    saveAndStop();
    // The second line has its numbers and the code B1 although only 墊圈 was typed for it.
    EXPECT_THAT(rows(), ElementsAre("1.0|螺絲|0|B1|1", "2.0|墊圈|0|B1|2"));
}

TEST_F(Entering, LineButtonsKeepWhatOthersHavePosted) {
    given({{manucmd.tradeno, "S1"}, {manucmd.imaxno, 3}});
    for (int n = 1; n <= 3; ++n) {
        given({{manucmdi.tradeno, "S1"},
               {manucmdi.goodno, QString("M%1").arg(n)},
               {manucmdi.line_no, n},
               {manucmdi.pkno, n},
               {manucmdi.fneedqty, 5}});
    }
    open();
    click("修改");
    click("明細");
    // M3 changes in the store after the screen has read it, so a save that wrote every line back
    // would undo the 9.
    const Record third = *store().find(manucmdi.goodno, "M3");
    store().update(third, Record(third).set(manucmdi.fneedqty, 9));

    click("Scmdbtn1");
    type("\nnew");
    clickCell(2, "材料");
    click("Scmdbtn2");
    // The new line went in below M1, which made M2 row 2; with M2 deleted, the line above it
    // becomes current.
    EXPECT_EQ(currentRow(), 1);
    clickCell(0, "材料");
    click("Scmdbtn3");
    saveAndStop();
    // Lines are renumbered 1 to 4, while pkno goes on from imaxno 3: the new line gets 4 and the
    // copy of M1 gets 5, with a quantity of 0 instead of 5.
    EXPECT_THAT(stored({manucmdi.line_no, manucmdi.goodno, manucmdi.pkno, manucmdi.fneedqty}),
                ElementsAre("1|M1|1|5", "2|new|4|0", "3|M3|3|9", "4|M1|5|0"));
}

} // namespace
} // namespace pdvex::test
