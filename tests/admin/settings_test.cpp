/*
 * Tests the screens that edit the program's settings, which exist twice: in the running session
 * and in the file sysinit.ovl. SettingsForms works with one workstation and compares both after a
 * save. TwoWorkstations adds a second running program, and turnTo() decides which of the two
 * windows the clicks and keys go to. On the database server each program has its own folder and
 * file, and changes pass between them through the firm's server; in files both share one folder. A
 * running program keeps the settings it read at its start, apart from its own saves, so many
 * stories start both anew before the last comparison.
 */
#include "app/application/application.h"
#include "core/operation_log.h"
#include "core/session.h"
#include "framework/workbench.h"
#include "platform/desktop/files.h"
#include "platform/store/maintenance.h"
#include "platform/values/text.h"
#include "production/rules/orders.h"
#include "schema/counters.h"
#include "schema/master_counters.h"
#include "support/story.h"

#include <QColorDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace pdvex::test {
namespace {

using namespace db;

constexpr char kFirst = Settings::kFirst;

class SettingsForms : public Story {
protected:
    // Reads the file afresh at each call, so it shows what was written and not what the session
    // holds in memory.
    Settings onFile() const { return Settings::load(site.path("sysinit.ovl")); }

    void saveParameters() {
        click("Command1");
        answer("系統參數更新完成,請關閉本系統,重新進入");
    }

    // Edits a copy and saves it through the session, so that memory and file change without a
    // screen.
    void change(const std::function<void(Settings&)>& edit) {
        Settings changed = session().settings();
        edit(changed);
        session().saveSettings(changed);
    }

