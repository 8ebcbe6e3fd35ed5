#include "admin/one_firm.h"
#include "platform/desktop/files.h"

#include <QDir>

#include <map>

namespace pdvex::test {
namespace {

using testing::HasSubstr;

constexpr char kOrderLayout[] = "rpt/rpmanucmd.frx";
constexpr char kSaved[] = "系統參數更新完成,請關閉本系統,重新進入";
constexpr char kKeptIn[] = "本工作站原來的檔案存放在 ";
constexpr char kQuantityDecimals[] = "系統參數設定 [05]數量小數";

enum class Workstation { A, B };
using enum Workstation;

Workstation otherThan(Workstation at) {
    return at == A ? B : A;
}

/// A layout of a site's own, by its name.
QByteArray layoutNamed(const QString& name) {
    return QString(R"({"name": "%1"})").arg(name).toUtf8();
}

/// Expects one of the boxes to name that, and to say that the workstation's own files are kept under its
/// `bak/overtaken-`, where the copy of the file is as it was there: as `own`, or as `kept` finds it.
void expectKeptAndTold(const QStringList& boxes, const QString& named, const ScratchSite& at,
                       const QString& file, const std::function<void(const QByteArray&)>& expectKept) {
    const QStringList naming = boxes.filter(named);
    ASSERT_EQ(naming.size(), 1) << "named " << named.toStdString()
                                << " in: " << boxes.join("\n---\n").toStdString();
    const QString kept = naming[0].section(kKeptIn, 1).section(u'\n', 0, 0);
    ASSERT_TRUE(kept.startsWith(at.path("bak/overtaken-"))) << naming[0].toStdString();
    ASSERT_TRUE(QFile::exists(kept + '/' + file)) << kept.toStdString();
    expectKept(readFile(kept + '/' + file));
}

void expectKeptAndTold(const QStringList& boxes, const QString& named, const ScratchSite& at,
                       const QString& file, const QByteArray& own) {
    expectKeptAndTold(boxes, named, at, file, [&](const QByteArray& kept) { EXPECT_EQ(kept, own); });
}

/// Two workstations of one firm, A (this program) and B (the second), and how the changes of each reach the
/// other through the firm. B works through windows of its own.
class FirmExchange : public OneFirm {
protected:
    FirmExchange() { inFilesToo = true; }

    const ScratchSite& folderOf(Workstation at) const { return at == A ? site : second_; }
    const Line& lineOf(Workstation at) const { return at == A ? line : secondLine; }
    SharedFiles::LocalClock clockOf(Workstation at) const { return at == A ? nullptr : secondClock; }
    Settings onFileAt(Workstation at) const { return Settings::load(folderOf(at).path("sysinit.ovl")); }

    /// The firm's copy of the file; none where it is deleted. In files it is the one folder's.
    QByteArray firms(const QString& name) const {
        if (engine != Engine::Postgres)
            return QFile::exists(site.path(name)) ? site.read(name) : QByteArray();
        return QByteArray::fromBase64(
            site.runTool("site", "SELECT content FROM sitefile WHERE name = '" + name + "' AND NOT gone")
                .toLatin1());
    }
    Settings firmsSettings() const { return Settings::fromBytes(firms("sysinit.ovl"), "sysinit.ovl"); }

    using Story::turnTo;
    void turnTo(Workstation at) { Story::turnTo(at == A ? nullptr : &secondWindow()); }
    void menuAt(Workstation at, const QString& prompt) {
        turnTo(at);
        if (at == A)
            menu(prompt);
        else
            menu(secondWindow(), prompt);
    }
    /// Opens a screen there, as a clerk does, and closes it again. Gives the boxes that its start showed,
    /// each answered; the first is pictured, if a name is given.
    QStringList opensAScreen(Workstation at, const QString& picture = {}) {
        menuAt(at, "客戶資料建立系統");
        QStringList told;
        for (QString shown = box(); !shown.isEmpty(); shown = box()) {
            if (told.isEmpty() && !picture.isEmpty())
                screenshot(picture);
            told << shown;
            answer(shown.section(u'\n', 0, 0));
        }
        turnTo(at);
        click("離開");
        return told;
    }

    /// A change by hand there, stamped by that workstation's clock.
    void writeAt(Workstation at, const QString& name, const QByteArray& content) {
        folderOf(at).write(name, content);
        stampBy(clockOf(at), folderOf(at).path(name));
    }
    /// A deletion counts from the time of its folder.
    void deleteAt(Workstation at, const QString& name) {
        ASSERT_TRUE(QFile::remove(folderOf(at).path(name)));
        stampBy(clockOf(at), QFileInfo(folderOf(at).path(name)).path());
    }

