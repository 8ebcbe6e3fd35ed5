/*
 * Drives the maintenance forms and the settings console of the program as a user would: a story
 * fills fields, types keys and answers message boxes, then checks the files, tables and settings
 * left behind. ToolsStory supplies one goods row and the shortcuts, and ConsoleWithAnother adds a
 * second workstation and a database that can be made to refuse connections. A box stays open until
 * it is answered, so each expected message has to be answered in order before the next input.
 * Several tools end the program, and a story then has to restart before it opens another form.
 */
#include "core/operation_log.h"
#include "core/session.h"
#include "framework/form.h"
#include "framework/workbench.h"
#include "schema/goods.h"
#include "support/scratch_server.h"
#include "support/story.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>

namespace pdvex::test {
namespace {

using db::goods;

// The single goods row gives the stories a known name to read back, so a changed or untouched
// table shows at once.
class ToolsStory : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given({{goods.goodno, "A1"}, {goods.goodname, "螺絲"}});
    }

    // Returns as soon as the button is clicked. The boxes that the command raises are left to the
    // caller, who answers them in order.
    void maintain(const QString& word) {
        fill("Getkey1", word);
        click("執行維護");
    }
    // The empty marker file makes the next start open the console in place of the usual program.
    // It has to be written before the restart, and it is gone once the console has ended, so each
    // use writes it again.
    void startConsole() {
        site.write("sysinit.exe", "");
        restart();
    }
    // The cast is to a reference, so a widget of another kind throws std::bad_cast and does not
    // yield a null pointer.
    QString label(const QString& name) const { return dynamic_cast<QLabel&>(find(name)).text(); }
    // Reads the file of this workstation from disk, so it shows what was really saved and also
    // works after the program has ended.
    Settings saved() const { return Settings::load(site.path("sysinit.ovl")); }
    bool exists(const QString& name) const { return QFile::exists(site.path(name)); }
};

TEST_F(ToolsStory, TheRebuildToolRunsCommandsThenEndsTheProgram) {
    site.write("prg/hello.prg", "msgbox('S哈囉')");
    menu("系統資料索引");
    maintain("@select goodno, goodname from goods");
    EXPECT_TRUE(box().endsWith("A1 | 螺絲"));
    answer("共 1 筆");
    answer("完成select goodno, goodname from goods指令,請繼續<@QUIT結束>");
    EXPECT_EQ(focus(), "Getkey1");
    maintain("@do hello");
    answer("哈囉");
    answer("完成do hello指令,請繼續<@QUIT結束>");
    // An unknown program gives only its own message. The completion box that follows a command
    // that ran is not expected here.
    maintain("@do nothing");
    answer("找不到程式 nothing");
    maintain("@quit");
    answer("結束資料維護");

    // A table name after # ties the command to that table in a full run over the tables. The
    // single 帽 in the stored name shows that the command ran once and not for every table.
    maintain("#GOODS@update goods set goodname = goodname || '帽'");
    screenshot("autondx");
    answer("資料索引完成");
    EXPECT_THAT(stored({goods.goodname}), ElementsAre("螺絲帽"));
    EXPECT_FALSE(isRunning());
}

TEST_F(ToolsStory, TheProgressShowsThePercentOfTheTablesDoneAndAFullHundredAtTheEnd) {
    site.write("prg/hello.prg", "msgbox('S哈囉')");
    // Looks the form up anew at each call, because a restart between two tables replaces the form
    // and its progress bar.
    const auto progress = [this] {
        return bench().opened("autondx")->findChild<QProgressBar*>("Stextbox1")->text();
    };
    // The command of a table runs before that table is counted.
    for (const auto& [table, shown] : {std::pair("CASHOTRB", "   1%"), {"ADDR", "  61%"}}) {
        menu("系統資料索引");
        EXPECT_EQ(progress(), "");
        maintain(QString("#%1@do hello").arg(table));
        // The box of hello.prg holds the run in the middle, which is the only moment when a
        // partial percent can be read. Answering it lets the remaining tables run through to 100%.
        EXPECT_EQ(progress(), shown);
        screenshot(QString("autondx-%1").arg(table));
        answer("哈囉");
        EXPECT_EQ(progress(), "100%");
        answer("資料索引完成");
        // The finished run has ended the program, so the next table needs a new start.
        restart();
    }
    menu("系統資料索引");
    fill("Getkey1", "BAK\\");
    click("結構更新");
    EXPECT_EQ(progress(), "100%");
    answer("資料結構更新完成");
}

