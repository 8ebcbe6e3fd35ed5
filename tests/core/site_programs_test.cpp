/*
 * Runs small scripts as site programs and checks the shared procedures they call, the tables they
 * open and the errors they raise. The fixture writes each script to prg/a.prg, runs it in its one
 * session and collects the message boxes, so a script reports its results as box texts. Changes to
 * tables are then read from the session's store, or, for rows handed in by the caller, after the
 * row buffer has been written.
 */
#include "core/session.h"
#include "core/site_programs.h"
#include "platform/values/text.h"
#include "schema/bills.h"
#include "schema/goods.h"
#include "support/doc_examples.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using db::bitem;
using db::goods;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SitePrograms : testing::Test {
    // A1 has a name and a cost, 墊片 only its number, so look-ups can be tried on filled and on
    // blank fields.
    SitePrograms() {
        store.insert(
            Record(goods).set(goods.goodno, "A1").set(goods.goodname, "螺絲").set(goods.cost, 2.5_d));
        store.insert(Record(goods).set(goods.goodno, "墊片"));
    }

    // The same file is overwritten by each call, so a path returned earlier leads to the newest
    // text.
    QString write(const QByteArray& text) {
        site.write("prg/a.prg", text);
        return site.path("prg/a.prg");
    }
    void run(const QByteArray& text) { runSiteProgram(session, write(text), {}, showBox); }
    // Takes its box away again, so a test that counts boxes sees only those its scripts raised
    // otherwise.
    QString result(const QByteArray& expression) {
        run("msgbox(" + expression + ")");
        return boxes.takeLast();
    }
    QStringList lines() {
        QStringList lines;
        // Reads the store and not the program's open tables, so rows still waiting in a buffer do
        // not appear.
        for (const Record& line : store.select(from(bitem)))
            lines << line[bitem.prodno] + ' ' + line[bitem.goodno] + ' ' + line[bitem.bomqty].toString();
        return lines;
    }

    ScratchSite site;
    FakeDesktop desktop;
    // Declared after site and desktop, which it is built from, and before store, which refers into
    // it.
    Session session{site.folder(), desktop};
    Store& store = session.store();
    QStringList boxes;
    // Answers 6, taken as yes, to a text that starts with Y, and 1 to any other. The first letter
    // tells the kind of box.
    ShowBox showBox = [this](const QString& text) {
        boxes << text;
        return text.startsWith('Y') ? 6 : 1;
    };
};

