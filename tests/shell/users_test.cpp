/*
 * Follows users from the screen that defines them, through the login, to what the menu, the spots
 * and the buttons then allow, and on to the printed list. A user is one usermark row with the hash
 * of the password, plus a useritem row for each function with its rights as ten digits. The
 * helpers either store such rows directly or work the grid as a user would. Passwords take effect
 * through mark 40 or the settings screen, and where the login window itself is tested, a restart
 * comes first.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "platform/store/store.h"
#include "schema/users.h"
#include "shell/rules/login.h"
#include "shell/rules/passwords.h"
#include "support/print_story.h"

#include <QDir>
#include <QDirIterator>

namespace pdvex::test {
namespace {

using namespace db;
using testing::Contains;
using testing::HasSubstr;

class Users : public Story {
protected:
    void givenUser(const QString& id, const QString& password) {
        // The column logid holds the hash, so a user stored here can log in with the plain
        // password.
        given({{usermark.logno, id}, {usermark.logid, hashPassword(password)}});
    }
    void givenRights(const QString& id, const QString& function, const QString& rights) {
        given({{useritem.logno, id}, {useritem.funno, function}, {useritem.usright, rights}});
    }
    void tick(const QString& function, const QString& right) {
        // The row is looked up by its code at the moment of the click, so the order of the
        // catalogue does not matter. The code must be in the grid, as indexOf gives -1 otherwise.
        clickCell(int(rows({"代號"}).indexOf(function)), right);
    }
    void save() {
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
    }
    void logInAs(const QString& id, const QString& password) { fill("logno", id + '\n' + password + "\n\n"); }
    QStringList rightsOf(const QString& function) const {
        // This filters by function alone; with several users it would return the digits of each.
        return stored({useritem.usright}, useritem.funno == function);
    }
};

TEST_F(Users, ARestrictedUserFindsNoWayRound) {
    const QString password = "Twenty-letter-secret";
    setmark(104, "1");
    restart();
    menu("系統密碼設定");
    click("新增");
    type("amy\n林美惠\n" + password + "\n台中市西屯區工業一路 18 號\n04-23590001\n生管課\n陳志明");
    click("託工進料單單價不顯示");
    // A new user starts with the rights on, so a tick takes one away. Without 可用 the whole row
    // falls to zeros, as 02-01 shows below, while the four ticks on 01-10 clear digits 2, 4, 5 and
    // 6 and leave 1010001111.
    tick("11-03", "可用");
    tick("02-01", "可用");
    for (const char* right : {"新增", "修改", "刪除", "列印"})
        tick("01-10", right);
    screenshot("users");
    save();
    EXPECT_EQ(text("password"), "");
    EXPECT_THAT(rightsOf("02-01"), ElementsAre("0000000000"));
    EXPECT_THAT(rightsOf("01-10"), ElementsAre("1010001111"));
    click("離開");
    menu("系統參數設定");
    click("啟動密碼");
    click("Command1");
    answer("系統參數更新完成,請關閉本系統,重新進入");

    restart();
    EXPECT_EQ(title(), "系統登入處理          [20240105-09:30:00]#office-1 # clerk");
    // The first 15 of the 20 characters must be refused, which would fail if long passwords were
    // cut before hashing or comparing.
    logInAs("amy", password.left(15));
    answer("密碼不符;請重新輸入");
    EXPECT_EQ(focus(), "logno");
    screenshot("login");
    logInAs("amy", password);
    ASSERT_TRUE(isRunning());
    EXPECT_EQ(text("account"), "amy");
    EXPECT_TRUE(session().hidesPrices());

    EXPECT_FALSE(menuOffers("系統密碼設定"));
    EXPECT_FALSE(menuOffers("製造命令管理系統"));
    click("廠內流程");
    click("製造命令");
    answer("使用權限不足,不可使用此功能");
    EXPECT_FALSE(bench().opened("manucmd"));

    click("基本流程");
    click("生產線別");
    EXPECT_TRUE(isEnabled("查詢"));
    for (const char* button : {"新增", "修改", "刪除", "列印"})
        EXPECT_FALSE(isShown(button)) << button;
    // Hiding the buttons is not enough, as their keys could still work. An X typed after each key
    // would land in line_no if that key had started a record.
    for (const QKeyCombination key :
         {Qt::ALT | Qt::Key_A, Qt::ALT | Qt::Key_E, Qt::ALT | Qt::Key_D, Qt::ALT | Qt::Key_P,
          QKeyCombination(Qt::Key_F2), QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::Key_F3)}) {
        press(key);
        type("X");
        EXPECT_EQ(title(), "生產線別資料建立系統");
        EXPECT_EQ(text("line_no"), "");
        EXPECT_FALSE(isEnabled("存檔"));
    }

    // Looks for the plain password in each file of the site, hidden ones and subfolders included.
    // The operation log was switched on before the password was typed, so a leak by that way would
    // be found too.
    for (QDirIterator files(site.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(
            site.read(QDir(site.folder()).relativeFilePath(files.next())).contains(password.toUtf8()))
            << files.filePath().toStdString();
    const QString hash = stored({usermark.logid}).at(0);
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // Each hash has a salt of its own, so two hashes of one password differ and cannot be compared
    // for equality.
    EXPECT_NE(hash, hashPassword(password)) << "salted";
    EXPECT_THAT(stored({useritem.logid}), testing::Each(hash));
}

TEST_F(Users, TheLoginTriesTheWholeIdBeforeItsFirstTenCharacters) {
    givenUser("warehouse-day", "sun");
    givenUser("warehouse-night", "moon");
    givenUser("new", "");
    givenRights("warehouse-day", "02-01", "1111111111");
    // A row without a function and a second row for 02-01 are mixed in. That second row begins
    // with 0, yet {2, 1} is granted below, so the first row counts; {2, 2} has no row and is
    // refused.
    givenRights("warehouse-night", "", "0000000000");
    givenRights("warehouse-night", "02-01", "1111111111");
    givenRights("warehouse-night", "02-01", "0111111111");
    setmark(40, "1");

    using enum LoginResult;
    // Both warehouse ids begin with the same ten characters, "warehouse-". The whole id
    // warehouse-night is found, so the password of the day user is wrong for it; warehouse-xx is
    // not found, and its first ten characters lead to warehouse-day. Four characters are too few
    // for that, and blanks around id and password are dropped.
    const std::tuple<const char*, const char*, LoginResult> attempts[] = {
        {"ware", "sun", UnknownUser},
        {"", "", UnknownUser},
        {"new", "", NoRights},
        {"warehouse-night", "sun", WrongPassword},
        {"warehouse-xx", "sun", LoggedIn},
        {" warehouse-night ", " moon ", LoggedIn}};
    for (const auto& [id, password, result] : attempts)
        EXPECT_EQ(logIn(session(), id, password), result) << id;
    // The session keeps ten characters of the id. The rights checked next are those of the last
    // attempt, so the order of the list matters.
    EXPECT_EQ(session().user(), "warehouse-");
    EXPECT_TRUE(session().isgetright({2, 1}));
    EXPECT_FALSE(session().isgetright({2, 2}));

    restart();
    logInAs("nobody", "");
    answer("無此使用識別碼,請重新輸入");
    logInAs("new", "");
    answer("使用等級未建立,請洽系統管理員");
    click("放棄登入");
    EXPECT_FALSE(isRunning());
}

TEST_F(Users, AnEditFollowsTheCatalogueAndKeepsThePassword) {
    givenUser("amy", "secret");
    // The stored row has an old code with the name that the catalogue now lists under 02-01.
    // Saving must carry its rights over by name, ok0 and ok2 giving 1010000000, while 02-02, which
    // had no row, gets all ten.
    given({{useritem.logno, "amy"},
           {useritem.funno, "09-09"},
           {useritem.funname, "製造命令管理系統"},
           {useritem.ok0, true},
           {useritem.ok2, true}});
    menu("系統密碼設定");
    click("修改");
    answer("檢核項目有更新,請再定義權限");
    click("還原");
    // Undoing the edit shows the stored row again, not the updated catalogue.
    EXPECT_THAT(rows({"代號"}), ElementsAre("09-09"));

    click("修改");
    answer("檢核項目有更新,請再定義權限");
    save();
    EXPECT_THAT(rightsOf("09-09"), IsEmpty());
    EXPECT_THAT(rightsOf("02-01"), ElementsAre("1010000000"));
    EXPECT_THAT(rightsOf("02-02"), ElementsAre("1111111111"));

    click("修改");
    // The first tick clears the whole row and the second sets all of it, so 1010000000 ends as ten
    // ones and not as it was.
    tick("02-01", "可用");
    tick("02-01", "可用");
    save();
    EXPECT_THAT(rightsOf("02-01"), ElementsAre("1111111111"));
    // The password was not typed in either edit and must still be valid.
    EXPECT_EQ(logIn(session(), "amy", "secret"), LoginResult::LoggedIn);
}

TEST_F(Users, KeepTheirFlowAndCostSwitchWhichOnlyASiteShows) {
    given({{usermark.logno, "amy"}, {usermark.flono, "7"}, {usermark.costmark, 1}});
    menu("系統密碼設定");
    EXPECT_FALSE(isShown("flono"));
    EXPECT_FALSE(isShown("costmark"));
    click("修改");
    answer("檢核項目有更新,請再定義權限");
    save();
    // Hidden fields are not on view, but saving must write back their stored values and not
    // blanks.
    EXPECT_THAT(stored({usermark.flono, usermark.costmark}), ElementsAre("7|1"));
    click("離開");

    site.write("prg/scr_usermark.prg", "ooKey.flono.Visible = true; ooKey.costmark.Visible = true;");
    menu("系統密碼設定");
    EXPECT_EQ(text("flono"), "7 出庫入庫流程");
    click("修改");
    select("flono", "10 客戶開發流程");
    click("costmark");
    screenshot("users_flow");
    save();
    // Of the chosen entry just the number in front is stored, and the click turned the cost switch
    // from 1 to 0.
    EXPECT_THAT(stored({usermark.flono, usermark.costmark}), ElementsAre("10|0"));
}

TEST_F(Users, NeedAnIdAndArePrintedWithoutTheirHash) {
    menu("系統密碼設定");
    click("新增");
    press(Qt::Key_F3);
    answer("編號不可空白");
    // The id is typed with a blank in front, and the login without it must succeed. No password
    // was given, so the empty one is valid.
    fill("logno", " amy\n林美惠");
    tick("01-01", "刪除");
    save();
    EXPECT_EQ(logIn(session(), "amy", ""), LoginResult::LoggedIn);

    click("列印");
    const Printout printed = printOut(*this, bench(), "rights");
    EXPECT_THAT(printed.text(), HasSubstr("amy|名稱|林美惠"));
    // Ten rights less the 刪除 ticked away leave nine marks.
    EXPECT_THAT(printed.details, Contains("01-01|客戶資料建立系統|✓|✓|✓|✓|✓|✓|✓|✓|✓"));

    // A site can bring its own report layout. Asking for the type of both names shows that the
    // hash is not handed to it at all, not merely left unprinted.
    site.write("rpt/rpumark.frx", R"({"columns": [["", "typeof logid + typeof cLogid", 90]]})");
    EXPECT_THAT(printOut(*this, bench()).details, Contains("undefinedundefined"));
}

} // namespace
} // namespace pdvex::test
