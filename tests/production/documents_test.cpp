/*
 * Runs orders, picking slips and receipts through their screens, and through drafts saved
 * directly, to check numbers, serials and posted balances. The usual course is to open a document
 * at the first workstation, let one of the other...() helpers save at workstation 2, then continue
 * on the screen and look at the stored rows. Postings made by a slip or receipt change stock and
 * order lines, so every test ends with a check of the balances.
 */
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "schema/bills.h"
#include "schema/counters.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/stock.h"
#include "support/balances.h"
#include "support/story.h"

#include <QLabel>

namespace pdvex::test {
namespace {

using namespace db;

/// An order O1 for 10 X. X is made of 2 A and 1 M; A of 3 B; B of 5 C.
class Documents : public Story {
protected:
    // Builds the data from the bottom up. The needs of 20 A and 10 M are the bill's ratios times
    // the 10 X ordered, so an explosion by one level reproduces the lines. Down to the last level,
    // one X takes 2 * 3 * 5 = 30 C.
    void SetUp() override {
        Story::SetUp();
        for (const char* code : {"X", "A", "B", "C", "M"})
            given({{goods.goodno, code}});
        for (const auto& [parent, component, ratio] :
             {std::tuple("X", "A", 2), {"X", "M", 1}, {"A", "B", 3}, {"B", "C", 5}})
            given({{bitem.prodno, parent}, {bitem.goodno, component}, {bitem.bomqty, ratio}});
        given({{manucmd.tradeno, "O1"},
               {manucmd.datadate, QDate(2024, 1, 5)},
               {manucmd.goodno, "X"},
               {manucmd.pshipqty, 10},
               {manucmd.bomtype, 1},
               {manucmd.imaxno, 2}});
        for (const auto& [serial, code, need] : {std::tuple(1, "A", 20), {2, "M", 10}}) {
            given({{manucmdi.tradeno, "O1"},
                   {manucmdi.line_no, serial},
                   {manucmdi.pkno, serial},
                   {manucmdi.goodno, code},
                   {manucmdi.needqty, need}});
        }
    }
    // Runs after each test, so a posting that was lost or made twice is noticed even where a test
    // does not look at that balance.
    void TearDown() override { EXPECT_THAT(wrongBalances(store()), IsEmpty()); }