TEST_F(SitePrograms, CallTheSharedProceduresWithTheirOwnArguments) {
    // Some results need working out. ntop rounds -12.345 to -12.35 and spells it MBCKDF: M for the
    // minus, B 1, C 2, K the point, D 3, F 5. getbotno with '0' only looks at the next number and
    // with '1' takes it, so '0', '1', '1' give C00001 twice and then C00002. getbotn puts a number
    // of four digits after P and 1301.
    const std::pair<const char*, const char*> cases[] = {
        {"_XNOWUSER + _xtoday.year", "SA2024"},
        {"[msgbox('Y繼續?'), nchoice].join()", "6,6"},
        {"getmark(106, 1) + get2mark(1, 3) + getNmark('', 106, 1) + isgetright(2, 1)", "10001false"},
        {"getname('A1', 'goods', 'goodno', 'goodname') + getfldname('A1', 'goods', 'goodno', 'cost * 2')",
         "螺絲5"},
        {"getname3('A1', 'x', 'goods', 'goodno', 'goodname', 'cost')", "0"},
        {"get3fldname('A1', '螺絲', 2.5, 'goods', 'goodno', 'goodname', 'cost', 'goodno')", "A1"},
        {"getbfldname('A', 'goods', 'goodno', 'goodname', 'C', 2)", "螺絲,"},
        {"getimk(5, '1') + getcomma(-5678.5, 10, 2) + getpiccomma(7, 0)", "999.9   -5,678.50999,999"},
        {"capdate(_xtoday) + '/' + GetMmaxday('0', '2024', '02')", "JAN. 5 ,2024/29"},
        {"[chkid('C', '22099131'), chkid('P', 'A12345678'), ntop(-12.345, 'ABCDEFGHIJKLM', '2'), capprice(10005)]"
         ".join()",
         "true,false,MBCKDF,壹萬伍圓整"},
        {"['0', '1', '1'].map(take => getbotno('mseqno', 'cmdno', 'C', take, '')).join()",
         "C00001,C00001,C00002"},
        {"getbotn('oseqno', 'seqno', 'P', '1', '', '1301', 4, '1')", "P13010001"},
        {"tempfile('F').endsWith('/' + _xalias) && tempfile('C') == _xalias", "T"},
        {"'[' + getmemotrim(' a\\r\\nb ') + getsqlname(undefined, 'goods', 'goodno', 'goodname', 'goodname') + ']'",
         "[ab ]"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(result(expression), expected) << expression;
}

TEST_F(SitePrograms, ReadTheSettingsStringNamedByTheTrimmedKey) {
    // The blanks around 2 and a are dropped. A key of blanks alone means the first string, whose
    // position 106 is 1, while '0' names a string of its own.
    EXPECT_EQ(
        result(
            "[getNmark(' 2 ', 1, 3), getnmark('a ', 1, 2), getNmark('   ', 106), getnmark('0', 97)].join()"),
        "000,00,1,0");
    // The first string does not answer to '1', and two digits or an unknown letter name none. The
    // error gives the variable's name.
    for (const char* k : {"1", "22", "x"})
        EXPECT_THAT([&] { run(QByteArray("getNmark('") + k + "', 1, 1)"); },
                    ThrowsMessage<ScriptError>(HasSubstr("_xsysmark")));
}

TEST_F(SitePrograms, LookUpsLeaveTheProgramsTableOnTheRowFound) {
    // bitem is opened last and so is current: a bare goodno means its field, x, whatever the
    // look-ups do in goods. A look-up that finds nothing leaves goods at its end with blank
    // fields, and one that finds A1 moves it there.
    run(R"(openfile("goods");
           openfile("bitem").insert({prodno: "P", goodno: "x"});
           bitem.first();
           const seen = [getname("墊片  ", "GOODS", "goodno", "goodno"), goods.goodno, goods.eof(),
                         getfldname("none", "goods", "goodno", "cost"), goods.eof(), goods.goodname,
                         getfldname("A1", "goods", "goodno", "cost * 2"), goods.goodname, goodno];
           goods.where({goodno: "A1"});
           seen.push(getname("墊片", "goods", "goodno", "goodname"), goods.eof());
           closefile("bitem");
           seen.push(getname("A1", "goods", "goodno", "goodname"), goodno);
           msgbox(seen.join("|"));)");
    // After the filter on A1, 墊片 is no longer found, so a look-up keeps to the rows the program
    // selected. Once bitem is closed goods becomes current, and the bare goodno gives A1.
    EXPECT_EQ(boxes.last(), "墊片|墊片|false|0|true||5|螺絲|x||true|螺絲|A1")
        << "the program's bitem stays current";
}

TEST_F(SitePrograms, ConvertChineseTextsAndWholeTables) {
    // False as second argument leaves the text as it is; true or 1 converts. Going back, 发 becomes
    // 髮 in the word for hair and 發 in the word for development, so the choice depends on the word
    // and not on the single character.
    EXPECT_EQ(
        result(
            "[big2gb('頭髮的發展', true), big2gb('頭髮', false), gb2big('头发的发展'), gb2big(big2gb('螺絲帽', 1))]"
            ".join()"),
        "头发的发展,頭髮,頭髮的發展,螺絲帽");
    // 国 is already a simplified form, and the error names the character that cannot be converted.
    EXPECT_THAT([&] { run("big2gb('中国')"); },
                ThrowsMessage<ScriptError>(HasSubstr("「国」不是 Big5 碼的字")));

    const auto names = [this] {
        QStringList names;
        for (const Record& row : store.select(from(goods)))
            names << row[goods.goodno] + ' ' + row[goods.goodname] + ' ' + row[goods.cost].toString();
        return names;
    };
    // The second call names an unknown code and must change nothing: the names expected below are
    // those the first one made.
    run("setdb_code('GOODS', 'gb'); setdb_code('goods', 'other')");
    EXPECT_THAT(names(), ElementsAre("A1 螺丝 2.5", "垫片  0"));
    store.insert(Record(goods).set(goods.goodno, "K1").set(goods.goodname, "螺丝한"));
    // K1 holds a character that GB lacks. A1 could be converted, yet it must stay simplified, or
    // the table would hold two kinds of text.
    EXPECT_THAT([&] { run("setdb_code('goods', 'BIG')"); },
                ThrowsMessage<ScriptError>(HasSubstr("「한」不是 GB 碼的字")));
    EXPECT_THAT(names(), ElementsAre("A1 螺丝 2.5", "垫片  0", "K1 螺丝한 0")) << "nothing half-way";
}

TEST_F(SitePrograms, NameTheSystemAndHandFaxesToItsClient) {
    EXPECT_EQ(result("getOS()"), "WIN7 (64-bit)");
    run("decl_activekb()");
    EXPECT_EQ(boxes.takeLast(), "W此桌面沒有可切換注音輸入法的輸入法架構,鍵盤未切換");
    desktop.hasInputMethods = true;
    // One call switches twice, to English and then to phonetic. The call before it, without input
    // methods, only gave a warning.
    run("decl_activekb()");
    EXPECT_THAT(desktop.keyboards, ElementsAre(Keyboard::English, Keyboard::Phonetic));

    run("MSFaxon(); MSFaxSetdoc('upd\\quote.pdf'); MSFaxsend('王先生', '02-1234567'); msgbox('S' + npassokmark)");
    // Without a fax client there is one warning for the three calls, and npassokmark ends at -3.
    EXPECT_THAT(boxes, ElementsAre("W此電腦沒有安裝傳真程式,無法傳真", "S-3"));
    boxes.clear();
    desktop.faxClient = true;
    site.write("upd/quote.pdf", "%PDF-1.4");
    // The marks in order: 1 once on, -2 for an empty document, -3 for no number, 2 for a document
    // found, 3 for a fax sent with job 41, and -3 again after MSFaxoff. That last refusal shows no
    // box.
    run(R"(const marks = [];
           const note = () => marks.push(npassokmark);
           MSFaxon(); note();
           MSFaxSetdoc(""); note();
           MSFaxsend("王先生"); note();
           MSFaxSetdoc("UPD\\quote.pdf"); note();
           MSFaxsend("王先生", "02-1234567"); note(); marks.push(njobno);
           MSFaxoff();
           MSFaxsend("王先生", "02-1234567"); note();
           msgbox("S" + marks.join());)");
    EXPECT_THAT(boxes, ElementsAre("W未設定傳真文件檔!", "W未設定傳真號碼!", "S1,-2,-3,2,3,41,-3"));
    // The script wrote UPD\quote.pdf; the client gets the full path as it is spelled on disk.
    EXPECT_THAT(desktop.faxes,
                ElementsAre(Fax{"office-1", site.path("upd/quote.pdf"), "王先生", "02-1234567", "", ""}));
}

TEST_F(SitePrograms, HandFilesToTheDesktop) {
    run(R"(path = tempfile("F");
           writeCsv(path + ".csv", openfile("goods"));
           excelopen(path + ".csv", 1);
           msgbox(readText(path + ".csv").split("\n")[1]);
           writeText("UPD\\note.txt", "附件");
           kvmail("a@example.com", "主旨", "", "upd\\NOTE.txt");
           erasetemp(path);)");

    ASSERT_EQ(desktop.opened.size(), 1);
    // erasetemp was given the path without .csv and must still remove the file made from it.
    EXPECT_FALSE(QFile::exists(desktop.opened[0]));
    EXPECT_TRUE(boxes.last().contains("螺絲"));
    // The attachment is found although the script spells it NOTE.txt, and the draft carries the
    // name on disk.
    EXPECT_THAT(desktop.drafts,
                ElementsAre(MailDraft{"a@example.com", "主旨", "", site.path("upd/note.txt")}));
    EXPECT_THAT([&] { run("wordopen('no.rtf')"); }, ThrowsMessage<ScriptError>(HasSubstr("no.rtf")));
}

// openfile() without a name takes it from cTablename, and the filter "P  " matches "P". remove()
// already moves to the next row, so calling next() after it would skip P d. Of the P rows, a and d
// go from 1.5 to 1.6 and c disappears, which leaves a count of 2.
constexpr char kBillChanges[] = R"(
    cTablename = "BITEM";
    openfile();
    for (const [prodno, goodno] of [["P", "a"], ["Q", "b"], ["P", "c"], ["P", "d"]])
        bitem.insert({PRODNO: prodno, goodno, bomqty: "1.5"});
    for (bitem.where({prodno: "P  "}); !bitem.eof();) {
        if (goodno == "c") {
            bitem.remove();
        } else {
            bitem.bomqty += 0.1;
            bitem.next();
        }
    }
    bitem.first();
    bomqty = 99; // a variable of the program, not the field
    msgbox("S" + bitem.count());)";

TEST_F(SitePrograms, ChangeStoredTablesAtOnce) {
    run(kBillChanges);
    EXPECT_THAT(lines(), ElementsAre("P a 1.6", "Q b 1.5", "P d 1.6"));
    EXPECT_THAT(boxes, ElementsAre("S2"));

    // The second argument fills the view's parameter, so the only row open is that of Q and the
    // others keep their values.
    run("openfile('bitem_v', 'Q').goodno = 'e'");
    EXPECT_THAT(lines(), ElementsAre("P a 1.6", "Q e 1.5", "P d 1.6"));
}

TEST_F(SitePrograms, LeaveChangesToHandedRowsForTheCallerToWrite) {
    const View view = View("all", from(bitem)).updatable({});
    RowBuffer buffer(store, view);
    SiteProgram program(session, {}, showBox);
    // Registered under the name that the script opens, so its openfile() finds these rows and not
    // the stored table. The same script then changes nothing in the store until the buffer is
    // written.
    program.tables().add("bitem", buffer);

    program.run(write(kBillChanges));
    EXPECT_THAT(lines(), ElementsAre());
    buffer.write();
    EXPECT_THAT(lines(), ElementsAre("P a 1.6", "Q b 1.5", "P d 1.6"));
}

TEST_F(SitePrograms, RefuseWhatATableCannotTake) {
    // The first name is looked up whole, with its semicolon, and matches no table. The remove()
    // fails because bitem is empty and so has no current row.
    const std::pair<const char*, const char*> cases[] = {
        {"openfile('goods; drop table goods')", "沒有資料表"},
        {"openfile('goods').insert({nosuch: 1})", "nosuch"},
        {"openfile('goods').unit = '一二三'", "unit"},
        {"openfile('goods').cost = '貴'", "不是數字"},
        {"openfile('bitem').remove()", "沒有目前記錄"},
        {"getbotno('goods', 'cost', 'C', '1')", "不是文字欄位"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { run(text); }, ThrowsMessage<ScriptError>(HasSubstr(reason)));
    // Both rows are still there, so no refused call left an insert or a deletion behind.
    EXPECT_EQ(store.count(goods), 2);
}

TEST_F(SitePrograms, OpenonlyFailsWhileTheTableIsInUse) {
    // The program's own openfile() already counts as use, so openonly() fails within the same
    // program, with a box as well as an error. The blanks around the name are dropped.
    EXPECT_THROW(run("openfile('goods'); cTablename = ' goods '; openonly();"), ScriptError);
    EXPECT_THAT(boxes, ElementsAre("W檔案使用中(goods)"));

    // Closing the table first makes openonly() possible. It ends with the program, or the other
    // session could not read the new cost.
    run("openfile('goods'); closefile('goods'); openonly('goods').cost = 3;");
    const Session other(site.folder(), desktop);
    EXPECT_EQ(other.store().findOrBlank(goods.goodno, "A1")[goods.cost], 3);
    // The other session has read goods and still has it in use, which now keeps this one from
    // having it alone.
    EXPECT_THAT([&] { run("openonly('goods')"); }, ThrowsMessage<ScriptError>(HasSubstr("其他工作站")));
}

TEST_F(SitePrograms, AnEndlessOneAsksWhetherToGoOn) {
    Environment extras;
    // How long a program may run before the question comes; kept short so that the test does not
    // wait.
    extras.patience = std::chrono::milliseconds(250);
    // The box is added first, so the size is 1 on the first question, answered 6 for yes, and 2 on
    // the second, answered 7 for no.
    const ShowBox yesThenNo = [this](const QString& text) { return (boxes << text).size() == 1 ? 6 : 7; };

    // The loop never moves off the first row, so eof() stays false. After yes the waiting starts
    // again, and after no the program ends with an error.
    EXPECT_THROW(
        runSiteProgram(session, write("for (openfile('goods'); !goods.eof();) {}"), extras, yesThenNo),
        ScriptError);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith('Y') && boxes[0].contains("a.prg"));
}

TEST_F(SitePrograms, TheDocumentedPriceImportReadsUtf8AndBig5) {
    // The first file is UTF-8 with a byte order mark, which must not become part of the first
    // number, and the second is Big5 with CRLF line ends. B9 is not in goods, so each file updates
    // one price.
    for (const auto& [file, price] :
         {std::pair{QByteArray("\xEF\xBB\xBF墊片,1.25\nB9,7\n"), 1.25_d}, {toBig5(u"墊片,3\r\n"), 3}}) {
        site.write("upd/prices.txt", file);
        // The program comes from the documentation, so an example there that no longer runs fails
        // this test.
        run(docExample("prg/prices.prg"));
        EXPECT_EQ(store.findOrBlank(goods.goodno, "墊片")[goods.listprice], price);
        EXPECT_EQ(boxes.last(), "S已更新 1 筆售價");
    }
}

} // namespace
} // namespace pdvex::test