    /// Picks an option by its number from 1; many groups have the same labels.
    void choose(const QString& group, int option) {
        QWidget& button = *find(group).findChild<QWidget*>(QString("Option%1").arg(option));
        // Clicks near the left edge at half height, since the middle of a wide button may lie
        // beyond its label.
        clickAt(button, {8, button.height() / 2});
    }
};

TEST_F(SettingsForms, EachParameterLandsInItsPlaceAndNothingElseMoves) {
    // Fills places around those that the form edits with values that stand out, so that a write at
    // a wrong position or of a wrong length shows up in the comparison.
    change([](Settings& settings) {
        settings.setmark(kFirst, 275, 14, "zzzzzzzzzzzzzz");
        settings.setmark('0', 1, 40, QString(40, u'0'));
        settings.setmark('3', 143, 8, "neighbor");
        settings.setmark('4', 61, 4, "鄰居");
    });
    Settings expected = session().settings();
    const QString phrasesOnFile = onFile().at(Settings::kPhrasesAt);
    // The start puts another value in force for this run than the file holds. If the two were
    // equal, the check at the end that this value is not written would prove nothing.
    ASSERT_NE(phrasesOnFile, expected.at(Settings::kPhrasesAt));

    menu("系統參數設定");
    // The forty zeros set above do not show as a folder: the form offers "jpg\" instead, and the
    // save writes that.
    EXPECT_EQ(text("mark0_1"), "jpg\\");
    click("年月日");
    click("啟動密碼");
    choose("mark289", 2);
    // A wide character takes two places. Of "批發" only 批 fits, and of "A價" only A, so the four
    // places from 296 read "批A".
    fill("mark296", "批發"); // room for one character
    fill("mark298", "A價");  // and not for half of one
    // The leading blanks are dropped on saving.
    fill("mark4_31", "  D:\\總帳\\data");
    // Only the digits are kept: "0a3b00" becomes "0300".
    fill("mark0_81", "0a3b00");
    click("mark250");
    // The spinner stops at 3 however often the key is pressed. Together with the "Z" put in place
    // 249 below, this gives the "Z3" expected there.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Up);
    screenshot("parameters");

    click("單號設定");
    choose("mark262", 2);
    fill("mark249", "Z");
    fill("mark242", "");
    screenshot("numbering");

    click("自訂欄位設定");
    fill("mark3_343", "表面處理");
    // This text needs nine places and there are eight. The last character would be cut in half, so
    // it is left out whole and seven places are used.
    fill("mark2_333", "a付款條件");
    // Tab moves on to the control beside the field and Space switches it on, which is the "1"
    // expected in string 2 at place 345.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    screenshot("user-fields");
    saveParameters();

    // Each entry gives the string, the first place counted from 1, the length and the value.
    // Applied to the settings from before the save, they must yield exactly what the form wrote.
    const std::tuple<char, int, int, QString> written[] = {
        {kFirst, 31, 1, "2"},
        {kFirst, 40, 1, "1"},
        {kFirst, 275, 16, QString(14, u' ') + "10"},
        {kFirst, 296, 4, "批A"},
        {kFirst, 249, 2, "Z3"},
        {kFirst, 262, 1, "1"},
        {kFirst, 242, 1, ""},
        {'0', 1, 40, "jpg\\"},
        {'0', 81, 5, "0300"},
        {'4', 31, 30, "D:\\總帳\\data"},
        {'3', 343, 8, "表面處理"},
        {'2', 333, 8, "a付款條"},
        {'2', 345, 1, "1"},
    };
    for (const auto& [string, at, length, value] : written)
        expected.setmark(string, at, length, value);
    EXPECT_TRUE(session().settings() == expected);
    // What the start set for this run only, the form does not show, nor write.
    expected.set(Settings::kPhrasesAt, phrasesOnFile);
    // Compares string by string first, so that a failure names the string that differs; the
    // comparison of the whole comes after.
    for (const char string : Settings::kMainStrings)
        EXPECT_EQ(onFile().getnmark(string, 1, 500), expected.getnmark(string, 1, 500)) << string;
    EXPECT_TRUE(onFile() == expected);
    EXPECT_EQ(bench().opened("setmark"), nullptr);
}

TEST_F(SettingsForms, TheDepthStepsToSixButTakesMoreWhenTyped) {
    // From 05 two steps up would give 7, but the arrow stops at 6.
    setmark(266, "05");
    menu("系統參數設定");
    click("mark266");
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    saveParameters();
    EXPECT_EQ(onFile().at(Settings::kExplosionDepthAt), "06");

    menu("系統參數設定");
    click("mark266");
    press(Qt::CTRL | Qt::Key_A);
    type("12");
    saveParameters();
    // Opening and saving without a change must not pull the typed 12 back to the arrow's limit.
    menu("系統參數設定");
    saveParameters();
    EXPECT_EQ(onFile().at(Settings::kExplosionDepthAt), "12");
}

TEST_F(SettingsForms, TheTemporaryFolderChangesOnlyWhenOneIsTyped) {
    const QString tooLong = "a\\folder\\that\\is\\longer\\than\\its\\box\\";
    // The saved folder is longer than the entry box, so a form that wrote back what its box shows
    // would cut it short.
    change([&](Settings& settings) { settings.temppath = tooLong; });
    // The saves build on each other, so the cases that keep the long folder come before those that
    // replace it. No value means that the box is not touched. " work" loses its blank and gains a
    // closing backslash, while "other\" gets no second one.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, tooLong}, {"", tooLong}, {" work", "work\\"}, {"other\\", "other\\"}};
    for (const auto& [typed, kept] : cases) {
        menu("系統參數設定");
        if (typed)
            fill("xtemppath", *typed);
        saveParameters();
        EXPECT_EQ(onFile().temppath, kept);
    }
}

TEST_F(SettingsForms, CancellingTheColourDialogBringsBackTheSavedColour) {
    // Without a colour the dialog is first turned to red and then cancelled, so that there is a
    // choice to be dropped.
    const auto pick = [&](std::optional<QColor> colour) {
        click("更改顏色");
        auto& dialog = dynamic_cast<QColorDialog&>(front());
        perform([&] {
            dialog.setCurrentColor(colour.value_or(Qt::red));
            colour ? dialog.accept() : dialog.reject();
        });
    };
    menu("系統參數設定");
    pick(QColor(1, 2, 3));
    // Cancelling goes back to the colour on file, not to the one accepted a moment before, so the
    // save writes the default.
    pick(std::nullopt);
    saveParameters();
    EXPECT_EQ(onFile().formrgb, Settings::kDefaultColour);

    menu("系統參數設定");
    pick(QColor(1, 2, 3));
    saveParameters();
    // Red is the lowest byte, then green, then blue: 1 + 512 + 196608 = 197121.
    EXPECT_EQ(onFile().formrgb, 1 + 2 * 256 + 3 * 65536);
}

// Counters live in database tables and not in the settings: each is written when its entry is
// done, without the form's save button.
TEST_F(SettingsForms, ACounterIsWrittenAtOnceAndOnlyWhenItWasChanged) {
    const auto takeOrderNumber = [&] { return kOrderNumbering.take(store(), session().settings()); };
    const Settings before = onFile();
    menu("系統參數設定");
    click("啟動密碼");
    click("單號設定");
    fill("cmdno", "A00099\n"); // into a table without a row

    // The entry has the focus while the counter moves on from 99 to 100 in the table. Leaving it
    // unchanged must not write the older number back, or the next order would get C00100 a second
    // time.
    click("cmdno");
    EXPECT_EQ(takeOrderNumber(), "C00100"); // another workstation, meanwhile
    fill("mopno", "M00007");
    fill("kindseqno", "K0020");
    // Leaves the form without saving. The counters stay as written, but the password switch
    // clicked earlier is dropped.
    click("Command2");

    EXPECT_THAT(stored({mseqno.cmdno, mseqno.mopno}), ElementsAre("C00100|M00007"));
    EXPECT_THAT(stored({baseqno.kindseqno}), ElementsAre("K0020"));
    EXPECT_TRUE(onFile() == before);
    EXPECT_FALSE(session().settings().passwordsOn());
}

TEST_F(SettingsForms, TheLotSwitchActsAtOnceIsLoggedAndSurvivesAnotherOpenForm) {
    setmark(104, "1");
    restart();
    // The parameter form is opened first and saved last. It read the settings before the lot
    // switch was turned on, and its save must not turn it off again.
    menu("系統參數設定");
    menu("精靈參數設定");
    EXPECT_EQ(text("mark6_1"), "不使用");
    click("啟動");
    screenshot("lot-switch");
    press(Qt::ALT | Qt::Key_S);
    answer("進階參數更新完成,請關閉本系統,重新進入");
    saveParameters();

    EXPECT_EQ(onFile().getnmark('6', 1, 3), "100");
    EXPECT_TRUE(menuOffers("批號精靈參數設定"));
    QStringList marks;
    // The log holds entries of other commands too, so only those of this one are gathered: one
    // mark when it began and one when it ended.
    for (const Record& row : session().log().rows()) {
        if (row.at(row.shape().find("cmdname")).text() == u"進階參數設定")
            marks << row.at(row.shape().find("okmark")).text();
    }
    EXPECT_THAT(marks, ElementsAre("START", "END"));

    perform([&] { bench().open("advmark", {}, 2); });
    EXPECT_FALSE(find("mark6_1").isVisible());
}

TEST_F(SettingsForms, AFailedWriteSaysSoAndKeepsTheEntryAndTheSettings) {
    const Settings before = session().settings();
    // A folder in place of the file makes reading and writing fail alike, without any change of
    // permissions.
    ASSERT_TRUE(QFile::remove(site.path("sysinit.ovl")) && QDir().mkdir(site.path("sysinit.ovl")));
    for (const auto& [prompt, control] :
         {std::pair("系統參數設定", "啟動密碼"), std::pair("精靈參數設定", "啟動"),
          std::pair("公司抬頭設定", "xtitle")}) {
        menu(prompt);
        // The firm's cannot be written here either, which the first screen's exchange says once.
        if (engine == Engine::Postgres && prompt == QString("系統參數設定")) {
            EXPECT_TRUE(box().contains("sysinit.ovl: 無法寫入檔案")) << box().toStdString();
            answer(box().section(u'\n', 0, 0));
        }
        // Noted before the click, to show that the same form is still in front after the failure.
        const QString form = title();
        click(control);
        click("Command1");
        // A folder is where the file should be: it can be neither read nor written.
        ASSERT_TRUE(box().contains("無法讀取檔案") || box().contains("無法寫入檔案")) << prompt;
        answer(box().section(u'\n', 0, 0));
        // One box tells of the failure, with no second one behind it.
        EXPECT_EQ(box(), "");
        EXPECT_EQ(title(), form);
        EXPECT_TRUE(session().settings() == before);
        click("Command2");
    }
}

/// Another workstation of the firm, with the program's windows: on the database server one with a program
/// folder of its own, in files a second copy of the program in the same folder.
class TwoWorkstations : public SettingsForms {
protected:
    // The first program is started by the base class. The second folder needs its server.conf
    // before startOther(), as that is what joins it to the same firm.
    void SetUp() override {
        SettingsForms::SetUp();
        if (engine == Engine::Postgres)
            own_.write("data/server.conf", site.read("data/server.conf"));
        startOther();
    }
    void TearDown() override {
        perform([this] { other_.reset(); });
    }