    /// The texts of the labels of the window in front, blanks and all.
    QStringList labels() const {
        QStringList texts;
        for (const QLabel* label : front().findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    /// What another workstation does: saves slip P1, new or changed, as picking this much A.
    void otherPicks(const Decimal& quantity) {
        Draft slip(workstation(2).store(), mop_v);
        Lines& lines = slip.addLines(mopitem_v, {});
        // The first call creates the slip. Later calls find it and change its single line, so
        // repeated calls keep one slip with one line.
        if (!slip.cursor().seek(mop.mopno, "P1"))
            slip.startNew();
        // Needed before the line is chosen below: with the lines unread, a stored slip would look
        // empty and get a second line.
        slip.loadLines();
        slip.header()
            .set(mop.mopno, "P1")
            .set(mop.tradeno, "O1")
            .set(mop.moptype, kPicking)
            .set(mop.goodqty, 1);
        slip.header().set(mop.datadate, QDate(2024, 1, 2));
        (lines.empty() ? lines.append() : lines[0])
            .set(mopitem.goodno, "A")
            .set(mopitem.pkno, 1)
            .set(mopitem.mopqty, quantity);
        slip.stampLines();
        saveDocument(slip, postingsOfSlip);
    }
    /// What another workstation does: deletes slip P1.
    /// What another workstation does: adds a material line to order O1, as the order screen does.
    void otherAddsMaterial(const QString& goodno, const Decimal& need) {
        Draft order(workstation(2).store(), manucmd_v);
        // Ties the line's serial pkno to the counter imaxno in the order, treats a line without
        // goods as empty, and names fneedqty as the field that postings keep.
        Lines& lines = order.addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno),
                                                   .serial = &manucmdi.pkno,
                                                   .lastSerial = &manucmd.imaxno,
                                                   .posted = {manucmdi.fneedqty}});
        ASSERT_TRUE(order.cursor().seek(manucmd.tradeno, "O1"));
        order.loadLines();
        // append() is evaluated before the arguments that follow it, so size() already counts the
        // new line: on an order of two lines it gets line_no 3.
        lines.append()
            .set(manucmdi.line_no, lines.size())
            .set(manucmdi.goodno, goodno)
            .set(manucmdi.needqty, need);
        order.stampLines();
        order.save();
    }
    /// What another workstation does: saves slip P2, which picks this much of each serial of order O1.
    void otherPicksLines(const std::vector<std::pair<int, Decimal>>& picked) {
        Draft slip(workstation(2).store(), mop_v);
        Lines& lines = slip.addLines(mopitem_v, {});
        slip.startNew();
        slip.header().set(mop.mopno, "P2").set(mop.tradeno, "O1").set(mop.moptype, kPicking);
        slip.header().set(mop.datadate, QDate(2024, 1, 5));
        for (const auto& [serial, quantity] : picked) {
            // The goods are looked up by serial alone, which is enough while O1 is the one order
            // with lines.
            const QString goodno =
                store().first(from(manucmdi).where(manucmdi.pkno == serial))->value(manucmdi.goodno).text();
            lines.append()
                .set(mopitem.line_no, lines.size())
                .set(mopitem.goodno, goodno)
                .set(mopitem.pkno, serial)
                .set(mopitem.mopqty, quantity);
        }
        slip.stampLines();
        saveDocument(slip, postingsOfSlip);
    }
    void otherDeletes() {
        Draft slip(workstation(2).store(), mop_v);
        slip.addLines(mopitem_v, {});
        // P1 must be stored; if it is not, the test fails here and nothing is deleted.
        ASSERT_TRUE(slip.cursor().seek(mop.mopno, "P1"));
        // The lines have to be read first, because their quantities are what the deletion takes
        // back.
        slip.loadLines();
        deleteDocument(slip, postingsOfSlip);
    }
};

TEST_F(Documents, SavingAnOrderKeepsWhatWasPostedMeanwhile) {
    // Stored without a serial, to show that saving the order draws one.
    given({{manucmdi.tradeno, "O1"}, {manucmdi.line_no, 3}, {manucmdi.goodno, "C"}, {manucmdi.needqty, 1}});
    menu("製造命令管理系統");
    click("修改");
    click("用料明細");
    fillCell(0, "需領用量", "25");
    // Happens while the screen still holds the order as it was before the posting.
    otherPicks(4);
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmd.shipqty, manucmd.fbegdate}), ElementsAre("1|113.01.02"));
    // The 25 typed here and the 4 posted there both survive. Had the screen written back its whole
    // line, fneedqty would have returned to 0.
    EXPECT_THAT(stored({manucmdi.needqty, manucmdi.fneedqty}), ElementsAre("25|4", "10|0", "1|0"));
    EXPECT_THAT(stored({manucmdi.pkno}), ElementsAre("1", "2", "3")) << "a line without a serial gets one";
    EXPECT_THAT(stored({manucmd.imaxno}), ElementsAre("3"));
}

TEST_F(Documents, LinesAddedToOneOrderAtTwoWorkstationsAtOnceGetSerialsOfTheirOwn) {
    menu("製造命令管理系統");
    click("修改");
    click("用料明細");
    clickCell(1, "材料品號");
    // Moving down from the last line opens a new one.
    press(Qt::Key_Down);
    fillCell(2, "材料品號", "C");
    fillCell(2, "需領用量", "5");
    // This save takes serial 3 while the line for C is still unsaved on the screen, so C must draw
    // the next one when it is saved.
    otherAddsMaterial("B", 3);
    clickCell(2, "材料品號");
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmdi.goodno, manucmdi.pkno}), ElementsAre("A|1", "M|2", "B|3", "C|4"));
    EXPECT_THAT(stored({manucmd.imaxno}), ElementsAre("4"));

    // Picks by serial and gives each a different amount. If B and C shared a serial, the 1 and the
    // 2 would not land on lines of their own.
    otherPicksLines({{3, 1}, {4, 2}});
    EXPECT_THAT(stored({manucmdi.goodno, manucmdi.fneedqty}), ElementsAre("A|0", "M|0", "B|1", "C|2"));
}