TEST_F(ToolsStory, AStructureUpdateKeepsARefusedSourceAndStopsForOtherUsers) {
    menu("系統資料索引");
    // A blank source is refused with a message and the form stays open, so the same form takes the
    // next source.
    fill("Getkey1", " ");
    click("結構更新");
    answer("請輸入資料來源的目錄");
    fill("Getkey1", "BAK\\");
    click("結構更新");
    answer("資料結構更新完成");
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(exists("bak/st.dbc"));

    restart();
    // A second session on the same folder stands for another user. It has to stay alive until the
    // end of the test, or the update would find nobody else and go ahead.
    const Session other(site.folder(), desktop);
    menu("系統資料索引");
    fill("Getkey1", "NEW");
    click("結構更新");
    answer("資料庫:PD使用中,請離線後,確認無使用者正在使用");
    // The refusal ends the program as well, and the goods row is as it was.
    EXPECT_FALSE(isRunning());
    EXPECT_THAT(stored({goods.goodname}), ElementsAre("螺絲"));
}

TEST_F(ToolsStory, TheLinkFormNeedsALinkThatIsOn) {
    setmark(289, "  ");
    setmark(104, "1");
    // The marks are changed in the settings of a running program, so a new start is made before
    // the form is opened.
    restart();
    menu("ERP 連結設定");
    screenshot("delerp");
    EXPECT_EQ(focus(), "Command2");
    click("連結");
    answer("未設定資料連結,無法執行!");
    click("放棄");
    EXPECT_FALSE(isRunning());
    const RowSet rows = session().log().rows();
    // Stops the test on an empty log, since the next line would otherwise index row -1.
    ASSERT_GT(rows.size(), 0);
    const Record last = rows[rows.size() - 1];
    EXPECT_EQ(QStringList({last.at(1).text(), last.at(2).text(), last.at(4).text()}),
              QStringList({"ERP連結離開", session().exitKey(), "pdvex"}));
}

TEST_F(ToolsStory, TheConsoleEditsTheSettingsAndLeavesNoMarker) {
    setmark(40, "1");
    const QString address = "新北市新莊區中正路一二三四巷五六弄七十八號九樓之十";
    const QString english = "No. 18, Gongye 1st Rd., Xitun Dist., Taichung 40755";
    startConsole();
    EXPECT_EQ(label("footer"), "系統日期:20240105   時間:09:30:00");
    screenshot("kvtool");
    // Each \n is Enter: 1 picks the menu item, 40 the position, and the entry then shows the value
    // stored there.
    type("1\n40\n");
    EXPECT_EQ(text("entry"), "1");
    // Here 0 is the new value of position 40. At the menu the same input would end the console.
    type("0\n");
    answer("參數設定完成");
    type("2\n5\n尺\n");
    answer("參數設定完成");
    type("2\n5\n");
    EXPECT_EQ(text("entry"), "尺");
    screenshot("kvtool-mark");
    // Enter alone saves the value as shown, so 尺 is still there in the check at the end.
    type("\n");
    answer("參數設定完成");
    type("b\n_XADDRESS\n" + address + "\n");
    answer("變數設定完成");
    // The name is found in lower case too, and an empty line keeps the address entered just
    // before.
    type("b\n_xaddress\n\n");
    answer("變數設定完成");
    type("b\n_xeaddress1\n" + english + "\n");
    answer("變數設定完成");
    type("b\nnone\n");
    answer("沒有這個變數:none");
    type("g\nwork\n");
    answer("暫存檔路徑設定完成");
    type("k\n");
    answer("頁數選擇設定完成");
    EXPECT_EQ(text("entry"), "K");
    // Storing ! at position 97 switches the title to English at once, without a restart.
    type("a\n97\n!\n");
    answer("參數設定完成");
    EXPECT_EQ(title(), "Parameter settings management system");
    // An empty line in place of a variable name ends the console, just as 0 does at the menu.
    type("b\n\n");

    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(exists("sysinit.exe"));
    EXPECT_EQ(saved().address, address);
    EXPECT_EQ(saved().eaddress1, english);
    EXPECT_EQ(saved().temppath, "work\\");
    EXPECT_TRUE(saved().pagesAsked());
    // Four positions from 4 on are read: 0 at 4, the wide character over 5 and 6, and 0 at 7.
    EXPECT_EQ(saved().getnmark('2', 4, 4), "0尺0") << "the character fills positions 5 and 6";
    restart();
    EXPECT_TRUE(isRunning()) << "no login any more";
}