    void startOther() {
        perform([this] {
            other_.reset();
            other_.emplace(engine == Engine::Postgres ? own_.folder() : site.folder(), desktop, screens);
            ASSERT_TRUE(other_->start());
        });
    }
    /// In 公司抬頭設定 of the other workstation.
    void nameTheFirm(const QString& name) {
        // Clicks and keys go to the other window from here until turnTo(nullptr). Each of these
        // helpers gives the input back to this workstation at its end.
        turnTo(&other_->window());
        perform([this] { other_->window().bench().open("settitle"); });
        fill("xtitle", name);
        click("確  定");
        answer("更新完成");
        turnTo(nullptr);
    }
    /// In 系統參數設定 of the other workstation.
    void otherSavesParameters(const std::function<void()>& edit) {
        // `edit` runs while the other window has the input and its form is open, so it may use
        // click() and fill() as usual.
        turnTo(&other_->window());
        perform([this] { other_->window().bench().open("setmark"); });
        edit();
        saveParameters();
        turnTo(nullptr);
    }
    void typeDecimals(const QString& spinner, const QString& decimals) {
        click(spinner);
        press(Qt::CTRL | Qt::Key_A);
        type(decimals);
    }
    /// Each workstation as it starts anew.
    std::pair<Settings, Settings> afterNextStarts() {
        // Settings are read at the start, so only new starts show what each program would run
        // with. The pair holds copies, which stay valid when the programs are ended.
        restart();
        startOther();
        return {session().settings(), other_->session().settings()};
    }