TEST_F(Documents, SerialsStartAgainOnlyWhileNoSlipNamesTheOrder) {
    setmark(266, "00");
    menu("製造命令管理系統");
    click("修改");
    click("尾階計算");
    click("explode");
    // Exploded to the end, 10 X take 300 C and 10 M. No slip names the order yet, so the new lines
    // may use 1 and 2 again.
    EXPECT_THAT(rows({"材料品號", "需領用量", "識別序號"}), ElementsAre("C|300.00|1", "M|10.00|2"));
    click("還原");

    // Slip P1 now refers to serial 1 of the order, which rules out reusing the old numbers.
    otherPicks(4);
    click("修改");
    click("explode");
    answer("此製令單的材料檔中已有資料,是否刪除重新抓入", "Yes");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    // The slip still points to serial 1, which no longer exists. Had the new lines started again
    // at 1, this 9 would have been posted to a line it was not picked for.
    otherPicks(9);
    EXPECT_THAT(stored({manucmdi.pkno, manucmdi.fneedqty}), ElementsAre("3|0", "4|0"));
}

TEST_F(Documents, ALineDroppedBeforeItWasStoredGivesItsSerialBack) {
    given({{goods.goodno, "N"}});
    menu("製造命令管理系統");
    click("修改");
    click("用料明細");
    clickCell(1, "材料品號");
    press(Qt::Key_Down);
    // The blank line shows serial 3 at once, although nothing has been stored yet.
    EXPECT_THAT(rows({"識別序號"}), ElementsAre("1", "2", "3"));
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    // The blank line was not stored, so the counter goes back from 3 to 2.
    EXPECT_THAT(stored({manucmd.imaxno}), ElementsAre("2"));

    click("修改");
    // Clearing the goods empties a line, and saving then removes it from the order. Unlike the
    // blank line above, this one was stored, so its number stays used.
    fillCell(1, "材料品號", "");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmd.imaxno}), ElementsAre("2")) << "a stored line's serial is not drawn again";

    click("修改");
    // N has no bill, so exploding it leaves the order without lines. With no lines and no slip the
    // counter returns to 0.
    fill("goodno", "N\n");
    click("explode");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmdi.goodno}), IsEmpty());
    EXPECT_THAT(stored({manucmd.imaxno}), ElementsAre("0"));
}

TEST_F(Documents, AnExplosionTooWideForItsFieldKeepsTheLines) {
    menu("製造命令管理系統");
    click("修改");
    // Two A for each X make 1999999998, which is too wide for the field. The refusal must come
    // before the old lines are replaced.
    fill("pshipqty", "999999999");
    click("explode");
    answer("數值 1999999998 超過欄位 需領用量 的寬度");
    EXPECT_THAT(rows({"需領用量"}), ElementsAre("20.00", "10.00"));

    setmark(266, "99");
    // C now contains itself twice, so each further level doubles the rows. At most eighteen levels
    // below C pass the limit, as 2 to the 18th is 262144.
    for (int twice = 0; twice < 2; ++twice)
        given({{bitem.prodno, "C"}, {bitem.goodno, "C"}, {bitem.bomqty, 1}});
    fill("pshipqty", "1");
    click("尾階計算");
    click("explode");
    answer("X 的組立展開超過 200000 筆,請檢查組立是否循環");
    EXPECT_THAT(rows({"需領用量"}), ElementsAre("20.00", "10.00"));
}

