#include "admin/maintenance/folder_copy.h"
#include "admin/one_firm.h"
#include "core/session.h"
#include "core/shared_files.h"
#include "framework/workbench.h"
#include "platform/desktop/files.h"
#include "platform/script/scope.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/parties.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

namespace pdvex::test {
namespace {

using testing::HasSubstr;

constexpr char kLayout[] =
    R"({"detail": {"height": 15, "items": [{"field": "goodno", "at": [10, 2, 30, 8]}]}})";
constexpr char kOrderLayout[] = "rpt/rpmanucmd.frx";
constexpr char kOwnName[] = "大同精密工業";
constexpr char kNoExport[] = "匯出格式檔未製作,檔名:ex_psup.prg  !以原始資料匯出EXCEL";

/// A shipped layout under a title of the site's own.
QByteArray retitled(const QByteArray& layout, const QString& title) {
    return QString::fromUtf8(layout).replace("製 造 命 令 單", title).toUtf8();
}

/// The order layout in that folder, as text.
std::string orderLayoutIn(const ScratchSite& folder) {
    return folder.read(kOrderLayout).toStdString();
}

/// A firm in files as it runs before it moves: its own company name, three quantity decimals and an order
/// layout of its own title.
void keepAFirmInFiles(const ScratchSite& folder, Desktop& desktop) {
    Session firm(folder.folder(), desktop);
    Settings own = firm.settings();
    own.title = kOwnName;
    own.set(Settings::kQuantityDecimalsAt, "3");
    firm.saveSettings(own);
    folder.write(kOrderLayout, retitled(folder.read(kOrderLayout), "本廠製造命令單"));
}

Settings onFileIn(const ScratchSite& folder) {
    return Settings::load(folder.path("sysinit.ovl"));
}

/// Runs the work on a disk that takes no file past 100 kB, as a full one takes none.
template <class Work>
void onAFullDisk(Work work) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100'000, usual.rlim_max};
    const auto signalled = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, signalled);
    });
    work();
}

TEST_F(OneFirm, WhatOneWorkstationSetsTheOtherUsesAfterItsNextStartAndBothNumberInOneSeries) {
    site.write("rpt/mine.frx", kLayout);
    EXPECT_EQ(orderNumberAt(session()), "C00001");

    menu("系統參數設定"); // which takes the layout to the firm
    click("mark250");
    press(Qt::Key_Up);
    click("單號設定");
    choose("mark241", 4); // 年月
    menu("精靈參數設定");
    click("啟動");
    press(Qt::ALT | Qt::Key_S);
    answer("進階參數更新完成,請關閉本系統,重新進入");
    click("Command1");
    answer("系統參數更新完成,請關閉本系統,重新進入");

    // The other workstation goes on as it started until it starts again.
    EXPECT_EQ(second().settings().quantityMask().decimals, 2);
    EXPECT_FALSE(second().settings().lotsOn());
    EXPECT_EQ(orderNumberAt(second()), "C00002");
    EXPECT_EQ(secondOnFile().quantityMask().decimals, 2);
    second().shareFiles(); // as its next screen does
    EXPECT_EQ(secondOnFile().quantityMask().decimals, 3);
    EXPECT_EQ(firstItemIn(second_.path("rpt/mine.frx")), QRectF(10, 2, 30, 8));

    restartSecond();
    EXPECT_EQ(second().settings().quantityMask().decimals, 3);
    EXPECT_TRUE(second().settings().lotsOn());
    EXPECT_EQ(second().globals().find("cqtydec")->text(), "3");
    EXPECT_EQ(orderNumberAt(session()), "C13010001");
    EXPECT_EQ(orderNumberAt(second()), "C13010002");
    EXPECT_EQ(orderNumberAt(session()), "C13010003");

    // A layout that the other changes is in use here from the next screen on, without a new start.
    moveFirstItem(second(), second_.path("rpt/mine.frx"), {5, 3});
    EXPECT_EQ(firstItemIn(site.path("rpt/mine.frx")), QRectF(10, 2, 30, 8));
    menu("製造命令管理系統");
    EXPECT_EQ(firstItemIn(site.path("rpt/mine.frx")), QRectF(15, 5, 30, 8));
}