    // Only its folder is used, on the database server. Declared before `other_`, it outlives the
    // program that runs in it.
    const ScratchSite own_{Engine::Sqlite};
    std::optional<Application> other_;
};

// Three saves must all last: the title and the price decimals from the other workstation, the
// quantity decimals from this one. The second round starts from the result of the first, with the
// form opened at the other point in time.
TEST_F(TwoWorkstations, ASettingsSaveKeepsWhatTheOtherSavedMeanwhile) {
    for (const bool formOpenFirst : {false, true}) {
        SCOPED_TRACE(formOpenFirst ? "the form was open before the other saved" : "the other saved first");
        const QString name = formOpenFirst ? "永進熱處理" : "大同精密工業";
        // From 2 decimals up to 3, then down again.
        const Qt::Key arrow = formOpenFirst ? Qt::Key_Down : Qt::Key_Up;
        const int decimals = formOpenFirst ? 2 : 3;
        if (formOpenFirst)
            menu("系統參數設定");
        nameTheFirm(name);
        if (!formOpenFirst)
            menu("系統參數設定");
        click("mark250");
        press(arrow);
        saveParameters();
        // The other still runs with the settings it read at its start, and saves one more value.
        otherSavesParameters([&] {
            click("mark251");
            press(arrow);
        });

        const auto [here, there] = afterNextStarts();
        for (const Settings& settings : {here, there, onFile()}) {
            EXPECT_EQ(settings.title.trimmed(), name);
            EXPECT_EQ(settings.quantityMask().decimals, decimals);
            EXPECT_EQ(settings.priceMask().decimals, decimals);
        }
        screenshot(formOpenFirst ? "two-saves-form-first" : "two-saves");
    }
}

TEST_F(TwoWorkstations, AFormOpensWithWhatTheOtherSavedSinceThisOneStartedAndSavesOnlyItsOwnChange) {
    // Both saves by the other come after this program's start, so this session has not seen them
    // when its form opens.
    nameTheFirm("大同精密工業");
    otherSavesParameters([this] { typeDecimals("mark250", "1"); });
    menu("系統參數設定");
    EXPECT_EQ(text("mark250"), "1") << "the other's save";
    screenshot("parameters-as-they-stand");
    click("mark251");
    press(Qt::Key_Up);
    saveParameters();
    menu("公司抬頭設定");
    EXPECT_EQ(text("xtitle").trimmed(), "大同精密工業");
    // Leaves the title form without saving, so that the one save made here is that of the price
    // decimals.
    click("放  棄");
    EXPECT_EQ(session().settings().quantityMask().decimals, 2)
        << "this run goes on with what it read at its start";
    EXPECT_EQ(session().settings().priceMask().decimals, 3) << "and with its own save";

    const auto [here, there] = afterNextStarts();
    for (const Settings& settings : {here, there, onFile()}) {
        EXPECT_EQ(settings.title.trimmed(), "大同精密工業");
        EXPECT_EQ(settings.quantityMask().decimals, 1);
        EXPECT_EQ(settings.priceMask().decimals, 3);
    }
}

// Here a setting is changed first in this workstation's file and then saved later by the other.
// The form must open with the later value, and a save without a change must not bring the older 3
// back.
TEST_F(TwoWorkstations, AFormOpensWithTheOthersLaterSaveOfASettingChangedHereBeforeTheFirmHadIt) {
    for (const bool byHand : {true, false}) {
        if (!byHand && engine != Engine::Postgres)
            continue;
        SCOPED_TRACE(byHand ? "changed here by hand" : "saved here over a connection that the server ended");
        // A different value in each round, so that what the first one left cannot pass for the
        // result of the second.
        const QString others = byHand ? "1" : "0";
        turnTo(nullptr);
        if (byHand) {
            // Written straight to the file, so the running session knows nothing of this change.
            Settings edited = onFile();
            edited.set(Settings::kQuantityDecimalsAt, "3");
            edited.save(site.path("sysinit.ovl"));
        } else {
            menu("系統參數設定");
            typeDecimals("mark250", "3");
            // Asks for the process that serves this program's own connection, so that just this
            // one is ended and the other workstation keeps its own.
            const QString backend = Maintenance(store()).run("SELECT pg_backend_pid()").at(0).at(0);
            site.runTool("pd", "SELECT pg_terminate_backend(" + backend + ", 5000)");
            click("Command1");
            EXPECT_THAT(box().toStdString(), testing::HasSubstr("但還沒送到公司"));
            answer(box().section(u'\n', 0, 0));
            turnTo(nullptr);
        }
        // Which save is the later one is judged by time, so the two must not fall too close
        // together.
        QThread::msleep(30);
        otherSavesParameters([&] { typeDecimals("mark250", others); });

        menu("系統參數設定");
        // On the server the change here had not reached the firm, and gave way to the other's later one.
        if (engine == Engine::Postgres) {
            const QString told = box();
            EXPECT_THAT(
                told.toStdString(),
                testing::HasSubstr("改用公司較晚的:\n系統參數設定 [05]數量小數\n本工作站原來的檔案存放在 "));
            screenshot("parameters-overtaken");
            answer(told.section(u'\n', 0, 0));
            turnTo(nullptr);
        }
        EXPECT_EQ(box(), "");
        EXPECT_EQ(text("mark250"), others) << "as the file now stands, not as this run saved it";
        saveParameters();
        const auto [here, there] = afterNextStarts();
        for (const Settings& settings : {here, there, onFile()})
            EXPECT_EQ(settings.quantityMask().decimals, others.toInt());
    }
}

TEST_F(TwoWorkstations, ASettingOfSeveralCharactersThatBothSavedIsTheLaterSaveWhole) {
    for (const bool formOpenFirst : {false, true}) {
        SCOPED_TRACE(formOpenFirst ? "the form was open before the other saved" : "the other saved first");
        // Both begin with the same folder: this session saves it, and the other program is then
        // started anew to read it.
        change([](Settings& settings) { settings.set(Settings::kPictureFolderAt, R"(D:\pics\a\)"); });
        startOther();
        turnTo(nullptr);
        if (formOpenFirst)
            menu("系統參數設定");
        // The other changes the folder's first character, and the logo's name beside it.
        turnTo(&other_->window());
        perform([this] { other_->window().bench().open("setmark"); });
        fill("mark0_1", R"(E:\pics\a\)");
        // This one does not touch the logo's name, so the other's entry must survive although the
        // folder beside it is replaced.
        fill("mark0_41", "logo.jpg");
        saveParameters();
        turnTo(nullptr);
        if (!formOpenFirst)
            menu("系統參數設定");
        // This one, which read the folder before, changes another character of it.
        fill("mark0_1", R"(D:\pics\b\)");
        saveParameters();

        restart();
        startOther();
        if (engine == Engine::Postgres && formOpenFirst) {
            // The other's folder, which this later save replaced without having seen it, is kept and told
            // there. Where this one's screen opened after the other's save, it saved over what it had seen,
            // untold.
            const QString told = box();
            EXPECT_TRUE(
                told.startsWith("系統參數檔 sysinit.ovl 在本工作站修改後,其他工作站又修改了,已合併兩邊的修改;"
                                "下列設定兩邊都修改了,改用公司較晚的:\n系統參數設定 [17]圖檔存放目錄\n"
                                "本工作站原來的檔案存放在 "))
                << told.toStdString();
            answer(told.section(u'\n', 0, 0));
        }
        const Settings here = session().settings(), there = other_->session().settings();
        for (const Settings& settings : {here, there, onFile()}) {
            EXPECT_EQ(settings.pictureFolder(), R"(D:\pics\b\)");
            EXPECT_EQ(settings.pictureFile(0), "logo.jpg");
        }
    }
}

TEST_F(TwoWorkstations, ASaveOverAConnectionThatTheServerEndedKeepsBothWhenItIsBack) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files reaches no server";
    // The form is open before the other names the firm, so this program has not seen the new title
    // when it saves.
    menu("系統參數設定");
    nameTheFirm("大同精密工業");
    // Ends the connections to this database except the one that runs the query, so both
    // workstations lose theirs.
    site.runTool("pd", "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                       "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    click("mark250");
    press(Qt::Key_Up);
    // The save stands here, and its box says that the connection went before the firm had it.
    click("Command1");
    screenshot("settings-save-cut");
    const QString told = box();
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("與資料庫伺服器的連線中斷"));
    EXPECT_TRUE(
        told.startsWith("系統參數更新完成,請關閉本系統,重新進入\n\n這次的修改已存在本工作站,但還沒送到公司:"))
        << told.toStdString();
    answer(told.section(u'\n', 0, 0));
    // The next screen connects anew and sends it.
    menu("公司抬頭設定");
    // A new session in the other's folder already finds the 3, which shows that opening the screen
    // sent the change before either program was started anew.
    EXPECT_EQ(Session(own_.folder(), desktop).settings().quantityMask().decimals, 3);
    const auto [here, there] = afterNextStarts();
    for (const Settings& settings : {here, there}) {
        EXPECT_EQ(settings.title.trimmed(), "大同精密工業");
        EXPECT_EQ(settings.quantityMask().decimals, 3);
    }
}