TEST_F(Documents, ASlipChangedMeanwhileFailsToSaveButIsDeletedAsItIsStored) {
    // Run once before the menu is opened, so that the screen has a slip to show.
    otherPicks(4);
    menu("生產領料管理系統");
    click("修改");
    fillCell(0, "領料數量", "5");
    // The stored slip is now newer than the one on the screen, so saving 5 would overwrite a
    // change that its user has not seen.
    otherPicks(7);
    click("存檔");
    answer("存檔不成功,請重存!");
    screenshot("slip-conflict-kept");
    EXPECT_THAT(rows({"領料數量"}), ElementsAre("5.00")) << "the typing stays";
    click("還原");
    EXPECT_THAT(rows({"領料數量"}), ElementsAre("7.00")) << "what the other stored";

    // The screen still shows 7 while 9 is stored and posted. The deletion must give back 9; giving
    // back 7 would leave the stock of A at -2.
    otherPicks(9);
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    EXPECT_THAT(stored({goods.quantity}, goods.goodno == "A"), ElementsAre("0"));

    otherPicks(3);
    // Loads the newly made P1 onto the screen, so that the next deletion meets a slip that was
    // there and has gone.
    click("首筆");
    otherDeletes();
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // The other deletion has already returned the 3; returning them again would leave 3 in stock.
    EXPECT_THAT(stored({goods.quantity}, goods.goodno == "A"), ElementsAre("0")) << "gone: nothing posted";
}

TEST_F(Documents, ASlipOfManyLinesPostsEachOnceWhereTheyMeetAndIsTakenBackWhole) {
    // More goods than are read at once, one of them twice, and two lines on one order line.
    const auto code = [](int i) { return QString("G%1").arg(i); };
    for (int i = 1; i <= 70; ++i)
        given({{goods.goodno, code(i)}});
    given({{dgoods.stno, "R1"}, {dgoods.goodno, "G1"}});
    // Two rows of one room and goods: a posting goes to the first, as a read of one row finds it.
    given({{dgoods.stno, "R1"}, {dgoods.goodno, "G2"}});
    given({{dgoods.stno, "R1"}, {dgoods.goodno, "G2"}});

    Draft slip(store(), mop_v);
    Lines& lines = slip.addLines(mopitem_v, {});
    slip.startNew();
    slip.header()
        .set(mop.mopno, "P9")
        .set(mop.tradeno, "O1")
        .set(mop.moptype, kPicking)
        .set(mop.goodqty, 1)
        .set(mop.datadate, QDate(2024, 1, 2));
    // Good i is picked i times, so each balance tells from which line it came.
    for (int i = 1; i <= 70; ++i)
        lines.append().set(mopitem.goodno, code(i)).set(mopitem.stno, "R1").set(mopitem.mopqty, i);
    // G1 occurs twice, in different rooms: its goods row collects 1 + 5 = 6, while each room gets
    // its own part. Room R2 has no row for G1 yet, and the posting makes one.
    lines.append().set(mopitem.goodno, "G1").set(mopitem.stno, "R2").set(mopitem.mopqty, 5);
    // Both lines name serial 1, so the order line has to collect 3 + 4 = 7.
    lines.append().set(mopitem.goodno, "A").set(mopitem.pkno, 1).set(mopitem.mopqty, 3);
    lines.append().set(mopitem.goodno, "A").set(mopitem.pkno, 1).set(mopitem.mopqty, 4);
    slip.stampLines();
    saveDocument(slip, postingsOfSlip);

    EXPECT_THAT(
        stored({goods.quantity}, goods.goodno == "G1" || goods.goodno == "G70" || goods.goodno == "A"),
        ElementsAre("-7", "-6", "-70"));
    EXPECT_THAT(stored({dgoods.quantity}, dgoods.goodno == "G1"), ElementsAre("-1", "-5"));
    EXPECT_THAT(stored({dgoods.quantity}, dgoods.goodno == "G2"), ElementsAre("-2", "0"));
    EXPECT_THAT(stored({manucmdi.fneedqty}, manucmdi.pkno == 1), ElementsAre("7"));

    // The deletion works on the slip as it is stored, so it is found and read again first.
    ASSERT_TRUE(slip.cursor().seek(mop.mopno, "P9"));
    slip.loadLines();
    deleteDocument(slip, postingsOfSlip);
    EXPECT_THAT(stored({goods.quantity}, goods.goodno == "G1" || goods.goodno == "A"), ElementsAre("0", "0"));
    EXPECT_THAT(stored({dgoods.quantity}, dgoods.goodno == "G1"), ElementsAre("0", "0"));
}