TEST_F(ToolsStory, TheConsoleRefusesAPositionOutOfRangeAsItWasTypedAndSavesNothing) {
    startConsole();
    const QByteArray before = site.read("sysinit.ovl");
    // The cases are two numbers above the range, one below it and no number at all.
    for (const QString typed : {"501", "401", "0", ""}) {
        type("1\n" + typed);
        if (typed.isEmpty())
            press(Qt::Key_Backspace);
        type("\n");
        EXPECT_EQ(text("entry"), typed) << "the entry keeps what was typed";
        EXPECT_EQ(label("prompt"), "輸入參數<1-400>:") << "no item opens for " << typed.toStdString();
        EXPECT_EQ(label("refused"), "參數位置只能是 1 到 400");
        if (typed == "501")
            screenshot("kvtool-refused");
        // What is typed next goes nowhere: the entry takes three digits at most, and no letter.
        type("0x\n");
        // The x is dropped and the 0 is added only where there is room: 501 stays 501, 0 becomes
        // 00, and the empty entry becomes 0.
        EXPECT_EQ(text("entry"), (typed + "0").left(3));
        // Escape returns to the menu and clears the refusal, so the next round can begin with its
        // menu choice again.
        press(Qt::Key_Escape);
        EXPECT_EQ(label("prompt"), "功能選擇<0->K>:");
        EXPECT_EQ(label("refused"), "");
    }
    EXPECT_EQ(site.read("sysinit.ovl"), before) << "nothing saved";

    // 400 is the last position allowed, so it opens the item that 401 did not.
    type("1\n400\n");
    EXPECT_EQ(label("prompt"), "改為:");
    type("z\n");
    answer("參數設定完成");
    type("0\n");
    EXPECT_EQ(saved().getmark(400), "z");
}

