/*
 * Plays through the customer and supplier screens: numbering, remark phrases, copying, side
 * windows, undo, searching and browsing. Each test sets the marks and rows it needs before opening
 * the menu, then works on the window in front and checks both the boxes and the store. The
 * fixtures build on each other: the base silences the box after a save, and the search fixture
 * adds four customers and opens their screen.
 */
#include "schema/master_counters.h"
#include "schema/parties.h"
#include "schema/phrases.h"
#include "support/story.h"

#include <QLabel>

namespace pdvex::test {
namespace {

using namespace db;

class Parties : public Story {
protected:
    /// The texts of the labels of the window in front, blanks and all.
    QStringList labels() const {
        QStringList texts;
        for (const QLabel* label : front().findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    void SetUp() override {
        Story::SetUp();
        setmark(113, "1"); // no question after a save
    }
    // Types into whatever box has the focus after 新增. That is the code for suppliers, but the name
    // for customers whose number is given automatically, so the argument is not always a code.
    void addTyped(const QString& code) {
        click("新增");
        type(code);
        click("存檔");
    }
};

TEST_F(Parties, TheSerialIsTakenAtSaveAndCatchesUpWithTypedCodesButNeverWraps) {
    setmark(233, "0", '2');
    menu("客戶資料建立系統");
    click("新增");
    EXPECT_EQ(text("ctmno"), "A00001");
    EXPECT_EQ(focus(), "ctmname");
    // These arrive after A00001 was proposed, so the save must look again. The result A00058
    // follows A00057 alone: A0012X ends in a letter, A001234 has a digit too many and B00900 has
    // another first letter.
    for (const char* code : {"A00057", "A0012X", "A001234", "B00900"})
        given({{ctm.ctmno, code}, {ctm.ctmname, "舊客戶"}});
    click("存檔");
    EXPECT_EQ(text("ctmno"), "A00058");
    EXPECT_THAT(stored({baseqno.ctmseqno}), ElementsAre("A00058"));
    // Saving an edited record must not draw a number, so the counter stays where it was.
    click("修改");
    click("存檔");
    EXPECT_THAT(stored({baseqno.ctmseqno}), ElementsAre("A00058"));

    // With the highest number taken, the save is refused, the typed name stays on a screen that is
    // still editing, and the counter keeps A00058.
    given({{ctm.ctmno, "A99999"}});
    addTyped("最後一家");
    answer("流水號已用完(A99999),無法再編號");
    EXPECT_EQ(text("ctmname"), "最後一家");
    EXPECT_TRUE(isEnabled("addressrbtn"));
    EXPECT_THAT(stored({baseqno.ctmseqno}), ElementsAre("A00058"));
}

TEST_F(Parties, TheRemarkBoxOffersTheRemarkPhrasesAndTheSharedOnes) {
    // Each text starts with its own letter so the offered list shows which groups were read.
    // COMMDATA and 備註片語 are offered both times, 共用片語 gives way to Common in the English case, and
    // the two groups spelled with inner blanks are not offered.
    for (const auto& [group, text] : {std::pair("備註片語", "R 註"),
                                      {"共用片語", "S 共"},
                                      {"COMMDATA", "C 常"},
                                      {"Common", "E 英"},
                                      {"備        註", "X 欄"},
                                      {"電        話", "T 話"}}) {
        given({{phrase.phmstno, group}, {phrase.phrasename, text}});
    }
    for (const auto& [english, offered] : {std::pair(false, "C 常|R 註|S 共"), {true, "C 常|E 英|R 註"}}) {
        setmark(97, english ? "!" : " ", '0');
        for (const char* screen : {"客戶資料建立系統", "廠商資料建立系統"}) {
            SCOPED_TRACE(screen);
            menu(screen);
            click("newbtn");
            fill("rem", "已確認 ");
            doubleClick("rem");
            EXPECT_EQ(rows({"片語內容"}).join('|'), offered);
            press(Qt::Key_Down);
            screenshot(english ? "remark-phrases-english" : "remark-phrases");
            click("Command1");
            // Down moved to the second phrase, hence section 1: R 註, or E 英 in English. The blank
            // typed after 已確認 is dropped when the phrase is appended.
            EXPECT_EQ(text("rem"), "已確認" + QString(offered).section('|', 1, 1));
            press(Qt::Key_F4);
            click("closebtn");
        }
    }
}

TEST_F(Parties, GroupCodesCountPerGroupAndEveryRefusalKeepsTheEntry) {
    setmark(236, "2S3", '2');
    // AB002 is stored without a counter for AB, so the count for that group starts at 1 and runs
    // into this code later.
    given({{sup.supno, "AB002"}});
    given({{supkseq.ckno, "FULL"}, {supkseq.seqno, "999"}});
    // A counter of two digits, which the three-digit setting must refuse to widen.
    given({{supkseq.ckno, "OLD"}, {supkseq.seqno, "07"}});
    menu("廠商資料建立系統");
    // Becomes AB001, and the counter row for AB is created; PLAIN has no question mark and is
    // stored as typed.
    addTyped("?AB");
    addTyped("PLAIN");
    click("新增");
    // All cases run on one new entry, so each refusal must leave it open for the next. In the
    // second, eight letters and three digits would make eleven characters. The last draws AB002,
    // which exists already.
    const struct {
        QString typed, refusal;
        QMessageBox::Icon icon;
    } cases[] = {
        {"", "廠商代號不可為空白!", QMessageBox::Warning},
        {"?ABCDEFGH", "ABCDEFGH長度超過允許範圍,請修正!", QMessageBox::Warning},
        {"?OLD", "此群組流水碼應為2碼,不可變更為3碼,請重新輸入群組代號!", QMessageBox::Warning},
        {"?FULL", "流水號已用完(FULL999),無法再編號", QMessageBox::Critical},
        {"?AB", "此編號已存在檔內", QMessageBox::Critical},
    };
    for (const auto& [typed, refusal, icon] : cases) {
        fill("supno", typed);
        click("存檔");
        EXPECT_EQ(boxIcon(), icon) << refusal.toStdString();
        answer(refusal);
        EXPECT_EQ(text("supno"), typed);
    }
    // The box still holds ?AB. The refused attempt has used up 002, so this save yields AB003
    // instead of meeting AB002 again.
    click("存檔");
    EXPECT_THAT(stored({sup.supno}), ElementsAre("AB002", "AB001", "PLAIN", "AB003"));
    EXPECT_THAT(stored({supkseq.ckno, supkseq.seqno}), ElementsAre("FULL|999", "OLD|07", "AB|003"));
    screenshot("sup");
}

TEST_F(Parties, ACustomerIsCopiedCompletedInItsSideWindowsAndSavedOrUndoneAsOne) {
    setmark(233, "1", '2');
    // Positions 1 and 3 are on, which is why the page shows the first and third own fields and
    // hides udcname2.
    setmark(296, "10100", '2');
    setmark(256, "產業別", '2');
    given({{sales.salesno, "S1"}, {sales.salesname, "王小明"}});
    given({{ctm.ctmno, "C1"},
           {ctm.ctmname, "宏達精密工業股份有限公司"},
           {ctm.addressc, "臺中市西屯區工業區三十八路210號5樓之2"},
           {ctm.paytype, 2},
           {ctm.deptno, "D1"}});
    menu("客戶資料建立系統");
    click("修改");
    type("\n"); // a customer is not its own namesake
    click("還原");

    click("新增");
    // The new code must be filled in before a record can be copied into it.
    click("複製");
    answer("客戶代號無法為空白");
    fill("ctmno", "C2");
    click("複製");
    type("C1");
    click("確定");
    click("ctmname");
    // Enter leaves the name box, and the copied name now equals that of C1, which is a different
    // customer.
    type("\n");
    answer("有相同之客戶名稱,客戶代號為 C1");
    click("salesno");
    press(Qt::Key_Down);
    fill("ctmkname", "新類別");
    screenshot("ctm");
    click("ctmmbtn");
    click("國外");
    screenshot("ctmm");
    click("確定");
    click("attentionbtn");
    fill("atel10", "04-2359");
    screenshot("attention");
    click("確定");
    click("自定頁");
    EXPECT_TRUE(isShown("產業別") && isShown("自定(C3)") && !isShown("udcname2"));
    type("機械");
    click("確定");
    click("照片");
    type("nowhere.jpg");
    screenshot("ctmpict");
    click("確定");
    click("存檔");
    const Fields entered{ctm.addressc, ctm.paytype, ctm.deptno,   ctm.salesno, ctm.ctmkname,
                         ctm.placeno,  ctm.atel10,  ctm.udcname1, ctm.photo01};
    // The empty third value is deptno: the copy brings the address and payment type of C1 but
    // leaves its D1 behind.
    const QString expected =
        "臺中市西屯區工業區三十八路210號5樓之2|2||S1|新類別|國外|04-2359|機械|nowhere.jpg";
    EXPECT_THAT(stored(entered, ctm.ctmno == "C2"), ElementsAre(expected));

    click("修改");
    click("自定頁");
    answer("有相同之客戶名稱,客戶代號為 C1");
    fill("udcname1", "電子");
    click("確定");
    // The side window was already confirmed with 電子, yet the undo takes that back too, since the
    // whole customer is saved or undone together.
    click("還原");
    click("自定頁");
    type("x"); // browsing
    EXPECT_EQ(text("udcname1"), "機械");
}

class PartySearch : public Parties {
protected:
    void SetUp() override {
        Parties::SetUp();
        setmark(296, "1", '2');
        given({{sales.salesno, "S1"}});
        // C3 is stored before C2 on purpose, so that a result in storage order differs from one in
        // code order. The empty cells at the end of C1 are kept by split, which makes six cells in
        // each line.
        for (const char* line : {"C1|三陽|02-11|||", "C3|大同電子|04-22|111|S1|甲",
                                 "C2|一心電機|04-21|111|S1|乙", "C4|中華|07-04|222||甲"}) {
            const QStringList cells = QString(line).split('|');
            given({{ctm.ctmno, cells[0]},
                   {ctm.ctmname, cells[1]},
                   {ctm.tel1, cells[2]},
                   {ctm.idno, cells[3]},
                   {ctm.salesno, cells[4]},
                   {ctm.udcname1, cells[5]},
                   {ctm.paytype, 2},
                   {ctm.payday, 30}});
        }
        menu("客戶資料建立系統");
    }
};

TEST_F(PartySearch, OneHitIsTakenAtOnceAndSeveralAreListed) {
    struct Case {
        QString box, typed, userField;
        QStringList found;
    };
    // A code or idno is matched whole and ignores the own field: 111 with 乙 takes C3, the first
    // stored, though its field is 甲. For 11 nothing matches and the first record C1 is shown. A
    // phone matches from its start, so 04 leaves out 07-04, while a name matches anywhere; both
    // accept _ for one character. Name and salesman do combine with the own field.
    for (const auto& [box, typed, userField, found] : std::vector<Case>{{"idno", "111", "乙", {"C3"}},
                                                                        {"idno", "11", "", {"C1"}},
                                                                        {"tel1", "04", "", {"C2", "C3"}},
                                                                        {"tel1", "0_-0", "", {"C4"}},
                                                                        {"ctmname", "電", "", {"C2", "C3"}},
                                                                        {"ctmname", "_心%機", "", {"C2"}},
                                                                        {"salesno", "S1", "甲", {"C3"}},
                                                                        {"ctmname", "", "甲", {"C3", "C4"}},
                                                                        {"ctmno", "C4", "乙", {"C4"}}}) {
        SCOPED_TRACE((box + ' ' + typed).toStdString());
        click("查詢");
        fill("udcname1", userField);
        fill(box, typed);
        screenshot("ctmsfmt");
        click("確定");
        if (found.size() > 1) {
            EXPECT_EQ(rows({"客戶代號"}), found);
            type("\n");
        }
        EXPECT_EQ(text("ctmno"), found.first());
    }
}

TEST_F(PartySearch, TheBrowseWindowSortsAndSearchesAndACancelShowsTheFirstRecord) {
    click("瀏灠");
    EXPECT_TRUE(labels().contains("速查"));
    select("sortfield", "客戶名稱");
    // This is not code point order, which would put 中 (U+4E2D) before 大 (U+5927).
    EXPECT_THAT(rows({"客戶名稱", "付款方式"}), ElementsAre("一心電機|月結30期票", "三陽|月結30期票",
                                                            "大同電子|月結30期票", "中華|月結30期票"));
    fill("sortfield", "付款方式"); // none of the choices: the order stays
    EXPECT_THAT(rows({"客戶名稱"}), ElementsAre("一心電機", "三陽", "大同電子", "中華"));
    fill("quicksearch", "大\n");
    screenshot("lookctmbrs");
    click("確定");
    EXPECT_EQ(text("ctmno"), "C3");
    click("瀏灠");
    click("取消");
    // Cancelling does not return to C3, the record shown before the window opened.
    EXPECT_EQ(text("ctmno"), "C1");
}

TEST_F(Parties, SuppliersAreFoundByTheirOwnDialogAndBrowseWindow) {
    for (const char* code : {"S1", "S2", "S3"})
        given({{sup.supno, code}, {sup.addressc, code == QString("S1") ? "高雄市" : "臺中市"}});
    menu("廠商資料建立系統");
    click("查詢");
    fill("addressc", "臺中");
    click("確定");
    // Two suppliers match, so a list appears and Enter takes its first row, S2.
    type("\n");
    EXPECT_EQ(text("supno"), "S2");
    click("瀏灠");
    EXPECT_TRUE(labels().contains("速        查"));
    clickCell(2, "廠商代號");
    click("確定");
    EXPECT_EQ(text("supno"), "S3");

    click("查詢");
    click("supno");
    press(Qt::Key_F2);
    type("\n");
    fill("addressc", "臺中"); // a picked code shuts out nothing, and comes first
    click("確定");
    EXPECT_EQ(text("supno"), "S1");

    const QString address(50, u'A');
    given({{sup.supno, "S4"}, {sup.addressc, address}});
    click("查詢");
    // Fifty letters and eleven more make 61, so the final L does not fit.
    fill("addressc", address + "BCDEFGHIJKL");
    EXPECT_EQ(text("addressc"), address + "BCDEFGHIJK") << "the box takes 60 characters";
    screenshot("supssfmt");
    click("確定");
    EXPECT_EQ(text("supno"), "S1") << "no address is that long";
    click("查詢");
    fill("addressc", address);
    click("確定");
    EXPECT_EQ(text("supno"), "S4");
}

} // namespace
} // namespace pdvex::test