TEST_F(Documents, ARowReadForItsBalanceAloneIsReadWholeForAPostingThatChangesMore) {
    for (const char* code : {"P1", "P2", "P3"})
        given({{goods.goodno, code}, {goods.goodname, QString("name of ") + code}, {goods.spec, "old"}});
    // Balances alone for each line, by code; then one more posting reaches P2 by another key, and marks it.
    const PostingRule rule = [](const Document& slip) {
        Postings postings;
        for (const Record& line : slip.linesIn(mopitem))
            postings.push_back({goods.safeqty, {{goods.goodno, line[mopitem.goodno]}}, line[mopitem.mopqty]});
        postings.push_back({.balance = goods.safeqty,
                            .key = {{goods.goodno, "P2"}, {goods.goodname, "name of P2"}},
                            .amount = 100,
                            .then = [](Record& row) { row.set(goods.spec, "marked"); }});
        return postings;
    };
    Draft slip(store(), mop_v);
    Lines& lines = slip.addLines(mopitem_v, {});
    slip.startNew();
    slip.header().set(mop.mopno, "P8").set(mop.moptype, kPicking).set(mop.datadate, QDate(2024, 1, 2));
    for (const auto& [code, quantity] : {std::pair("P1", 1), {"P2", 2}, {"P3", 3}})
        lines.append().set(mopitem.goodno, code).set(mopitem.mopqty, quantity);
    slip.stampLines();
    saveDocument(slip, rule);

    EXPECT_THAT(stored({goods.safeqty}, goods.goodno >= "P1" && goods.goodno <= "P3"),
                ElementsAre("1", "102", "3"));
    EXPECT_THAT(stored({goods.spec}, goods.goodno >= "P1" && goods.goodno <= "P3"),
                ElementsAre("old", "marked", "old"));
    // The name was no part of the first reading; a row written back incomplete would have lost it.
    EXPECT_THAT(stored({goods.goodname}, goods.goodno == "P2"), ElementsAre("name of P2"));

    ASSERT_TRUE(slip.cursor().seek(mop.mopno, "P8"));
    slip.loadLines();
    // The same rule as for saving must be passed, since the postings to take back are computed
    // from it.
    deleteDocument(slip, rule);
    EXPECT_THAT(stored({goods.safeqty}, goods.goodno >= "P1" && goods.goodno <= "P3"),
                ElementsAre("0", "0", "0"));
}

TEST_F(Documents, ANumberThatIsStoredOrAStockTooWideRefusesTheSaveAndKeepsTheEntry) {
    setmark(245, "1");
    menu("生產領料管理系統");
    click("新增");
    click("存檔");
    answer("編號不可空白");
    EXPECT_EQ(focus(), "mopno");
    type("P1\n\n\nO1\n\n");
    // Takes the number P1 while the new slip is still being typed, and brings the stock of A to
    // -99999999.
    otherPicks(99999999);
    click("存檔");
    answer("此編號已存在檔內");
    fill("mopno", "P2");
    click("存檔");
    // The new slip picks the 20 A that the order needs: -99999999 - 20 is one digit too long for
    // the field.
    answer("數值 -100000019 超過欄位的寬度");
    // The refused slip is still being edited, and P1 of the other workstation is the single slip
    // stored.
    EXPECT_TRUE(isEnabled("存檔"));
    EXPECT_THAT(stored({mop.mopno}), ElementsAre("P1"));
}