TEST_F(OneFirm, ACopyChangedByHandGoesToTheFirmAndEachSaveKeepsWhatTheOtherChanged) {
    // A settings file copied back from a backup, at the second workstation.
    Settings restored = secondOnFile();
    restored.title = "從備份還原";
    restored.save(second_.path("sysinit.ovl"));
    restartSecond();
    restart();
    EXPECT_EQ(session().settings().title, "從備份還原");

    // Each save writes the values that it changed, over the firm's as they are then; where both changed
    // one, the later wins.
    Settings first = session().settings();
    first.title = "第一台";
    first.set(Settings::kQuantityDecimalsAt, "1");
    session().saveSettings(first);
    Settings later = second().settings();
    later.set(Settings::kPriceDecimalsAt, "3");
    later.address = "台中市";
    second().saveSettings(later);
    first.address = "台北市";
    session().saveSettings(first);
    restart();
    EXPECT_EQ(session().settings().title, "第一台");
    EXPECT_EQ(session().settings().quantityMask().decimals, 1);
    EXPECT_EQ(session().settings().priceMask().decimals, 3);
    EXPECT_EQ(session().settings().address, "台北市");
    restartSecond();
    EXPECT_TRUE(second().settings() == session().settings());

    // A backup at one workstation holds the settings as the firm has them.
    session().saveSettings(first);
    const QTemporaryDir target;
    FolderCopy backup(second(), target.path());
    backup.addSettings();
    backup.commit();
    EXPECT_EQ(Settings::load(QDir(target.path()).filePath("sysinit.ovl")).title, "第一台");

    // A damaged copy stays at its workstation, which alone cannot start.
    second_session_.reset();
    QFile damaged(second_.path("sysinit.ovl"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("{\"_xsysmark\": ") > 0);
    damaged.close();
    EXPECT_THROW(Session(second_.folder(), desktop), Error);
    restart();
    EXPECT_EQ(session().settings().title, "第一台");
}

TEST_F(OneFirm, AFirmMovedBeforeOrAfterAnEmptyFolderJoinedKeepsItsSettingsAndLayouts) {
    for (const bool movedFirst : {false, true}) {
        SCOPED_TRACE(movedFirst ? "moved first" : "joined first");
        const ScratchSite firm(Engine::Postgres); // an empty database
        const ScratchSite moved(Engine::Sqlite), empty(Engine::Sqlite);
        keepAFirmInFiles(moved, desktop);
        std::vector<std::unique_ptr<Session>> started;
        for (const ScratchSite* folder :
             movedFirst ? std::array{&moved, &empty} : std::array{&empty, &moved}) {
            folder->write("data/server.conf", firm.server().toUtf8());
            started.push_back(std::make_unique<Session>(folder->folder(), desktop));
            EXPECT_THAT(started.back()->fileNotices(), IsEmpty());
        }
        started.front()->shareFiles(); // at its next screen
        for (const ScratchSite* folder : {&moved, &empty}) {
            EXPECT_EQ(onFileIn(*folder).title, kOwnName);
            EXPECT_EQ(onFileIn(*folder).quantityMask().decimals, 3);
            EXPECT_THAT(orderLayoutIn(*folder), HasSubstr("本廠製造命令單"));
        }
        EXPECT_EQ(started[movedFirst ? 0 : 1]->settings().title, kOwnName);
    }
}

TEST_F(OneFirm, AFirmThatAnEarlierVersionMovedStartsAndShares) {
    const ScratchSite firm(Engine::Postgres);
    const ScratchSite moved(Engine::Sqlite), joining(Engine::Sqlite);
    keepAFirmInFiles(moved, desktop);
    moved.write("data/server.conf", firm.server().toUtf8());
    Session(moved.folder(), desktop).shareFiles();
    // The firm's files as that version kept them.
    firm.runTool("site", "ALTER TABLE sitefile DROP COLUMN made, DROP COLUMN gone");

    joining.write("data/server.conf", firm.server().toUtf8());
    Session(joining.folder(), desktop).shareFiles();
    EXPECT_EQ(onFileIn(joining).title, kOwnName);
    EXPECT_THAT(orderLayoutIn(joining), HasSubstr("本廠製造命令單"));
    EXPECT_EQ(firm.runTool("site", "SELECT count(*) FROM sitefile WHERE made OR gone"), "0");
}

TEST_F(OneFirm, AfterARecordOfAnEarlierVersionASettingsSaveKeepsWhatTheOtherSaved) {
    // Such a record holds the files alone, with no copy of the settings as exchanged and no time of any
    // setting's save: it counts as none, and the folder joins again.
    for (const ScratchSite* folder : std::array<const ScratchSite*, 2>{&site, &second_}) {
        QJsonObject record = QJsonDocument::fromJson(folder->read("sharedfiles.json"))["files"].toObject();
        QJsonObject settings = record["sysinit.ovl"].toObject();
        ASSERT_TRUE(settings.contains("content"));
        settings.remove("content");
        record["sysinit.ovl"] = settings;
        folder->write("sharedfiles.json", QJsonDocument(record).toJson());
    }
    second().shareFiles(); // at a screen, before any has changed the settings
    Settings named = session().settings();
    named.title = "大同精密";
    session().saveSettings(named);
    Settings decimals = second().settings();
    decimals.set(Settings::kPriceDecimalsAt, "4");
    second().saveSettings(decimals);
    restart();
    EXPECT_EQ(session().settings().title, "大同精密");
    EXPECT_EQ(session().settings().priceMask().decimals, 4);
}

TEST_F(OneFirm, AFolderThatJoinsSetsAsideWhatTheFirmChangedTooAndGivesTheFirmTheRest) {
    // Meanwhile the firm has its own company name, price decimals and order layout.
    Settings firms = session().settings();
    firms.title = "公司";
    firms.set(Settings::kPriceDecimalsAt, "4");
    session().saveSettings(firms);
    site.write(kOrderLayout, retitled(site.read(kOrderLayout), "公司製令單"));
    session().shareFiles();

    // The folder that moves has changed a layout that the firm has not, and deleted its supplier export,
    // which a start in files no longer copies in again.
    const ScratchSite moved(Engine::Sqlite);
    keepAFirmInFiles(moved, desktop);
    moved.write("rpt/rpmop.frx", moved.read("rpt/rpmop.frx").replace("領退料單", "本廠領退料單"));
    ASSERT_TRUE(QFile::remove(moved.path("prg/ex_psup.prg")));
    const QByteArray ownSettings = moved.read("sysinit.ovl"), ownLayout = moved.read(kOrderLayout);
    Session(moved.folder(), desktop);
    EXPECT_FALSE(QFile::exists(moved.path("prg/ex_psup.prg")));

    moved.write("data/server.conf", site.read("data/server.conf"));
    Session joined(moved.folder(), desktop);
    const QStringList keptIn = QDir(moved.path("bak")).entryList({"joined-*"});
    ASSERT_EQ(keptIn.size(), 1);
    const QString kept = moved.path("bak/" + keptIn[0]);
    EXPECT_THAT(joined.fileNotices(),
                ElementsAre("S本工作站加入公司時,下列檔案在公司與本工作站都已修改,已改用公司的:\n"
                            "rpt/rpmanucmd.frx\n"
                            "系統參數檔 sysinit.ovl 也在兩邊都已修改,已合併兩邊的修改;下列設定兩邊都修改了,"
                            "改用公司的:\n公司抬頭設定 公司名稱\n"
                            "本工作站原來的檔案存放在 " +
                            kept));
    EXPECT_EQ(readFile(kept + "/sysinit.ovl"), ownSettings);
    EXPECT_EQ(readFile(kept + "/rpt/rpmanucmd.frx"), ownLayout);
    EXPECT_THAT(orderLayoutIn(moved), HasSubstr("公司製令單"));

    session().shareFiles();
    second().shareFiles();
    // Each side's other values stay: the folder's quantity decimals, the firm's price decimals.
    for (const Settings& settings : {joined.settings(), onFileIn(moved), onFileIn(site), secondOnFile()}) {
        EXPECT_EQ(settings.title, "公司");
        EXPECT_EQ(settings.quantityMask().decimals, 3);
        EXPECT_EQ(settings.priceMask().decimals, 4);
    }
    for (const ScratchSite* folder : std::array<const ScratchSite*, 2>{&site, &second_}) {
        EXPECT_THAT(folder->read("rpt/rpmop.frx").toStdString(), HasSubstr("本廠領退料單"));
        EXPECT_FALSE(QFile::exists(folder->path("prg/ex_psup.prg")));
        EXPECT_THAT(orderLayoutIn(*folder), HasSubstr("公司製令單"));
    }
    EXPECT_EQ(site.runTool("site", "SELECT gone FROM sitefile WHERE name = 'prg/ex_psup.prg'"), "t");
}

TEST_F(OneFirm, ADeletedProgramOrLayoutStaysDeletedUntilALaterChange) {
    // The other workstation deletes the supplier export: this one's next screen lacks it too, and asks.
    given({{db::sup.supno, "S1"}, {db::sup.supname, "永進熱處理"}});
    ASSERT_TRUE(QFile::remove(second_.path("prg/ex_psup.prg")));
    second().shareFiles();
    menu("廠商資料建立系統");
    click("列印");
    EXPECT_FALSE(QFile::exists(site.path("prg/ex_psup.prg")));
    click("資料匯出");
    answer(kNoExport, "No");
    answer("自動產生匯出格式檔:ex_psup.prg", "No");
    click("prgsetbtn");
    click("匯出程式調整(Export)");
    click("Scmdbtn1");
    answer("匯出檔(prg\\ex_psup.prg),不存在");
    click("Scmdbtn2");

    // Made again here, it is the later change, which the other takes.
    click("資料匯出");
    answer(kNoExport, "No");
    answer("自動產生匯出格式檔:ex_psup.prg", "Yes");
    answer("自生匯出格式檔:prg\\ex_psup.* 已完成,修改格式請至調整功能修改");
    click("exitbtn");
    click("離開");
    menu("客戶資料建立系統");
    click("離開");
    second().shareFiles();
    EXPECT_EQ(second_.read("prg/ex_psup.prg"), site.read("prg/stdrptexport.prg"));

    // A deletion and a change at the other, in both orders: the later wins.
    const QString layout = "rpt/rpworkline.frx";
    ASSERT_TRUE(QFile::remove(second_.path(layout)));
    second().shareFiles();
    later();
    site.write(layout, "{\"name\": \"本廠\"}");
    session().shareFiles();
    second().shareFiles();
    EXPECT_EQ(second_.read(layout), "{\"name\": \"本廠\"}");

    site.write(layout, "{\"name\": \"本廠二\"}");
    session().shareFiles();
    later();
    ASSERT_TRUE(QFile::remove(second_.path(layout)));
    second().shareFiles(); // which had not seen the change
    perform([this] { bench().open("allrptset"); });
    // The change here gave way to the other's later deletion without its having seen it: kept and told.
    EXPECT_THAT(
        box().toStdString(),
        testing::StartsWith("下列檔案本工作站修改後,其他工作站又刪除了,已刪除:\nrpt/rpworkline.frx\n"));
    answer(box().section(u'\n', 0, 0));
    EXPECT_FALSE(QFile::exists(site.path(layout)));
    click("Command1");
    answer("重置已完成");
    click("Command2");
    EXPECT_FALSE(QFile::exists(site.path(layout)));
    EXPECT_FALSE(QFile::exists(second_.path(layout)));

    // One deleted while the other is not running is gone at the other's start, and stays gone.
    second_session_.reset();
    ASSERT_TRUE(QFile::remove(site.path("rpt/rpmop.frx")));
    menu("客戶資料建立系統");
    click("離開");
    restartSecond();
    EXPECT_FALSE(QFile::exists(second_.path("rpt/rpmop.frx")));
    restartSecond();
    restart();
    EXPECT_FALSE(QFile::exists(second_.path("rpt/rpmop.frx")));
    EXPECT_FALSE(QFile::exists(site.path("rpt/rpmop.frx")));

    // Nor does a version that first ships it copy it in where the firm has deleted it.
    second_session_.reset();
    QJsonObject made = QJsonDocument::fromJson(second_.read("madefiles.json")).object();
    made.remove("rpt/rpmop.frx");
    second_.write("madefiles.json", QJsonDocument(made).toJson());
    restartSecond();
    EXPECT_FALSE(QFile::exists(second_.path("rpt/rpmop.frx")));
    session().shareFiles();
    EXPECT_FALSE(QFile::exists(site.path("rpt/rpmop.frx")));
}

TEST_F(OneFirm, OfTwoChangesOfALayoutMadeBeforeEitherWasSentTheLaterStaysWhicheverIsSentFirst) {
    const QByteArray shipped = site.read(kOrderLayout);
    QStringList keptBefore;
    for (const bool deletedFirst : {false, true}) {
        for (const bool laterSentFirst : {false, true}) {
            SCOPED_TRACE(QString("%1, %2 sent first")
                             .arg(deletedFirst ? "deleted here first" : "changed here first",
                                  laterSentFirst ? "the later" : "the earlier")
                             .toStdString());
            // This workstation changes the layout by hand, or deletes it; then the other changes it.
            if (deletedFirst)
                ASSERT_TRUE(QFile::remove(site.path(kOrderLayout)));
            else
                site.write(kOrderLayout, retitled(shipped, "甲廠製令單"));
            const QByteArray own = deletedFirst ? QByteArray() : site.read(kOrderLayout);
            later();
            const QString theirs = QString("乙廠%1%2製令單").arg(int(deletedFirst)).arg(int(laterSentFirst));
            second_.write(kOrderLayout, retitled(shipped, theirs));
            if (laterSentFirst) {
                // The other sends its later change first; this one's gives way before it reaches the firm.
                second().shareFiles();
            } else {
                // This one's earlier change reaches the firm first, and the other's later one, made without
                // seeing it, replaces it there.
                menu("製造命令管理系統");
                click("離開");
                second().shareFiles();
            }
            // Either way this workstation's next screen takes the other's, and says what became of its own.
            menu("製造命令管理系統");
            screenshot("overtaken-layout");
            const QString told = box();
            EXPECT_TRUE(told.startsWith(deletedFirst
                                            ? "下列檔案本工作站刪除後,其他工作站又修改了,已改用公司較晚的:"
                                              "\nrpt/rpmanucmd.frx"
                                            : "下列檔案本工作站修改後,其他工作站又修改了,已改用公司較晚的:"
                                              "\nrpt/rpmanucmd.frx\n本工作站原來的檔案存放在 "))
                << told.toStdString();
            answer(told.section(u'\n', 0, 0));
            click("離開");
            for (const ScratchSite* folder : std::array<const ScratchSite*, 2>{&site, &second_})
                EXPECT_THAT(orderLayoutIn(*folder), HasSubstr(theirs.toStdString()));
            EXPECT_THAT(second().fileNotices(), IsEmpty()) << "the other's change gave way to nothing";
            // This one's earlier change is kept, whether it gave way here or at the firm; a deletion leaves
            // nothing to keep.
            const bool gaveWayHere = !deletedFirst;
            // Each round's folder stays for the next round's count.
            QStringList kept = QDir(site.path("bak")).entryList({"overtaken-*"});
            for (const QString& earlier : keptBefore)
                kept.removeAll(earlier);
            ASSERT_EQ(kept.size(), gaveWayHere ? 1 : 0);
            if (gaveWayHere) {
                EXPECT_EQ(site.read("bak/" + kept[0] + "/" + kOrderLayout), own);
            }
            keptBefore << kept;
        }
    }
}

TEST_F(OneFirm, AChangedCopyThatALaterChangeOrDeletionElsewhereReplacesIsKeptAndTold) {
    const QByteArray shipped = site.read(kOrderLayout);
    const QString keptName = "bak/%1/" + QString(kOrderLayout);
    for (const bool deletedThere : {false, true}) {
        SCOPED_TRACE(deletedThere ? "deleted there later" : "changed there later");
        const QByteArray own = retitled(shipped, deletedThere ? "乙廠一製令單" : "乙廠二製令單");
        second_.write(kOrderLayout, own);
        later();
        if (deletedThere)
            ASSERT_TRUE(QFile::remove(site.path(kOrderLayout)));
        else
            site.write(kOrderLayout, retitled(shipped, "甲廠製令單"));
        session().shareFiles();

        // Where the copy cannot be kept, it stays as it is, and the next exchange tries again.
        ASSERT_TRUE(QDir(second_.path("bak")).removeRecursively());
        second_.write("bak", "a file where the folder was");
        second().shareFiles();
        EXPECT_EQ(second_.read(kOrderLayout), own);
        // A box that says the same is told once a run: the second round's tells of a folder of another
        // second.
        const QStringList unwritten = second().fileNotices();
        ASSERT_LE(unwritten.size(), 1);
        ASSERT_TRUE(deletedThere || unwritten.size() == 1);
        for (const QString& notice : unwritten) {
            EXPECT_THAT(notice.toStdString(),
                        testing::StartsWith(
                            "W下列公司的檔案無法寫入本工作站,本工作站的檔案維持原狀:\nrpt/rpmanucmd.frx: "));
        }

        ASSERT_TRUE(QFile::remove(second_.path("bak")) && QDir().mkdir(second_.path("bak")));
        second().shareFiles();
        const QStringList keptIn = QDir(second_.path("bak")).entryList({"overtaken-*"});
        ASSERT_EQ(keptIn.size(), 1);
        EXPECT_EQ(second_.read(keptName.arg(keptIn[0])), own);
        EXPECT_THAT(second().fileNotices(),
                    ElementsAre(QString("S下列檔案本工作站修改後,其他工作站又") +
                                (deletedThere ? "刪除了,已刪除:" : "修改了,已改用公司較晚的:") +
                                "\nrpt/rpmanucmd.frx\n本工作站原來的檔案存放在 " +
                                second_.path("bak/" + keptIn[0])));
        EXPECT_EQ(QFile::exists(second_.path(kOrderLayout)), !deletedThere);
        if (!deletedThere) {
            EXPECT_THAT(orderLayoutIn(second_), HasSubstr("甲廠製令單"));
        }
        ASSERT_TRUE(QDir(second_.path("bak/" + keptIn[0])).removeRecursively());
        // Back as shipped for the next round, everywhere.
        site.write(kOrderLayout, shipped);
        session().shareFiles();
        second().shareFiles();
    }
}

TEST_F(OneFirm, WhatGaveWayAtTheFirmIsForgottenThereOnceItsWriterHasItsCopy) {
    const QString noted = "SELECT gaveway FROM sitefile WHERE name = 'rpt/rpmanucmd.frx'";
    const QByteArray shipped = site.read(kOrderLayout);
    // This one's change reaches the firm; the other's later one, made without seeing it, replaces it there.
    site.write(kOrderLayout, retitled(shipped, "甲廠製令單"));
    const QByteArray own = site.read(kOrderLayout);
    session().shareFiles();
    later();
    second_.write(kOrderLayout, retitled(shipped, "乙廠製令單"));
    second().shareFiles();
    EXPECT_THAT(site.runTool("site", noted).toStdString(), HasSubstr("\"replaced\""));
    // Where the server gives no time, this workstation's own clock serves.
    SharedFiles timeless(site.folder());
    timeless.useServerClock([](Store&) { return std::nullopt; });
    timeless.exchange();
    const FilesReport told = timeless.takeReport();
    EXPECT_THAT(told.overtaken.replaced, ElementsAre(kOrderLayout));
    EXPECT_EQ(site.read("bak/" + QFileInfo(told.overtaken.in).fileName() + "/" + kOrderLayout), own);
    EXPECT_THAT(orderLayoutIn(site), HasSubstr("乙廠製令單"));
    EXPECT_EQ(site.runTool("site", noted), "") << "the writer has its copy";
    session().shareFiles();
    EXPECT_THAT(session().fileNotices(), IsEmpty()) << "told once";
}

TEST_F(OneFirm, ADamagedRecordOfTheExchangesJoinsTheFirmAgainAndLosesNothing) {
    const QByteArray shipped = site.read(kOrderLayout);
    second_.write(kOrderLayout, retitled(shipped, "乙廠製令單"));
    second().shareFiles();
    site.write(kOrderLayout, retitled(shipped, "甲廠製令單"));
    const QByteArray own = site.read(kOrderLayout);
    site.write("sharedfiles.json", "{\"format\": 2, \"files\": {\"rpt/rpmanucmd.frx\": ");
    session().shareFiles();
    // Both had changed the layout: the firm's stays, and this one's is set aside as at a join.
    const QStringList told = session().fileNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("S本工作站加入公司時,下列檔案在公司與本工作站都已修改,已改用公司的:"
                                   "\nrpt/rpmanucmd.frx\n本工作站原來的檔案存放在 "))
        << told[0].toStdString();
    const QStringList kept = QDir(site.path("bak")).entryList({"joined-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(site.read("bak/" + kept[0] + "/" + kOrderLayout), own);
    EXPECT_THAT(orderLayoutIn(site), HasSubstr("乙廠製令單"));
    EXPECT_TRUE(QJsonDocument::fromJson(site.read("sharedfiles.json")).isObject()) << "written anew";
}

TEST_F(OneFirm, WithoutTheRecordOfWhatItMadeAStartCopiesInEveryMissingShippedFileAgainForTheFirm) {
    const QString shipped[] = {"rpt/rpsup.frx", "prg/ex_psup.prg"};
    for (const QString& name : shipped)
        ASSERT_TRUE(QFile::remove(second_.path(name)));
    second().shareFiles();
    restart();
    restartSecond();
    for (const ScratchSite* folder : std::array<const ScratchSite*, 2>{&site, &second_}) {
        for (const QString& name : shipped)
            EXPECT_FALSE(QFile::exists(folder->path(name))) << name.toStdString();
    }

    // At the workstation that did not delete them, as the administration guide tells.
    ASSERT_TRUE(QFile::remove(site.path("madefiles.json")));
    restart();
    restartSecond();
    for (const ScratchSite* folder : std::array<const ScratchSite*, 2>{&site, &second_}) {
        for (const QString& name : shipped)
            EXPECT_EQ(folder->read(name), readFile(":/shipped/" + name)) << name.toStdString();
    }
    EXPECT_EQ(site.runTool("site", "SELECT count(*) FROM sitefile WHERE gone"), "0");
    // And they stay at the next starts.
    restart();
    restartSecond();
    EXPECT_TRUE(QFile::exists(second_.path("rpt/rpsup.frx")));
}

TEST_F(OneFirm, AFirmsFileThatCannotBeWrittenIsToldAndLeavesTheCopyWhole) {
    // The firm's order layout has grown past what a full disk still takes.
    const QByteArray grown = QByteArray(150'000, ' ') + retitled(site.read(kOrderLayout), "公司製令單");
    site.write(kOrderLayout, grown);
    session().shareFiles();

    // At a join.
    const ScratchSite moved(Engine::Sqlite);
    keepAFirmInFiles(moved, desktop);
    const QByteArray own = moved.read(kOrderLayout);
    moved.write("data/server.conf", site.read("data/server.conf"));
    SharedFiles joining(moved.folder());
    onAFullDisk([&] { joining.exchange(); });
    const FilesReport told = joining.takeReport();
    ASSERT_EQ(told.unwritten.size(), 1);
    EXPECT_THAT(told.unwritten[0].toStdString(), HasSubstr("rpt/rpmanucmd.frx: 無法寫入檔案"));
    EXPECT_THAT(
        told.boxes().last().toStdString(),
        testing::StartsWith("W下列公司的檔案無法寫入本工作站,本工作站的檔案維持原狀:\nrpt/rpmanucmd.frx: "));
    EXPECT_EQ(moved.read(kOrderLayout), own);
    EXPECT_THAT(QDir(moved.path("rpt")).entryList({"rpmanucmd*"}), ElementsAre("rpmanucmd.frx"));
    joining.exchange();
    EXPECT_EQ(moved.read(kOrderLayout), grown);
    EXPECT_THAT(joining.takeReport().unwritten, IsEmpty());

    // At a deletion that the firm's later change undoes.
    ASSERT_TRUE(QFile::remove(second_.path(kOrderLayout)));
    later();
    site.write(kOrderLayout, grown + ' ');
    session().shareFiles();
    onAFullDisk([&] { second().shareFiles(); });
    const QStringList notices = second().fileNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("W下列公司的檔案無法寫入本工作站")) << notices[0].toStdString();
    EXPECT_THAT(QDir(second_.path("rpt")).entryList({"rpmanucmd*"}), IsEmpty());
    EXPECT_EQ(site.runTool("site", "SELECT gone FROM sitefile WHERE name = 'rpt/rpmanucmd.frx'"), "f");
    second().shareFiles();
    EXPECT_EQ(second_.read(kOrderLayout), grown + ' ');
}

/// A firm in files that moves to a database server as docs/administration.md tells, in which an empty
/// program folder has started first. The workstations log in with a password from libpq's password file.
class MovingAFirm : public Story {
protected:
    void SetUp() override {
        if (engine != Engine::Postgres)
            GTEST_SKIP() << "this is the move to a server";
        const QString role = qEnvironmentVariable("PDVEX_TEST_SERVER_ROLE");
        const QString host = scratchServer().section("host=", 1).section(' ', 0, 0);
        const QString database = site.server().section("dbname=", 1);
        ASSERT_EQ(administer(QString("ALTER DATABASE %1 OWNER TO %2").arg(database, role)), "");
        line = QString("host=%1 dbname=%2 user=%3").arg(host, database, role).toUtf8();
        passwords.write("pgpass",
                        QString("%1:5432:%2:%3:%4\n")
                            .arg(host, database, role, qEnvironmentVariable("PDVEX_TEST_SERVER_PASSWORD"))
                            .toUtf8());
        ASSERT_TRUE(QFile::setPermissions(passwords.path("pgpass"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        qputenv("PGPASSFILE", passwords.path("pgpass").toUtf8());
        QFile::remove(site.path("data/server.conf")); // until it moves
        Story::SetUp();
    }
    void TearDown() override { qunsetenv("PGPASSFILE"); }

    /// Backs the firm up into a folder of the program folder's, through the backup form; the program ends.
    void backUpInto(const QString& folder) {
        ASSERT_TRUE(QDir(site.path(".")).mkdir(folder));
        menu("系統資料索引");
        fill("Getkey1", "@DO FORM pbackup");
        click("執行維護");
        EXPECT_EQ(text("target"), QDir::toNativeSeparators(site.path("bak") + '/'));
        fill("target", folder);
        click("確定");
        answer("請確定其他人員已離開系統，以免造成資料的流失", "Yes");
        answer("資料庫備份完成，請重新進入系統");
        click("離開");
        answer("完成DO FORM pbackup指令,請繼續<@QUIT結束>");
        click("離開");
        EXPECT_FALSE(isRunning());
    }

    /// Restores the backup in that folder, named from `data`, started anew unless it runs; the program ends.
    void restoreFrom(const QString& folder) {
        if (!isRunning())
            restart();
        menu("系統資料索引");
        EXPECT_EQ(text("Getkey1"), "BAK\\");
        fill("Getkey1", folder);
        click("結構更新");
        answer("資料結構更新完成");
        EXPECT_FALSE(isRunning());
    }

    /// Names the firm in 公司抬頭設定.
    void nameTheFirm() {
        menu("公司抬頭設定");
        type(QString(kOwnName) + '\n');
        click("確  定");
        answer("更新完成");
    }
    /// Steps spinners of 系統參數設定 by their arrows, up for a positive count, and saves.
    void stepParameters(const std::vector<std::pair<QString, int>>& spinners) {
        menu("系統參數設定");
        for (const auto& [spinner, steps] : spinners) {
            click(spinner);
            for (int step = 0; step < std::abs(steps); ++step)
                press(steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        click("Command1");
        answer("系統參數更新完成,請關閉本系統,重新進入");
    }

    /// The SQLite files that the firm kept in `data`.
    QStringList filesOfData() const { return QDir(site.path("data")).entryList({"*.dbc"}); }

    QByteArray line; ///< of server.conf
    const ScratchSite passwords{Engine::Sqlite};
};

TEST_F(MovingAFirm, StepByStepAfterAnEmptyFolderStartedKeepsTheFirmsSettingsLayoutsAndData) {
    given({{db::goods.goodno, "A1"}, {db::goods.goodname, "螺絲"}});
    nameTheFirm();
    stepParameters({{"mark250", 1}});
    site.write(kOrderLayout, retitled(site.read(kOrderLayout), "本廠製造命令單"));

    // A workstation that started on the database before the move, and set its price decimals there.
    const ScratchSite empty(Engine::Sqlite);
    empty.write("data/server.conf", line);
    {
        Session early(empty.folder(), desktop);
        Settings prices = early.settings();
        prices.set(Settings::kPriceDecimalsAt, "4");
        early.saveSettings(prices);
    }

    // 1. Back up into a folder of the move's own.
    backUpInto("move");
    EXPECT_THAT(QDir(site.path("bak")).entryList(QDir::Files), IsEmpty());
    // 2. The empty database is there; 3. its connection string goes into data/server.conf.
    site.write("data/server.conf", line);
    // 4. Start the program, and restore the backup.
    const QStringList before = filesOfData();
    restoreFrom("..\\move\\");
    EXPECT_EQ(filesOfData(), before) << "the firm's SQLite files stay";

    restart();
    screenshot("moved");
    EXPECT_THAT(title().toStdString(), HasSubstr(std::string("公司名稱:") + kOwnName));
    EXPECT_EQ(session().settings().quantityMask().decimals, 3);
    EXPECT_THAT(orderLayoutIn(site), HasSubstr("本廠製造命令單"));
    EXPECT_THAT(stored({db::goods.goodname}), ElementsAre("螺絲"));
    const Session joined(empty.folder(), desktop);
    for (const Settings& settings : {session().settings(), joined.settings()}) {
        EXPECT_EQ(settings.title.trimmed(), kOwnName);
        EXPECT_EQ(settings.quantityMask().decimals, 3);
        EXPECT_EQ(settings.priceMask().decimals, 4);
    }
    EXPECT_THAT(orderLayoutIn(empty), HasSubstr("本廠製造命令單"));
}

TEST_F(MovingAFirm, TheWayBackRestoresEveryDatabaseWithoutTheFilesOfBeforeTheMove) {
    given({{db::goods.goodno, "A0"}, {db::goods.goodname, "舊料"}});
    site.write("data/server.conf", line);
    restart();
    given({{db::goods.goodno, "A1"}, {db::goods.goodname, "螺絲"}});
    given({{db::manucmd.tradeno, "C00001"}});

    // Once the move is checked, the firm's SQLite files can go: nothing reads them.
    for (const QString& file : filesOfData())
        ASSERT_TRUE(QFile::remove(site.path("data/" + file)));
    backUpInto("back");
    QFile::remove(site.path("data/server.conf"));
    restoreFrom("..\\back\\");
    restart();
    EXPECT_THAT(stored({db::goods.goodname}), ElementsAre("螺絲"));
    EXPECT_THAT(stored({db::manucmd.tradeno}), ElementsAre("C00001"));
}

TEST_F(MovingAFirm, WhereTheOtherHasChangedTheSameLayoutTheStartSaysWhereTheFoldersOwnIsKept) {
    const QByteArray own = retitled(site.read(kOrderLayout), "本廠製造命令單");
    site.write(kOrderLayout, own);
    const ScratchSite other(Engine::Sqlite);
    other.write("data/server.conf", line);
    Session(other.folder(), desktop).shareFiles();
    other.write(kOrderLayout, retitled(other.read(kOrderLayout), "二廠製造命令單"));
    Session(other.folder(), desktop);

    site.write("data/server.conf", line);
    restart();
    const QStringList keptIn = QDir(site.path("bak")).entryList({"joined-*"});
    ASSERT_EQ(keptIn.size(), 1);
    screenshot("joined");
    EXPECT_EQ(box(), "本工作站加入公司時,下列檔案在公司與本工作站都已修改,已改用公司的:\nrpt/rpmanucmd.frx\n"
                     "本工作站原來的檔案存放在 " +
                         site.path("bak/" + keptIn[0]));
    answer(box().section('\n', 0, 0));
    EXPECT_TRUE(isRunning());
    EXPECT_THAT(orderLayoutIn(site), HasSubstr("二廠製造命令單"));
    EXPECT_EQ(site.read("bak/" + keptIn[0] + "/rpt/rpmanucmd.frx"), own);
}

TEST_F(MovingAFirm, WhereTheOtherHasChangedTheSettingsEachSettingThatOnlyOneSideChangedStays) {
    // The firm in files, through its forms: its own name, 0 quantity decimals and 1 price decimal beside
    // them, and its numbering.
    nameTheFirm();
    stepParameters({{"mark250", -2}, {"mark251", -1}});
    Settings numbered = session().settings();
    numbered.set(Settings::kOrderNumberingAt.mode(), "3");
    session().saveSettings(numbered);
    // Another workstation has started on the database first, and named the firm and set 3 price decimals.
    const ScratchSite other(Engine::Sqlite);
    other.write("data/server.conf", line);
    {
        Session first(other.folder(), desktop);
        Settings named = first.settings();
        named.title = "大同精密";
        named.set(Settings::kPriceDecimalsAt, "3");
        first.saveSettings(named);
    }

    // The move, as the guide tells it: the backup, the connection, the start, and the restore.
    backUpInto("move");
    site.write("data/server.conf", line);
    restart();
    const QStringList keptIn = QDir(site.path("bak")).entryList({"joined-*"});
    ASSERT_EQ(keptIn.size(), 1);
    screenshot("joined-settings");
    EXPECT_EQ(box(), "本工作站加入公司時,系統參數檔 sysinit.ovl 在公司與本工作站都已修改,已合併兩邊的修改;"
                     "下列設定兩邊都修改了,改用公司的:\n"
                     "系統參數設定 [06]單價小數\n公司抬頭設定 公司名稱\n"
                     "本工作站原來的檔案存放在 " +
                         site.path("bak/" + keptIn[0]));
    answer(box().section('\n', 0, 0));
    EXPECT_EQ(Settings::load(site.path("bak/" + keptIn[0] + "/sysinit.ovl")).title.trimmed(), kOwnName);
    restoreFrom("..\\move\\");
    restart();
    const Session joined(other.folder(), desktop);
    for (const Settings& settings : {session().settings(), joined.settings()}) {
        EXPECT_EQ(settings.title, "大同精密");
        EXPECT_EQ(settings.quantityMask().decimals, 0) << "only the moving firm changed them";
        EXPECT_EQ(settings.priceMask().decimals, 3);
        EXPECT_EQ(settings.at(Settings::kOrderNumberingAt.mode()), "3");
    }
}

} // namespace
} // namespace pdvex::test