// The two change different settings on different screens, and neither is started anew in between,
// so each saves without having read the other's change.
TEST_F(TwoWorkstations, TheLotSwitchAndTheBarcodeSettingsKeepWhatTheOtherSavedToo) {
    turnTo(&other_->window());
    perform([this] { other_->window().bench().open("advmark"); });
    click("啟動");
    press(Qt::ALT | Qt::Key_S);
    answer("進階參數更新完成,請關閉本系統,重新進入");
    turnTo(nullptr);
    perform([this] { bench().open("barcodeset"); });
    fill("mark5_3", "TSC 245");
    saveParameters();

    const auto [here, there] = afterNextStarts();
    for (const Settings& settings : {here, there, onFile()}) {
        EXPECT_TRUE(settings.lotsOn());
        EXPECT_EQ(settings.at(Settings::kBarcodePrinterAt).trimmed(), "TSC 245");
    }
}

TEST_F(TwoWorkstations, ASaveOverAFileDamagedMeanwhileSetsItAsideAndWritesTheSettingsAsReadWithTheSave) {
    // Saved before the damage, so that this title is among the settings the session can write
    // anew.
    change([](Settings& settings) { settings.title = "大同精密"; });
    const QByteArray damaged = R"({"_xsysmark": "0000", "_xtitle": )";
    // Cut off in the middle of an object, so the file cannot be parsed.
    site.write("sysinit.ovl", damaged);
    turnTo(nullptr);
    menu("系統參數設定");
    click("mark250");
    press(Qt::Key_Up);

    // Where the damaged file cannot be kept, nothing is saved and the form stays open.
    ASSERT_TRUE(QDir(site.path("bak")).removeRecursively());
    // A file of that name keeps the folder from being made, so there is nowhere to put the damaged
    // settings.
    site.write("bak", "a file where the folder was");
    click("Command1");
    EXPECT_THAT(box().toStdString(), testing::HasSubstr("已損毀"));
    EXPECT_THAT(box().toStdString(), testing::HasSubstr("參數未存檔"));
    answer(box().section(u'\n', 0, 0));
    turnTo(nullptr);
    EXPECT_EQ(title(), "系統參數設定處理");
    EXPECT_EQ(site.read("sysinit.ovl"), damaged);

    ASSERT_TRUE(QFile::remove(site.path("bak")) && QDir().mkdir(site.path("bak")));
    // The form stayed open with its entry, so a second press is enough once the folder is back.
    click("Command1");
    const QStringList keptIn = QDir(site.path("bak")).entryList({"damaged-*"});
    ASSERT_EQ(keptIn.size(), 1);
    const QString kept = site.path("bak/" + keptIn[0] + "/sysinit.ovl");
    screenshot("settings-save-over-damaged");
    EXPECT_EQ(box(), "系統參數更新完成,請關閉本系統,重新進入\n\n系統參數檔 " + site.path("sysinit.ovl") +
                         " 已損毀(物件沒有結尾" + ")\n損毀的檔案已另存到 " + kept +
                         ",系統參數檔已依本工作站啟動時讀到的設定加上這次的修改重新寫入");
    answer(box().section(u'\n', 0, 0));
    EXPECT_EQ(site.read("bak/" + keptIn[0] + "/sysinit.ovl"), damaged);
    // The settings as this workstation read them, with its save: not what its start put in force only.
    const auto [here, there] = afterNextStarts();
    // On the server the other's own file shows what reached the firm; in files there is only the
    // one file to look at.
    const Settings firms = engine == Engine::Postgres ? Settings::load(own_.path("sysinit.ovl")) : onFile();
    for (const Settings& settings : {onFile(), firms}) {
        EXPECT_EQ(settings.title, "大同精密");
        EXPECT_EQ(settings.quantityMask().decimals, 3);
        EXPECT_EQ(settings.at(Settings::kPhrasesAt), "0");
    }
    EXPECT_EQ(there.quantityMask().decimals, 3);
}