TEST_F(ToolsStory, TheConsoleSavesOnlyWhatItChangedOverWhatAnotherWorkstationSavedMeanwhile) {
    // On the server another workstation has a folder of its own; in files it is a second copy here.
    const ScratchSite own(Engine::Sqlite);
    if (engine == Engine::Postgres)
        own.write("data/server.conf", site.read("data/server.conf"));
    const QString otherFolder = engine == Engine::Postgres ? own.folder() : site.folder();
    // Opens a session, edits a full copy of its settings and saves it. The session closes on
    // return, so each call acts like a separate short run of the other workstation.
    const auto otherSaves = [&](const std::function<void(Settings&)>& edit) {
        Session other(otherFolder, desktop);
        Settings changed = other.settings();
        edit(changed);
        other.saveSettings(changed);
    };
    Settings pictures = session().settings();
    pictures.set(Settings::kPictureFolderAt, R"(D:\pics\a\)");
    session().saveSettings(pictures);
    startConsole();
    type("1\n250\n");
    // The console already has its item open and therefore holds settings from before this title.
    // Its save of 3 must not bring the old title back.
    otherSaves([](Settings& settings) { settings.title = "大同精密"; });
    type("3\n");
    answer("參數設定完成");
    // One character of the picture folder, while the other saves that folder and the logo beside it.
    type("a\n9\n");
    otherSaves([](Settings& settings) {
        settings.set(Settings::kPictureFolderAt, R"(E:\pics\a\)");
        settings.set(Settings::pictureFileAt(0), "logo.jpg");
    });
    type("b\n");
    answer("參數設定完成");
    type("0\n");
    EXPECT_FALSE(isRunning());

    restart();
    const Session other(otherFolder, desktop);
    for (const Settings& settings : {session().settings(), other.settings()}) {
        EXPECT_EQ(settings.title, "大同精密");
        EXPECT_EQ(settings.quantityMask().decimals, 3);
        EXPECT_EQ(settings.pictureFolder(), R"(D:\pics\b\)") << "the folder as the console saved it, whole";
        EXPECT_EQ(settings.pictureFile(0), "logo.jpg");
    }
}

/// Another workstation of the firm for the stories of the console and of a form that saves the settings: on
/// the server a folder of its own, in files a second copy of the program here. Each of its saves is a session
/// of its own, as a start of the program is.
class ConsoleWithAnother : public ToolsStory {
protected:
    void SetUp() override {
        ToolsStory::SetUp();
        if (engine == Engine::Postgres)
            own_.write("data/server.conf", site.read("data/server.conf"));
    }
    QString otherFolder() const { return engine == Engine::Postgres ? own_.folder() : site.folder(); }
    void otherSaves(const std::function<void(Settings&)>& edit) {
        Session other(otherFolder(), desktop);
        Settings changed = other.settings();
        edit(changed);
        other.saveSettings(changed);
    }
    /// The firm's database refuses every connection, as a stopped server does, or takes them again.
    void serverStops(bool stops) const {
        // Takes the name out of the connection string: from "host=x dbname=abc user=u" the first
        // cut leaves "abc user=u" and the second "abc".
        const QString database = site.server().section("dbname=", 1).section(' ', 0, 0);
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_EQ(
            administer(
                QString("ALTER DATABASE %1 ALLOW_CONNECTIONS %2").arg(database, stops ? "false" : "true")),
            "");
        // ALLOW_CONNECTIONS affects new connections only, so the open ones are ended here. This
        // comes after the ALTER, so that a session cut off cannot connect again at once.
        administer("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database +
                   "'");
    }

    /// The console sets 3 quantity decimals while the firm's server is stopped; gives the item's box.
    QString consoleSetsDecimalsWithoutTheServer() {
        startConsole();
        type("1\n250\n");
        serverStops(true);
        type("3\n");
        return box();
    }

    const ScratchSite own_{Engine::Sqlite};
};

TEST_F(ConsoleWithAnother, EachItemReachesTheFirmAsItIsMadeSoThatASaveBetweenTwoItemsStays) {
    startConsole();
    type("1\n250\n3\n");
    answer("參數設定完成");
    // Between two items of the console, the other saves the same decimals and the one beside them.
    otherSaves([](Settings& settings) {
        settings.set(Settings::kQuantityDecimalsAt, "0");
        settings.set(Settings::kAmountDecimalsAt, "4");
    });
    // The other has set 0 and 4 over the console's 3. Showing 4 here proves that the settings were
    // read again, and saving 1 must not carry the old 3 back over the 0.
    type("1\n252\n");
    EXPECT_EQ(text("entry"), "4") << "the item starts from the settings as they stand now";
    type("1\n");
    answer("參數設定完成");
    type("0\n");
    EXPECT_FALSE(isRunning());

    restart();
    const Session other(otherFolder(), desktop);
    for (const Settings& settings : {session().settings(), other.settings()}) {
        EXPECT_EQ(settings.quantityMask().decimals, 0) << "the other's later save";
        EXPECT_EQ(settings.amountMask().decimals, 1) << "the console's later item";
    }
}

