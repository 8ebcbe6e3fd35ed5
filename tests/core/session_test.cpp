/*
 * Starts sessions on a scratch site folder with a fake desktop and checks what they create,
 * refuse, refresh and allow. The tests act on real files: they prepare or overwrite entries in the
 * folder, build a Session over it, and read the effect back through its settings and store,
 * through a second Session, or from the files themselves.
 */
#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/script/scope.h"
#include "schema/databases.h"
#include "schema/phrases.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kFirst = Settings::kFirst;

struct SessionTest : testing::Test {
    // Language and date form are set by free functions and outlive a Session, so a test that
    // switches them would otherwise change the texts and dates expected by tests that run after
    // it.
    ~SessionTest() override {
        setEnglish(false);
        setDateForm(DateForm::Taiwan);
    }

    ScratchSite site;
    FakeDesktop desktop;
};

TEST_F(SessionTest, TheFirstStartFurnishesAnEmptyFolderAndTheNextOverwritesNothing) {
    QStringList shipped;
    for (QDirIterator files(":/shipped", QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        shipped << QDir(":/shipped").relativeFilePath(files.next());
    {
        // The block ends this session before its files are overwritten, so what the next session
        // knows can only have come from disk.
        Session first(site.folder(), desktop);
        for (const QString& name :
             QStringList{"sysinit.ovl", "data", "upd", "bak", "jpg", "prg", "rpt"} + shipped)
            EXPECT_TRUE(QFileInfo(site.path(name)).isWritable()) << name.toStdString();
        for (const Database* database : db::programDatabases())
            EXPECT_EQ(first.store().count(*database->tables.back()), 0);
        EXPECT_TRUE(first.tempfile('F').startsWith(site.path("tmp/_")));
        EXPECT_NE(first.tempfile('C'), first.tempfile('C'));

        first.store().insert(Record(db::phrase).set(db::phrase.phrasename, "急件"));
        Settings settings = first.settings();
        settings.title = "大同";
        first.saveSettings(settings);
    }
    // A start that furnished the folder again would replace this text with the shipped content.
    for (const QString& name : shipped)
        site.write(name, "the site's own");

    const Session next(site.folder(), desktop);

    EXPECT_EQ(next.settings().title, "大同");
    EXPECT_TRUE(next.store().contains(db::phrase.phrasename, "急件"));
    for (const QString& name : shipped)
        EXPECT_EQ(site.read(name), "the site's own");
}

TEST_F(SessionTest, ADamagedSettingsFileIsNamedAndLeftAlone) {
    // In turn: an empty file, JSON cut off inside a string, an array in place of an object, an
    // object without _xsysmark, and _xsysmark as a number.
    for (const QByteArray content :
         {"", R"({"_xsysmark": "00)", "[]", R"({"_xtitle": "A"})", R"({"_xsysmark": 1})"}) {
        site.write("SYSINIT.OVL", content);
        EXPECT_THAT([&] { Session(site.folder(), desktop); }, ThrowsMessage<Error>(HasSubstr("SYSINIT.OVL")));
        EXPECT_EQ(site.read("SYSINIT.OVL"), content);
    }
}

TEST_F(SessionTest, SettingsThatCannotBeWrittenDoNotComeIntoForce) {
    Session session(site.folder(), desktop);
    QFile::remove(site.path("sysinit.ovl"));
    // A file inside makes sysinit.ovl a folder that is not empty, so the settings cannot be
    // written under that name.
    site.write("sysinit.ovl/in the way", "");
    Settings settings = session.settings();
    settings.title = "大同";

    EXPECT_THROW(session.saveSettings(settings), Error);
    // The title is still the empty one of a first start: a failed write must not leave the session
    // running on values that are not on disk.
    EXPECT_EQ(session.settings().title, "");
}

TEST_F(SessionTest, AScreenOpenedLaterGetsTheNewDayAndTheSavedSettings) {
    Session session(site.folder(), desktop);
    Settings settings = session.settings();
    settings.setmark(kFirst, 31, 1, "3");
    settings.setmark(kFirst, 250, 1, "3");
    settings.setmark('0', 97, 1, "!");
    settings.temppath = R"(sysinit.ovl\no folder\)";
    session.saveSettings(settings);
    desktop.date = QDate(2024, 1, 6);
    // Neither the save nor the desktop's new date shows yet: today is still the 5th, and 2024 is
    // written as 2024 - 1911 = 113.
    EXPECT_EQ(formatDate(session.today()), "113.01.05");

    session.refreshEnvironment();

    EXPECT_EQ(formatDate(session.today()), "06/01/2024");
    EXPECT_EQ(bilingual("是", "Yes"), "Yes");
    const Scope globals = session.globals();
    EXPECT_EQ(*globals.find("_xtoday"), desktop.date);
    EXPECT_EQ(*globals.find("cqtydec"), "3");
    EXPECT_EQ(*globals.find("cqtypic"), "999999999.999");
    // This temppath leads through sysinit.ovl, which is a file, so no such folder can exist. A new
    // session must still give temporary files a folder that does.
    EXPECT_TRUE(QFileInfo(Session(site.folder(), desktop).tempfile('F')).dir().exists());
}

TEST_F(SessionTest, RightsApplyOnlyWithPasswordsOnAndOnlyAZeroDenies) {
    Session session(site.folder(), desktop);
    RightsMatrix rights;
    rights.set({2, 1}, Rights("0111111111"));
    rights.set({2, 2}, Rights("10"));
    rights.set({2, 3}, Rights(""));
    session.logIn("AMY", rights);
    // The answer true means that the right is withheld. Place {2, 1} starts with 0, but with mark
    // 40 not yet set the matrix has no effect.
    EXPECT_FALSE(session.isgetright({2, 1}));

    Settings settings = session.settings();
    settings.setmark(kFirst, 40, 1, "1");
    session.saveSettings(settings);

    EXPECT_TRUE(session.isgetright({2, 1}));
    // One starts with 1, one has an empty string and one was never set. None holds a 0 in first
    // place, so none is denied.
    for (const MenuPlace open : {MenuPlace{2, 2}, {2, 3}, {1, 2}})
        EXPECT_FALSE(session.isgetright(open));
    // Digits count from 1: the second of "10" is 0 and refuses, the third lies past the end and is
    // allowed.
    EXPECT_FALSE(session.rightsOf({2, 2}).allows(2));
    EXPECT_TRUE(session.rightsOf({2, 2}).allows(3));
}

TEST(LinkedSession, UsesTheOtherProgramsDatabasesAndNeverCreatesThem) {
    const ScratchSite site(Engine::Sqlite);
    FakeDesktop desktop;
    Settings settings = firstSettings();
    settings.setmark(kFirst, 290, 1, "1");
    settings.setmark('4', 1, 30, R"(ERP\DATA\)");
    // Saved before any session starts, so the very first one already looks for the other program's
    // databases. They do not exist yet, and it must fail instead of creating them.
    settings.save(site.path("sysinit.ovl"));
    EXPECT_THAT([&] { Session(site.folder(), desktop); }, ThrowsMessage<Error>(HasSubstr("st.dbc")));

    // Has to start before the linked session, because its start creates the databases under erp
    // that the linked one needs.
    const Session other(site.path("erp"), desktop);
    const Session linked(site.folder(), desktop);

    for (const Database* database : db::programDatabases()) {
        const bool own = database->name == "pd" || database->name == "cr";
        EXPECT_EQ(QFile::exists(site.path("data/" + database->name + ".dbc")), own);
        const Table& table = *database->tables.front();
        other.store().insert(Record(table));
        // A row inserted by the other program is seen here in a shared database (1), but not in pd
        // or cr, which this site keeps for itself (0).
        EXPECT_EQ(linked.store().count(table), own ? 0 : 1) << database->name.toStdString();
    }
}

} // namespace
} // namespace pdvex::test
