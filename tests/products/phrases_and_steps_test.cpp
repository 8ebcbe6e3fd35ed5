/*
 * Tests the phrase screen, where each group has numbered phrases, and the list of process steps,
 * edited as a whole. The phrase tests watch the serials and the border between groups. The step
 * tests save against a second workstation that changes the same table meanwhile, and check both
 * the stored rows and the typing left on screen.
 */
#include "framework/workbench.h"
#include "schema/phrases.h"
#include "schema/resources.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

using PhraseBook = Story;
using ProcessSteps = Story;

TEST_F(PhraseBook, IsKeptWithTheKeyboardAloneAndSurvivesARestart) {
    menu("片語資料建立");
    press(Qt::ALT | Qt::Key_A);
    type("共用片語\n");
    EXPECT_EQ(text("datadate"), "113.01.05");
    type("\n急件\nA\n請小心輕放\n\n已付款\n\n");
    screenshot("phrase");
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");

    restart();
    menu("片語資料建立");
    EXPECT_EQ(text("phmstno"), "共用片語");
    // The serials follow the order of typing, while the rows are shown in another order once read
    // back.
    EXPECT_THAT(rows(), ElementsAre("已付款||3", "急件|A|1", "請小心輕放||2"));
}

TEST_F(PhraseBook, NeverGivesASerialTwiceNorTouchesAnotherGroup) {
    // One group's name begins with the other's, so a comparison by prefix would take the phrases
    // of A10 for those of A1.
    for (const char* group : {"A1", "A10"}) {
        given({{phmst.phmstno, group}, {phmst.imaxno, 2}});
        given({{phrase.phmstno, group}, {phrase.phrasename, "one"}, {phrase.pkno, 1}});
        given({{phrase.phmstno, group}, {phrase.phrasename, "two"}, {phrase.pkno, 2}});
    }
    menu("片語資料建立");
    click("修改");
    clickCell(1, "片語內容");
    click("Scmdbtn2");
    click("Scmdbtn3");
    type("three");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    // Serial 2 was freed by the removed phrase but is not given again; the new one gets 3, the
    // number after imaxno.
    EXPECT_THAT(rows({"片語內容", "序號"}), ElementsAre("one|1", "three|3"));

    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_THAT(stored({phrase.phmstno, phrase.phrasename}), ElementsAre("A10|one", "A10|two"));
    EXPECT_EQ(text("phmstno"), "A10");
}

TEST_F(PhraseBook, ShowsABrowseButtonThatHasNothingToBrowse) {
    for (const char* group : {"A1", "A2"})
        given({{phmst.phmstno, group}});
    menu("片語資料建立");
    click("下筆");
    click("瀏灠");
    EXPECT_EQ(front().objectName(), "phrase");
    EXPECT_EQ(text("phmstno"), "A2");
    screenshot("phrase-browse");
    click("修改");
    EXPECT_FALSE(isEnabled("browbtn"));
}

TEST_F(ProcessSteps, AreTypedInCapitalsAndNeedACodeOfTheirOwn) {
    menu("加工工序資料建立");
    press(Qt::ALT | Qt::Key_E);
    // The second row has a name but no code, so it does not count. The codes ab-1 and Ab-1 both
    // become AB-1 and clash, and then nothing at all is stored.
    type("ab-1\n車削\n\n研磨");
    press(Qt::Key_Down);
    type("Ab-1\n鑽孔");
    screenshot("workno");
    press(Qt::Key_F3);
    answer("工序代號 AB-1 重複");
    EXPECT_THAT(stored({workno.work_no}), IsEmpty());

    fillCell(1, "工序代號", "a0");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(rows(), ElementsAre("A0|鑽孔", "AB-1|車削"));

    click("修改");
    type("x");
    press(Qt::Key_F4);
    // F4 drops the typed x and brings back the stored rows.
    EXPECT_THAT(rows(), ElementsAre("A0|鑽孔", "AB-1|車削"));
}

TEST_F(ProcessSteps, AFailedSaveLeavesTheStoredListWhole) {
    given({{workno.work_no, "A"}, {workno.workname, "車削"}});
    given({{workno.work_no, "B"}, {workno.workname, "研磨"}});
    menu("加工工序資料建立");
    click("修改");
    // Emptying the code asks for row A to be removed. That part could succeed by itself, so A
    // still being stored after the failed save shows that the save is undone as a whole.
    fillCell(0, "工序代號", "");
    fillCell(1, "名稱", "鑽孔");
    // Row B disappears under the edit, so the change of its name has no row left to go to.
    workstation(2).store().removeAll(workno, workno.work_no == "B");
    click("存檔");
    answer("存檔不成功!請重存!");
    EXPECT_THAT(stored({workno.work_no, workno.workname}), ElementsAre("A|車削"));
    EXPECT_THAT(rows(), ElementsAre("B|鑽孔")) << "the typing stays";
    click("還原");
    EXPECT_THAT(rows(), ElementsAre("A|車削"));
    EXPECT_TRUE(isEnabled("修改"));
}

TEST_F(ProcessSteps, TwoWorkstationsEditingTheListKeepBothUnlessTheyMeetOnOneName) {
    given({{workno.work_no, "A"}, {workno.workname, "車削"}});
    given({{workno.work_no, "B"}, {workno.workname, "研磨"}});
    menu("加工工序資料建立");
    click("修改");
    fillCell(0, "名稱", "粗車");
    Store& other = workstation(2).store();
    other.update(*other.find(workno.work_no, "B"),
                 Record(*other.find(workno.work_no, "B")).set(workno.workname, "精磨"));
    // Three changes meet in one save: A here, B and a new C there. As no two touch the same field,
    // all three are kept, and C appears on screen afterwards.
    other.insert(Record(workno).set(workno.work_no, "C").set(workno.workname, "鑽孔"));
    click("存檔");
    answer("存檔完畢!");
    EXPECT_THAT(stored({workno.work_no, workno.workname}), ElementsAre("A|粗車", "B|精磨", "C|鑽孔"));

    click("修改");
    fillCell(1, "名稱", "拋光");
    other.update(*other.find(workno.work_no, "B"),
                 Record(*other.find(workno.work_no, "B")).set(workno.workname, "研磨"));
    click("存檔");
    answer("存檔不成功!請重存!");
    EXPECT_THAT(rows({"名稱"}), ElementsAre("粗車", "拋光", "鑽孔")) << "the typing stays";
    // The refusal has shown the user that B was changed elsewhere. Saving again without a further
    // edit puts 拋光 over the 研磨 of the other workstation.
    click("存檔"); // a second save decides
    answer("存檔完畢!");
    EXPECT_THAT(stored({workno.work_no, workno.workname}), ElementsAre("A|粗車", "B|拋光", "C|鑽孔"));
}

TEST_F(ProcessSteps, StayAsTheyAreWithoutTheRightToEdit) {
    // The site's own script shows and enables the edit button, so only the rights are left to hold
    // back the key, the click and the typing below.
    site.write("prg/Scr_workno.prg", "ooKey.editbtn.Visible = true; ooKey.editbtn.Enabled = true;");
    given({{workno.work_no, "A"}, {workno.workname, "車削"}});
    perform([this] { bench().open("workno", Rights("1110111111")); });
    press(Qt::ALT | Qt::Key_E);
    click("修改");
    clickCell(0, "名稱");
    type("x");
    EXPECT_FALSE(isEnabled("存檔"));
    EXPECT_THAT(rows(), ElementsAre("A|車削"));
}

} // namespace
} // namespace pdvex::test