TEST_F(ConsoleWithAnother, AnItemSavedWhileTheServerIsStoppedSaysSoAndReachesTheFirmAtTheNextStart) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files reaches no server";
    const QString told = consoleSetsDecimalsWithoutTheServer();
    screenshot("kvtool-unshared");
    // Only the beginning and the end are compared, because the text between them is left open.
    EXPECT_TRUE(told.startsWith("參數設定完成\n\n這次的修改已存在本工作站,但還沒送到公司:"))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("\n本工作站下次啟動或開啟畫面時會送到公司")) << told.toStdString();
    answer(told.section(u'\n', 0, 0));
    // An item that the console refuses saves nothing, here or at the firm.
    type("b\nnone\n");
    answer("沒有這個變數:none");
    type("0\n");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(saved().quantityMask().decimals, 3) << "the save here stands";

    serverStops(false);
    // This has to be checked before the restart, which is what sends the waiting 3 to the firm.
    EXPECT_EQ(Session(otherFolder(), desktop).settings().quantityMask().decimals, 2) << "not at the firm yet";
    restart();
    EXPECT_EQ(Session(otherFolder(), desktop).settings().quantityMask().decimals, 3);
}

TEST_F(ConsoleWithAnother, AFormSavedWhileTheServerIsStoppedSaysSoAsTheConsoleDoesAndItsSaveStands) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files reaches no server";
    menu("系統參數設定");
    click("mark250");
    // Up raises the decimals from 2 to 3 in the form. The server stops only afterwards, so the
    // form opens normally and just its save cannot reach the firm.
    press(Qt::Key_Up);
    serverStops(true);
    click("Command1");
    const QString told = box();
    screenshot("sysmark-unshared");
    EXPECT_TRUE(
        told.startsWith("系統參數更新完成,請關閉本系統,重新進入\n\n這次的修改已存在本工作站,但還沒送到公司:"))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("\n本工作站下次啟動或開啟畫面時會送到公司")) << told.toStdString();
    answer(told.section(u'\n', 0, 0));
    EXPECT_EQ(saved().quantityMask().decimals, 3) << "the save here stands";

    serverStops(false);
    restart();
    EXPECT_EQ(Session(otherFolder(), desktop).settings().quantityMask().decimals, 3);
}

TEST_F(ConsoleWithAnother, WhereTheServerIsBackBeforeTheConsoleEndsItsEndSendsWhatAnItemCouldNot) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files reaches no server";
    answer(consoleSetsDecimalsWithoutTheServer().section(u'\n', 0, 0));
    // With the server back while the console still runs, ending it is enough to send the item, and
    // no restart is needed.
    serverStops(false);
    type("0\n");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(Session(otherFolder(), desktop).settings().quantityMask().decimals, 3);
}