TEST_F(TwoWorkstations, AStartOverADamagedFileSaysHowTheFirmsSettingsAreHadAgain) {
    change([](Settings& settings) { settings.title = "大同精密"; });
    site.write("sysinit.ovl", "{");
    restart();
    const QString told = box();
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("已損毀"));
    // The advice belongs in the box only where the firm's server has the settings as well. In
    // files the damaged file is the only one, and moving it away would bring nothing back.
    EXPECT_EQ(told.contains("把這個檔案移出程式目錄(留著可供修復)後,下次啟動會改用公司的系統參數檔"),
              engine == Engine::Postgres);
    answer(told.section(u'\n', 0, 0));
    // The program does not go on with default settings but ends after the box.
    EXPECT_FALSE(isRunning());
    if (engine != Engine::Postgres)
        return;
    // Moved out of the program folder, as the box says, it stays for repair.
    const QTemporaryDir outside;
    ASSERT_TRUE(QFile::rename(site.path("sysinit.ovl"), QDir(outside.path()).filePath("sysinit.ovl")));
    restart();
    ASSERT_TRUE(isRunning());
    // The title saved before the damage has come back from the firm's server.
    EXPECT_EQ(session().settings().title, "大同精密");
    EXPECT_EQ(readFile(QDir(outside.path()).filePath("sysinit.ovl")), "{");
}