TEST_F(Documents, ADatedNumberFollowsItsDateAndNeedsOne) {
    setmark(241, "2");
    menu("製造命令管理系統");
    click("新增");
    type("\n");
    // The date 113.01.05 filled to four digits for the year, then a running 01.
    EXPECT_EQ(text("tradeno"), "0113010501");
    fill("datadate", "\n");
    answer("開單日期未輸入", "OK");
    EXPECT_EQ(focus(), "datadate");
    type("\n");
    answer("開單日期未輸入", "Cancel");
    click("存檔");
    // Passing box() back accepts whatever message is showing; what counts is that the failed save
    // draws no number. The number seen above was therefore just a proposal.
    answer(box());
    EXPECT_THAT(stored({oseqno.seqno}), IsEmpty());

    fill("datadate", "1130201\n");
    // Stands for another workstation that has meanwhile drawn number 07 of the new date, so the
    // save must go on to 08.
    given({{oseqno.seqno, "0113020107"}});
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_EQ(text("tradeno"), "0113020108");
}

TEST_F(Documents, TheLineWarningFindsTheOrderLineByItsSerial) {
    setmark(26, "0");
    otherPicks(15);
    menu("生產領料管理系統");
    click("新增");
    fill("tradeno", "O1\n\n");
    type("2");
    fillCell(0, "領料數量", "6\n");
    // A needs 20 and the other slip took 15, which leaves 5 against the 6 typed.
    answer("本次領料數量>未領數量         5.00");
    clickCell(0, "材料品號");
    click("Scmdbtn2");
    EXPECT_THAT(rows({"項次", "材料品號", "製令料序"}), ElementsAre("1.0|M|2"))
        << "numbered as A on the order";
    fillCell(0, "領料數量", "11\n");
    answer("本次領料數量>未領數量        10.00");
}

TEST_F(Documents, EachUseExplodesToItsOwnDepth) {
    const Record order = *store().first(from(manucmd));
    // With this method the recomputed slip goes one level past A: for 1 X it lists 2 * 3 = 6 B,
    // and M, which has no bill, as it is.
    store().update(order, Record(order).set(manucmd.bomtype, 2));
    const Record slip = Record(mop).set(mop.tradeno, "O1").set(mop.goodno, "X").set(mop.goodqty, 1);
    const RowSet picked = recomputedLines(store(), slip, RowSet(), 0);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0][mopitem.goodno] + picked[0][mopitem.needqty].toString(), "B6");

    // Two lines of the same goods, 1 X and 2 X, show whether a method treats received lines apart
    // or together.
    RowSet received(inpitem.shape());
    for (const int quantity : {1, 2})
        received.append().set(inpitem.goodno, "X").set(inpitem.inpqty, quantity);
    // Method 1 goes one level for each line whatever the depth says, so A appears as 2 and 4.
    // Method 2 adds the lines up to 3 X first: depth 0 stops at 6 A, and depth 2 goes on to 18 B.
    for (const auto& [method, depth, expected] :
         {std::tuple(1, 9, "A2 M1 A4 M2"), {2, 0, "A6 M3"}, {2, 2, "B18 M3"}}) {
        QStringList used;
        for (const Record& line :
             usageLines(storedBills(store()), Record(finp).set(finp.bomtype, method), received, depth))
            used << line[inpitem2.goodno] + line[inpitem2.tradeqty].toString();
        EXPECT_EQ(used.join(' '), expected);
    }
}

TEST_F(Documents, AnOrderIsFinishedByItsExactQuantityOrByATick) {
    menu("生產入庫管理系統");
    click("新增");
    press(Qt::Key_F6);
    type("\nO1\n\n11\n"); // on to the stock room's code, where F3 saves
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");
    // 11 received against 10 ordered is not the exact quantity, so the end date stays empty.
    EXPECT_THAT(stored({manucmd.prodqty, manucmd.fenddate}), ElementsAre("11|"));

    click("修改");
    // The tick finishes the order although the quantities differ, and the date of the receipt
    // becomes its end date.
    clickCell(0, "指定完工");
    press(Qt::Key_F3);
    answer("存檔完成");
    EXPECT_THAT(stored({manucmd.prodqty, manucmd.fenddate}), ElementsAre("11|113.01.05"));
}

