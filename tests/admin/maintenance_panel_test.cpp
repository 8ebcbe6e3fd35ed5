/*
 * Drives MaintenancePanel through PanelHost, a small form that is opened on the workbench under
 * the name pdmaint. The fixture seeds one row in each of four tables, three of them listed for the
 * panel. The stories then put a word into Getkey1, press one of the panel's two buttons and answer
 * the boxes that follow. What they check is the rows, the table structure and the file bak/pd.dbc
 * left behind.
 */
#include "admin/screens/maintenance_panel.h"
#include "core/session.h"
#include "framework/form.h"
#include "framework/workbench.h"
#include "platform/store/maintenance.h"
#include "schema/help.h"
#include "schema/orders.h"
#include "schema/resources.h"
#include "schema/subcontractor_receipts.h"
#include "support/story.h"

#include <QDir>

namespace pdvex::test {
namespace {

using namespace db;

/// A window of some other program of the family that keeps a few tables of the production database.
class PanelHost : public Form {
public:
    PanelHost(const Opening& opening, TableList list)
        : Form(opening, "pdmaint", "生產資料維護"), panel_(*this, std::move(list)) {
        setOpensModal(true);
        setState(FormState::Editing);
        panel_.place();
    }

private:
    MaintenancePanel panel_;
};

class MaintenancePanelStory : public Story {
protected:
    void SetUp() override {
        // The factory copies `list` each time the form is opened, so a story may still add tables
        // to it until it calls open().
        screens.addScreen(
            "pdmaint", [this](const Opening& opening) { return std::make_unique<PanelHost>(opening, list); });
        Story::SetUp();
        given({{workno.work_no, "W1"}, {workno.workname, "車削"}});
        given({{helpkv.helpno, "H1"}, {helpkv.topic, "製令"}});
        given({{manucmd.tradeno, "M1"}, {manucmd.imaxno, 3}});
        // OUTINP is not in `list`: its row shows that commands leave other tables of the database
        // alone.
        given({{outinp.inpno, "R1"}});
    }

    void open() {
        perform([this] { bench().open("pdmaint"); });
    }
    void press(const QString& button, const QString& word) {
        fill("Getkey1", word);
        click(button);
    }
    // Asks the store for the table as it now stands, because the schema header goes on naming a
    // field after the table has lost it.
    bool hasField(const QString& table, const QString& field) const {
        const std::unique_ptr<Table> described = store().describe("pd", table);
        return std::ranges::count(described->fields(), field, &Field::name) > 0;
    }

    TableList list{"PD", {"WORKNO", "HELPKV", "MANUCMD"}};
};

TEST_F(MaintenancePanelStory, MaintainsTheListedTablesAndRunsTheirCommands) {
    open();
    screenshot("gendbc");
    press("執行維護", "@select count(*) from workno");
    answer("共 1 筆");
    answer("完成select count(*) from workno指令,請繼續<@QUIT結束>");
    press("執行維護", "@Quit");
    answer("結束資料維護");

    // The command closes the panel but not the program, so the form has to be opened again for the
    // next one.
    press("執行維護", "#WORKNO@update workno set workname = '銑削'");
    answer("資料索引完成");
    EXPECT_FALSE(bench().opened("pdmaint"));
    EXPECT_TRUE(isRunning());
    EXPECT_THAT(stored({workno.workname}), ElementsAre("銑削"));

    open();
    press("執行維護", "ZAP");
    answer("資料索引完成");
    EXPECT_THAT(stored({workno.work_no}), IsEmpty());
    EXPECT_THAT(stored({manucmd.tradeno}), IsEmpty());
    // ZAP empties WORKNO and MANUCMD, but HELPKV keeps its row although it is listed.
    EXPECT_THAT(stored({helpkv.helpno}), ElementsAre("H1"));
    EXPECT_THAT(stored({outinp.inpno}), ElementsAre("R1")) << "not listed";
}

TEST_F(MaintenancePanelStory, StopsWhileAnotherWorkstationIsIn) {
    // This session lives until the story ends, so both buttons meet a second user.
    const auto other = std::make_unique<Session>(site.folder(), desktop);
    open();
    for (const char* button : {"執行維護", "結構更新"}) {
        press(button, "ZAP");
        answer("本系統目前有使用使用中,請使用者離線後,再執行");
    }
    EXPECT_TRUE(bench().opened("pdmaint"));
    EXPECT_THAT(stored({workno.work_no}), ElementsAre("W1"));
    EXPECT_FALSE(QFile::exists(site.path("bak/pd.dbc")));
}

TEST_F(MaintenancePanelStory, AnUpdateMakesTheEarlierLayoutAndReloadsTheListedTables) {
    open();
    press("結構更新", "bak\\"); // a folder below the data, as typed
    EXPECT_THAT(box().toStdString(), testing::HasSubstr("不存在"));
    answer(box().section('\n', 0, 0));
    EXPECT_FALSE(QFile::exists(site.path("bak/pd.dbc")));

    press("結構更新", "BAK\\");
    answer("資料結構更新完成");
    EXPECT_TRUE(QFile::exists(site.path("bak/pd.dbc")));
    // MANUCMD was seeded with imaxno 3. The earlier layout has no such field, yet the row itself
    // must survive, as the query for tradeno below shows.
    EXPECT_FALSE(hasField("manucmd", "imaxno"));
    EXPECT_THAT(stored({workno.work_no}), ElementsAre("W1"));
    EXPECT_THAT(stored({helpkv.helpno}), ElementsAre("H1"));
    EXPECT_THAT(Maintenance(store()).run("select tradeno from manucmd"), ElementsAre(QStringList{"M1"}));
    EXPECT_THAT(stored({outinp.inpno}), ElementsAre("R1")) << "not made anew";
}

TEST_F(MaintenancePanelStory, RefusesATableThatTheEarlierLayoutLacksAndSpeaksEnglish) {
    // Added before open(), so the panel's copy of the list has it. The update is refused before
    // bak/pd.dbc is written.
    list.tables << "OUTINP";
    setmark(97, "!", '0');
    restart();
    open();
    EXPECT_EQ(text("Scmdbtn1"), "Maintain");
    press("Data update", "BAK\\");
    answer("資料表 OUTINP 不在資料庫 PD 中");
    EXPECT_FALSE(QFile::exists(site.path("bak/pd.dbc")));
    press("Maintain", "DEMO");
    // Four questions come under the same title. Only the first is answered with Yes, and the index
    // box still ends the run.
    for (const char* answered : {"Yes", "No", "No", "No"})
        answer("Sample data generation", answered);
    answer("Completion of the data index");
}

} // namespace
} // namespace pdvex::test