TEST_F(SettingsForms, TheCompanyTitleIsKeptAtFullWidthAndShownInTheAboutBox) {
    menu("公司抬頭設定");
    // Each line break moves to the next field, so the empty line leaves one field blank. The text
    // ends before the fax number, which is therefore expected as 30 blanks.
    type(
        "大同 精密工業股份有限公司\n台中市西屯區工業區一路100號\nTa Tung Precision Co., Ltd.\n\n Taichung\n04-2359-0000");
    screenshot("company");
    click("確  定");
    answer("更新完成");
    EXPECT_EQ(onFile().title, padToWidth(u"大同 精密工業股份有限公司", 60));
    // Blanks fill the field up to its width, and the one typed in front stays.
    EXPECT_EQ(onFile().eaddress2, padToWidth(u" Taichung", 70));
    EXPECT_EQ(onFile().fax, QString(30, u' '));

    menu("軟體版本說明");
    // The box shows the name without the blank that was typed after 大同 and that the file keeps.
    EXPECT_TRUE(isShown("大同精密工業股份有限公司"));
    screenshot("about");
}

TEST_F(SettingsForms, TheAboutBoxLinksReachTheMakerOrSayWhyNot) {
    menu("軟體版本說明");
    click("weblink");
    click("maillink");
    // Each link is handed to the desktop once, with just the text that the box shows.
    EXPECT_THAT(desktop.opened, ElementsAre(text("weblink")));
    EXPECT_THAT(desktop.drafts, ElementsAre(MailDraft{.address = text("maillink")}));

    // From here on the desktop reports failure, and each link answers with a message of its own
    // while the box stays open.
    desktop.works = false;
    click("weblink");
    answer("網路無法連接或網路未設定完成,請洽硬體管理人員");
    click("maillink");
    answer("電子郵件服務程式未安裝完整,請洽硬體資訊人員");
    click("closebtn");
    EXPECT_EQ(bench().opened("versview"), nullptr);
}

} // namespace
} // namespace pdvex::test