TEST_F(ConsoleWithAnother, AnItemThatALaterSaveElsewhereOvertookBeforeItReachedTheFirmIsKeptAndTold) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files reaches no server";
    answer(consoleSetsDecimalsWithoutTheServer().section(u'\n', 0, 0));
    type("0\n");
    EXPECT_FALSE(isRunning());
    // Taken before the restart merges the two saves, to compare with the copy that the merge puts
    // aside.
    const QByteArray own = site.read("sysinit.ovl");

    // The server is back, and the other saves the same decimals, and the one beside them, after the console.
    serverStops(false);
    // Which save wins depends on which is later, so the pause keeps the two saves clearly apart in
    // time.
    QThread::msleep(30);
    otherSaves([](Settings& settings) {
        settings.set(Settings::kQuantityDecimalsAt, "0");
        settings.set(Settings::kAmountDecimalsAt, "4");
    });
    restart();
    const QStringList kept = QDir(site.path("bak")).entryList({"overtaken-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(site.read("bak/" + kept[0] + "/sysinit.ovl"), own);
    screenshot("kvtool-overtaken");
    const QString told = box();
    // Only the quantity decimals are listed, since both sides changed them. The amount decimals
    // were changed by the other alone and are taken over without a word.
    EXPECT_TRUE(told.startsWith(
        "系統參數檔 sysinit.ovl 在本工作站修改後,其他工作站又修改了,已合併兩邊的修改;"
        "下列設定兩邊都修改了,改用公司較晚的:\n系統參數設定 [05]數量小數\n本工作站原來的檔案存放在 "))
        << told.toStdString();
    answer(told.section(u'\n', 0, 0));
    for (const Settings& settings : {session().settings(), Session(otherFolder(), desktop).settings()}) {
        EXPECT_EQ(settings.quantityMask().decimals, 0) << "the other's later save";
        EXPECT_EQ(settings.amountMask().decimals, 4);
    }
}

TEST_F(ToolsStory, TheConsoleTestsAConnectionToADatabaseServerAndKeepsNoPassword) {
    const ScratchServer server;
    const ServerLogin login = server.login();
    startConsole();
    type("j\n" + login.server + "\n");
    EXPECT_EQ(text("entry"), "KVERP");
    // The entry comes with a proposed database name, and the five backspaces remove its five
    // letters before the name of the scratch server is typed.
    type("\b\b\b\b\b" + login.database + "\n" + login.user + "\nsecret");
    // displayText gives what is seen on the screen, here one star for each of the six letters,
    // while text would give the password itself.
    EXPECT_EQ(dynamic_cast<QLineEdit&>(find("entry")).displayText(), "******");
    screenshot("kvtool-server");
    type("\n");
    answer("通道測試成功");
    // The empty line accepts the proposed database name. The failed test leaves the console open
    // for the next choice.
    type("j\n/nowhere\n\npdvex\nsecret\n");
    answer("通道無法建立,測試失敗");
    EXPECT_EQ(title(), "參數設定管理系統");
    type("j\n\n");
    EXPECT_FALSE(exists("sysinit.exe"));
    EXPECT_FALSE(site.read("sysinit.ovl").contains("secret"));
}

TEST_F(ToolsStory, TheConsoleRefusesAWrongPasswordAndGoesOn) {
    const ScratchServer server;
    const ServerLogin login = server.passwordLogin();
    // Has to exist before the console starts, so that the lines of the refused connection are
    // caught.
    const CapturedLog log;
    startConsole();
    const QString asked = "j\n" + login.server + "\n\b\b\b\b\b" + login.database + "\n" + login.user + "\n";
    // The wrong password is the right one without its last character. Searching for this shorter
    // text therefore finds either of the two.
    type(asked + login.password.chopped(1) + "\n");
    screenshot("kvtool-server-refused");
    answer("通道無法建立,測試失敗");
    EXPECT_EQ(title(), "參數設定管理系統");
    type(asked + login.password + "\n");
    answer("通道測試成功");
    type("k\n");
    answer("頁數選擇設定完成");
    type("0\n");

    EXPECT_FALSE(isRunning());
    const QString written = log.lines().join('\n');
    // Without this line in the log the search that follows could pass simply because nothing had
    // been logged.
    ASSERT_TRUE(written.contains("password authentication failed")) << written.toStdString();
    EXPECT_FALSE(written.contains(login.password.chopped(1))) << written.toStdString();
    EXPECT_FALSE(anyFileHolds(site.folder(), login.password.chopped(1)));
}

TEST_F(ToolsStory, TheConsoleComesUpWhenTheDatabasesDoNot) {
    site.write("data/server.conf", "host=/nowhere");
    startConsole();
    type("c\nselect 1\n");
    EXPECT_TRUE(box().startsWith("無法連接資料庫伺服器"));
    answer(box().section('\n', 0, 0));
    EXPECT_EQ(text("entry"), "select 1");
    // A blank command leaves the command prompt, so that the 0 is taken as the menu choice that
    // ends the console.
    type(" \n0\n");
    EXPECT_FALSE(exists("sysinit.exe"));
}

TEST_F(ToolsStory, TheBackupFormCopiesTheDataWithTheSettings) {
    startConsole();
    type("c\nDO FORM pbackup\n");
    screenshot("pbackup");
    // The question about other users comes first on every attempt, even for a target that is then
    // refused.
    const auto backUpTo = [this](const QString& target, const QString& message) {
        fill("target", target);
        click("確定");
        answer("請確定其他人員已離開系統，以免造成資料的流失", "Yes");
        answer(message);
    };
    backUpTo(" ", "目錄不可為空白，請輸入");
    backUpTo("nowhere", "資料庫存放目錄不存在，請先建立");
    backUpTo("data", site.path("data") + " 是程式或資料目錄,不可存放備份");
    backUpTo("BAK", "資料庫備份完成，請重新進入系統");
    click("離開");

    EXPECT_EQ(text("entry"), "DO FORM pbackup");
    // The match is exact: the data files and the settings lie side by side in the target, with no
    // other file among them.
    EXPECT_THAT(QDir(site.path("bak")).entryList(QDir::Files),
                ElementsAre("ck.dbc", "cr.dbc", "ga.dbc", "pd.dbc", "st.dbc", "sysinit.ovl"));
}

TEST_F(ToolsStory, AWeekdayBackupFillsTheSetOfTheDayAndEndsTheProgram) {
    Settings settings = saved();
    settings.bkdisk = site.path("usb");
    settings.bkdir = "KV_BACK\\";
    session().saveSettings(settings);
    // This day is a Sunday, day 7 in Qt's count from Monday, and set 7 is the one examined below.
    desktop.date = QDate(2024, 1, 7);
    site.write("prg/own.prg", "");
    const QString question = "備份目錄不存,產生備份目錄", parent = site.path("usb/KV_BACK/PDVEX");

    startConsole();
    type("c\ndo backupcld\n");
    answer("設定備份磁碟不存在,請檢查設定");
    QDir().mkpath(settings.bkdisk);
    // The refused command is still in the entry, so Enter alone runs it again now that the disk
    // folder exists.
    type("\n");
    answer(question + '[' + parent + ']', "No");
    type("do backup7\n");
    answer(question + parent, "Yes");
    answer("備份完成,請離開系統,重新進入!");

    EXPECT_FALSE(exists("sysinit.exe"));
    // Set 1 is only checked to exist, while set 7 must hold the settings, the data, the programs
    // and the reports.
    for (const QString name : {"1", "7/sysinit.ovl", "7/data/st.dbc", "7/prg/own.prg", "7/rpt/rpmanucmd.frx"})
        EXPECT_TRUE(exists("usb/KV_BACK/PDVEX/" + name)) << name.toStdString();
}

TEST_F(ToolsStory, AWeekdayBackupKeepsItsFolderSettingCleaned) {
    Settings settings = saved();
    settings.bkdisk = site.path("nowhere");
    settings.bkdir = " KV_BACK\\ ";
    session().saveSettings(settings);
    // The brackets make a blank left at either end of the folder name visible.
    site.write("prg/show.prg", "msgbox('S[' + _xbkdir + ']')");
    menu("系統資料索引");
    maintain("@do backup7");
    answer("設定備份磁碟不存在,請檢查設定");
    answer("完成do backup7指令,請繼續<@QUIT結束>");
    // The backup was refused for its missing disk, yet the variable is already cleaned: the blanks
    // and the trailing backslash are gone in memory, while the file still holds the old text.
    maintain("@do show");
    answer("[KV_BACK]");
    answer("完成do show指令,請繼續<@QUIT結束>");
    EXPECT_EQ(saved().bkdir, " KV_BACK\\ "); // until the settings are saved again
}

} // namespace
} // namespace pdvex::test