    /// Types the value into that spinner of 系統參數設定, which is open there, and saves. Gives the save's
    /// box.
    QString setsParameter(Workstation at, const QString& spinner, const QString& value) {
        turnTo(at);
        click(spinner);
        press(Qt::CTRL | Qt::Key_A);
        type(value);
        click("Command1");
        const QString told = box();
        answer(kSaved);
        stampBy(clockOf(at), folderOf(at).path("sysinit.ovl"));
        return told;
    }
    /// Names the firm in 公司抬頭設定, which is open there. Gives the save's box.
    QString namesTheFirm(const QString& name) {
        fill("xtitle", name);
        click("確  定");
        const QString told = box();
        answer("更新完成");
        return told;
    }

    /// Where the workstation cannot reach the server, its box after a save says that the firm has not had it.
    static void expectUnshared(const QString& told) {
        EXPECT_EQ(told.contains("這次的修改已存在本工作站,但還沒送到公司:"), engine == Engine::Postgres)
            << told.toStdString();
    }
    void pullOut(Workstation at) const {
        if (engine == Engine::Postgres)
            lineOf(at).pullOut();
    }
    void plugIn(Workstation at) const {
        if (engine == Engine::Postgres)
            lineOf(at).plugIn();
    }
    QStringList overtakenAt(Workstation at) const {
        return QDir(folderOf(at).path("bak")).entryList({"overtaken-*"});
    }
};

TEST_F(FirmExchange, ALayoutThatALaterChangeElsewhereReplacedAtTheFirmIsKeptAndToldWhereItWasWritten) {
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted at A" : "changed at A");
        const QString name = deleted ? "rpt/rpmanucmd.frx" : "rpt/rpmop.frx";
        const QByteArray own = layoutNamed(deleted ? "乙廠一" : "乙廠二"), theirs = layoutNamed("甲廠");
        writeAt(B, name, own);
        EXPECT_THAT(opensAScreen(B), IsEmpty());
        EXPECT_EQ(firms(name), own);
        // A, which has not exchanged since, two seconds later.
        later();
        if (deleted)
            deleteAt(A, name);
        else
            writeAt(A, name, theirs);
        EXPECT_THAT(opensAScreen(A), IsEmpty());
        EXPECT_EQ(firms(name), deleted ? QByteArray() : theirs) << "A's later change is in force";

        const QStringList told = opensAScreen(B, deleted ? "overtaken-deleted" : "overtaken-changed");
        EXPECT_EQ(QFile::exists(second_.path(name)), !deleted);
        if (!deleted) {
            EXPECT_EQ(second_.read(name), theirs);
        }
        EXPECT_THAT(opensAScreen(A), IsEmpty());
        EXPECT_THAT(overtakenAt(A), IsEmpty());
        if (engine != Engine::Postgres) {
            EXPECT_THAT(told, IsEmpty()) << "in one folder B's change was simply changed again";
            continue;
        }
        EXPECT_EQ(told.size(), 1) << "B's edit exists nowhere";
        expectKeptAndTold(told,
                          QString("下列檔案本工作站修改後,其他工作站又") +
                              (deleted ? "刪除了,已刪除:" : "修改了,已改用公司較晚的:") + '\n' + name + '\n' +
                              kKeptIn,
                          second_, name, own);
    }
}

TEST_F(FirmExchange, ASettingThatALaterSaveElsewhereOverrodeUnseenIsKeptAndToldWhereItWasSaved) {
    menuAt(A, "系統參數設定"); // which reads the settings as they are now
    menuAt(B, "系統參數設定");
    EXPECT_EQ(setsParameter(B, "mark250", "0"), kSaved);
    const QByteArray own = second_.read("sysinit.ovl");
    EXPECT_EQ(firmsSettings().quantityMask().decimals, 0) << "the firm has B's save at once";
    later();
    // A has not seen B's save, and saves the same setting over what it read.
    EXPECT_EQ(setsParameter(A, "mark250", "3"), kSaved);

    const QStringList told = opensAScreen(B, "overtaken-setting");
    for (const Settings& settings : {firmsSettings(), onFileAt(A), onFileAt(B)})
        EXPECT_EQ(settings.quantityMask().decimals, 3);
    EXPECT_THAT(opensAScreen(A), IsEmpty());
    EXPECT_THAT(overtakenAt(A), IsEmpty());
    if (engine != Engine::Postgres) {
        EXPECT_THAT(told, IsEmpty());
        return;
    }
    EXPECT_EQ(told.size(), 1) << "B's save exists nowhere";
    expectKeptAndTold(told, QString('\n') + kQuantityDecimals + '\n', second_, "sysinit.ovl", own);
}

TEST_F(FirmExchange, ADeletionThatALaterChangeElsewhereUndoesIsToldWhereItWasMade) {
    for (const bool deletionSentFirst : {true, false}) {
        SCOPED_TRACE(deletionSentFirst ? "the deletion reached the firm first"
                                       : "the change reached it first");
        const QString name = deletionSentFirst ? "rpt/rpmanucmd.frx" : "rpt/rpmop.frx";
        deleteAt(A, name);
        if (deletionSentFirst) {
            EXPECT_THAT(opensAScreen(A), IsEmpty());
        }
        // B, which has not seen the deletion, two seconds later.
        later();
        const QByteArray theirs = layoutNamed(deletionSentFirst ? "乙廠一" : "乙廠二");
        writeAt(B, name, theirs);
        EXPECT_THAT(opensAScreen(B), IsEmpty());
        const QStringList told =
            opensAScreen(A, deletionSentFirst ? "back-after-deletion" : "back-before-deletion");
        EXPECT_EQ(site.read(name), theirs);
        EXPECT_EQ(firms(name), theirs);
        EXPECT_THAT(opensAScreen(B), IsEmpty());
        if (engine != Engine::Postgres) {
            EXPECT_THAT(told, IsEmpty());
            continue;
        }
        EXPECT_EQ(told.size(), 1) << "the file came back untold";
        EXPECT_THAT(told.value(0).toStdString(), HasSubstr(name.toStdString()));
    }
}

TEST_F(FirmExchange, AConsoleItemSavedOutOfReachOfTheServerGivesWayToALaterSaveElsewhereAndIsKept) {
    // A's console comes up while A cannot reach the server; B still can.
    pullOut(A);
    site.write("sysinit.exe", "");
    restart();
    QWidget& console = front();
    type("1\n250\n3\n");
    screenshot("console-cut-off");
    expectUnshared(box());
    answer("參數設定完成");
    // Two seconds later B saves the same setting, which the firm has at once.
    later();
    Settings zero = second().settings();
    zero.set(Settings::kQuantityDecimalsAt, "0");
    EXPECT_EQ(second().saveSettings(zero), "");
    EXPECT_EQ(firmsSettings().quantityMask().decimals, 0);
    // Two seconds later A sets the amount decimals; the server comes back and the console ends.
    later();
    turnTo(&console);
    type("1\n252\n1\n");
    expectUnshared(box());
    answer("參數設定完成");
    const QByteArray own = site.read("sysinit.ovl");
    plugIn(A);
    type("0\n");
    QStringList told;
    for (QString shown = box(); !shown.isEmpty(); shown = box()) {
        told << shown;
        answer(shown.section(u'\n', 0, 0));
    }
    EXPECT_FALSE(isRunning());
    restart(); // A's next start
    for (QString shown = box(); !shown.isEmpty(); shown = box()) {
        if (told.isEmpty())
            screenshot("console-overtaken");
        told << shown;
        answer(shown.section(u'\n', 0, 0));
    }
    ASSERT_TRUE(isRunning());

    EXPECT_THAT(opensAScreen(B), IsEmpty());
    for (const Settings& settings : {firmsSettings(), onFileAt(A), onFileAt(B), session().settings()}) {
        EXPECT_EQ(settings.quantityMask().decimals, 0) << "B's later save";
        EXPECT_EQ(settings.amountMask().decimals, 1) << "A's later item";
    }
    EXPECT_THAT(overtakenAt(B), IsEmpty());
    if (engine != Engine::Postgres) {
        EXPECT_THAT(told, IsEmpty());
        EXPECT_THAT(overtakenAt(A), IsEmpty());
        return;
    }
    expectKeptAndTold(told, QString('\n') + kQuantityDecimals + '\n', site, "sysinit.ovl", own);
}

TEST_F(FirmExchange, AFormSavedOutOfReachOfTheServerGivesWayToALaterSaveElsewhereAndIsKept) {
    menuAt(A, "系統參數設定");
    menu("公司抬頭設定"); // over it
    pullOut(A);
    expectUnshared(namesTheFirm("甲廠"));
    later();
    menuAt(B, "公司抬頭設定");
    EXPECT_EQ(namesTheFirm("乙廠"), "更新完成");
    later();
    // The server is back for A, which saves the price decimals in the form that is still open.
    plugIn(A);
    EXPECT_EQ(setsParameter(A, "mark251", "3"), kSaved);

    const QStringList told = opensAScreen(A, "form-overtaken");
    EXPECT_THAT(opensAScreen(B), IsEmpty());
    for (const Settings& settings : {firmsSettings(), onFileAt(A), onFileAt(B)}) {
        EXPECT_EQ(settings.title.trimmed(), "乙廠") << "B's later save";
        EXPECT_EQ(settings.priceMask().decimals, 3) << "A's later save";
    }
    EXPECT_THAT(overtakenAt(B), IsEmpty());
    if (engine != Engine::Postgres) {
        EXPECT_THAT(told, IsEmpty());
        return;
    }
    // The copy as it was when the firm's name replaced its own, with the price decimals saved after it.
    expectKeptAndTold(told, "\n公司抬頭設定 公司名稱\n", site, "sysinit.ovl", [](const QByteArray& kept) {
        const Settings settings = Settings::fromBytes(kept, "sysinit.ovl");
        EXPECT_EQ(settings.title.trimmed(), "甲廠");
        EXPECT_EQ(settings.priceMask().decimals, 3);
    });
}

TEST_F(FirmExchange, OfTwoChangesMadeUnseenTheLaterStaysThoughOneWorkstationsClockIsMinutesAhead) {
    if (engine != Engine::Postgres)
        GTEST_SKIP() << "a firm in files has one folder and no exchange";
    restartSecond(clockAhead(5));
    int round = 0;
    for (const bool settings : {false, true}) {
        for (const Workstation earlier : {B, A}) {
            for (const Workstation sentFirst : {B, A}) {
                SCOPED_TRACE(QString("%1, %2 first, %3 sent first")
                                 .arg(settings ? "settings" : "layout", earlier == A ? "A" : "B",
                                      sentFirst == A ? "A" : "B")
                                 .toStdString());
                const Workstation laterOne = otherThan(earlier);
                const QString earlierValue = QString::number(round % 2),
                              laterValue = QString::number(3 - round % 2);
                const auto contentOf = [&](const QString& value) {
                    return layoutNamed(QString("第%1輪%2").arg(round).arg(value));
                };
                std::map<Workstation, QByteArray> made;
                for (const Workstation at : {earlier, laterOne}) {
                    if (at == laterOne)
                        later(); // two seconds later by the server's clock
                    const QString value = at == earlier ? earlierValue : laterValue;
                    if (settings) {
                        // Each saves through its form while it cannot reach the server.
                        menuAt(at, "系統參數設定");
                        pullOut(at);
                        expectUnshared(setsParameter(at, "mark250", value));
                        made[at] = folderOf(at).read("sysinit.ovl");
                    } else {
                        writeAt(at, kOrderLayout, contentOf(value));
                    }
                }
                plugIn(A);
                plugIn(B);
                std::map<Workstation, QStringList> told;
                for (const Workstation at :
                     {sentFirst, otherThan(sentFirst), sentFirst, otherThan(sentFirst)})
                    told[at] << opensAScreen(at, round == 0 ? "one-clock" : QString());

                EXPECT_THAT(told[laterOne], IsEmpty());
                if (settings) {
                    for (const Settings& held : {firmsSettings(), onFileAt(A), onFileAt(B)})
                        EXPECT_EQ(held.quantityMask().decimals, laterValue.toInt());
                    expectKeptAndTold(told[earlier], QString('\n') + kQuantityDecimals + '\n',
                                      folderOf(earlier), "sysinit.ovl", made[earlier]);
                } else {
                    for (const QByteArray& held :
                         {firms(kOrderLayout), site.read(kOrderLayout), second_.read(kOrderLayout)})
                        EXPECT_EQ(held, contentOf(laterValue));
                    expectKeptAndTold(told[earlier], QString('\n') + kOrderLayout + '\n', folderOf(earlier),
                                      kOrderLayout, contentOf(earlierValue));
                }
                ++round;
            }
        }
    }
}

} // namespace
} // namespace pdvex::test