TEST_F(Documents, OrdersAreFoundByPeriodAndBrowsedByDate) {
    setmark(31, "1");
    given({{manucmd.tradeno, "O2"}, {manucmd.datadate, QDate(2023, 12, 1)}, {manucmd.goodno, "A"}});
    // Its goods are not stored, which keeps it out of the list by period below, yet its number
    // typed in full still finds it.
    given({{manucmd.tradeno, "O3"}, {manucmd.datadate, QDate(2024, 1, 3)}, {manucmd.goodno, "gone"}});
    menu("製造命令管理系統");
    click("查詢");
    // Read as month, day and year, that is 1 January 2023.
    fill("xbeginno", "01012023");
    screenshot("order-query");
    click("確定");
    // O2 has no quantity ordered and so nothing left to produce; O1 has its full 10.
    EXPECT_THAT(rows({"製令單號", "未生產數量"}), ElementsAre("O2|0.00", "O1|10.00"));
    click("確定");
    click("查詢");
    type("O3\n");
    EXPECT_EQ(text("xendno") + text("goodno"), "01/03/2024gone");
    click("取消");
    // Cancelling leaves the order chosen by the first query, although O3 was already shown in the
    // window.
    EXPECT_EQ(text("tradeno"), "O2");

    click("瀏灠");
    EXPECT_TRUE(labels().contains("速查"));
    select("sortfield", "開單日期");
    EXPECT_THAT(rows({"製令單號"}), ElementsAre("O2", "O3", "O1"));
    // No order has the date 2 December 2023, so the search stops at the next later one, O3 of 3
    // January.
    fill("quicksearch", "12/02/2023\n\n");
    EXPECT_EQ(text("tradeno"), "O3");
}

TEST_F(Documents, SlipsAndReceiptsAreFoundAndBrowsed) {
    otherPicks(1);
    given({{mop.mopno, "P2"}, {mop.tradeno, "O1"}, {mop.goodno, "X"}, {mop.datadate, QDate(2024, 1, 5)}});
    menu("生產領料管理系統");
    click("查詢");
    fill("tradeno", "O1");
    EXPECT_EQ(text("goodno"), "X");
    click("確定");
    type("\n");
    EXPECT_EQ(text("mopno"), "P2");
    click("瀏灠");
    EXPECT_TRUE(labels().contains("速查"));
    type("\n");
    EXPECT_EQ(text("mopno"), "P1");

    given({{workline.line_no, "L1"}, {workline.linename, "一線"}});
    const QDate today(2024, 1, 5);
    // Three receipts with the same date and different lines: none, a stored one and one that is
    // not stored.
    given({{finp.inpno, "R1"}, {finp.datadate, today}});
    given({{finp.inpno, "R2"}, {finp.line_no, "L1"}, {finp.datadate, today}});
    given({{finp.inpno, "R3"}, {finp.line_no, "GONE"}, {finp.datadate, today}});
    menu("生產入庫管理系統");
    click("查詢");
    press(Qt::Key_F2);
    // This way of asking lists receipts by a known line, so R1 and R3 are missing.
    EXPECT_THAT(rows({"入庫單號", "線別名稱"}), ElementsAre("R2|一線"));
    type("\n");
    click("查詢");
    EXPECT_EQ(text("inpno"), "R2");

    // A receipt without a known line is found by its date, like any other.
    click("查詢");
    click("查詢");
    // Listed by date all three appear, and a line that is not stored leaves its name blank without
    // hiding the receipt.
    EXPECT_THAT(rows({"入庫單號", "生產線別", "線別名稱"}), ElementsAre("R1||", "R2|L1|一線", "R3|GONE|"));
    screenshot("receipt-query");
    clickCell(2, "入庫單號");
    type("\n");
    EXPECT_EQ(text("inpno"), "R3");

    click("瀏灠");
    EXPECT_THAT(rows({"入庫單號"}), ElementsAre("R1", "R2", "R3"));
    EXPECT_TRUE(labels().contains("速        查"));
}

} // namespace
} // namespace pdvex::test
