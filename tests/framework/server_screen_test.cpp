#include "core/server_mode.h"
#include "framework/line_grid.h"
#include "framework/workbench.h"
#include "support/server_hosts.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerScreen : public Story {
protected:
    ServerScreen() { addServerHosts(screens); }
    void SetUp() override {
        Story::SetUp();
        setmark(104, "1");
        setmark(113, "1");
        makeServerHostTables(server);
    }
    void open() {
        perform([this] {
            ServerMode& mode = session().server();
            mode.connectionId = mode.connect(server.login());
            bench().open("serverhost", Rights());
        });
    }
    QStringList stored() {
        return server.run("SELECT tradeno, note, qty::int, delmark FROM outp ORDER BY tradeno");
    }

    ScratchServer server;
};

TEST_F(ServerScreen, OpensOnTheLastKeyAndMovesUnderTheScreensClause) {
    open();
    EXPECT_EQ(text("tradeno"), "A2");
    EXPECT_EQ(text("note"), "二");
    click("上筆");
    EXPECT_EQ(text("tradeno"), "A1");
    click("下筆");
    click("下筆");
    answer("檔內無任何資料或已是最後筆資料");
    EXPECT_EQ(text("tradeno"), "A2");
    click("首筆");
    EXPECT_EQ(text("tradeno"), "A1");
    screenshot("server-screen");
}

TEST_F(ServerScreen, SavesAndDeletesInServerTransactionsAndLogsThere) {
    open();
    click("修改");
    fill("note", "改過");
    click("存檔");
    EXPECT_EQ(text("note"), "改過");
    click("新增");
    type("A5\n新\n7");
    click("存檔");
    EXPECT_THAT(stored(), ElementsAre("A1|一|1|0", "A2|改過|2|0", "A3|三|3|0", "A5|新|7|0"));

    click("尾筆");
    EXPECT_EQ(text("tradeno"), "A5");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_EQ(text("tradeno"), "A3") << "a delete finds its place without the screen's clause";
    setmark(76, "1");
    click("刪除");
    answer("是否確定刪除?", "No");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_THAT(stored(), ElementsAre("A1|一|1|0", "A2|改過|2|0", "A3|三|3|1"));
    EXPECT_THAT(server.run("SELECT deldate IS NOT NULL FROM outp WHERE tradeno = 'A3'"), ElementsAre("true"));

    click("修改");
    click("還原");
    click("離開");
    EXPECT_THAT(server.run("SELECT trim(tradeno), trim(cmdname) FROM syskvlog"),
                ElementsAre("A3|放棄", "A3|closebtn"));
}

TEST_F(ServerScreen, AConnectionThatTheServerEndsInTheMiddleOfASaveChangesNothing) {
    // The server ends the screen's connection as the update arrives.
    server.run(
        "CREATE FUNCTION end_it() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
        "RETURN NEW; END $$ LANGUAGE plpgsql");
    server.run("CREATE TRIGGER ending BEFORE UPDATE ON outp FOR EACH ROW EXECUTE FUNCTION end_it()");
    open();
    click("修改");
    fill("note", "半途");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    answer("通道無法建立,請重新進入");
    EXPECT_THAT(stored(), ElementsAre("A1|一|1|0", "A2|二|2|0", "A3|三|3|0"));

    // The program goes on: a new connection, and the same record as it is stored.
    server.run("DROP TRIGGER ending ON outp");
    perform([this] {
        ServerMode& mode = session().server();
        mode.connectionId = mode.connect(server.login());
    });
    click("首筆");
    EXPECT_EQ(text("note"), "一");
    click("修改");
    fill("note", "再存");
    setmark(64, "1");
    server.run("ALTER TABLE outp RENAME COLUMN note TO gone");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    EXPECT_EQ(text("note"), "再存") << "the entry stays";
    EXPECT_TRUE(isEnabled("存檔"));
}

TEST_F(ServerScreen, ANumberThatAnotherWorkstationStoredMeanwhileIsRefusedAtSave) {
    open();
    click("新增");
    type("A7\n新\n7");
    server.run("INSERT INTO outp (tradeno, note, qty) VALUES ('A7', '他人', 1)");
    click("存檔");
    answer("此編號已存在檔內");
    EXPECT_EQ(text("note"), "新") << "the entry stays";
    fill("tradeno", "A8");
    click("存檔");
    EXPECT_THAT(server.run("SELECT tradeno, note FROM outp WHERE tradeno >= 'A7' ORDER BY tradeno"),
                ElementsAre("A7|他人", "A8|新"));
}

TEST_F(ServerScreen, DeletingTheLastRecordLeavesNewAndCloseUsable) {
    server.run("DELETE FROM outp WHERE tradeno <> 'A1'");
    open();
    click("刪除");
    answer("是否確定刪除?", "Yes");
    answer("檔內無任何資料");
    EXPECT_EQ(text("tradeno"), "");
    EXPECT_TRUE(isEnabled("新增"));
    EXPECT_TRUE(isEnabled("離開"));
    click("新增");
    type("B1");
    click("存檔");
    EXPECT_THAT(stored(), ElementsAre("B1||0|0"));
}

TEST_F(ServerScreen, AServerThatCannotBeReachedClosesTheScreen) {
    perform([this] { bench().open("serverhost", Rights()); });
    answer("通道無法建立,請重新進入");
    EXPECT_FALSE(isShown("tradeno"));
}

TEST_F(ServerScreen, LinesAreWrittenWithTheirHeaderAndKeptWhenTheSaveFails) {
    perform([this] {
        ServerMode& mode = session().server();
        mode.connectionId = mode.connect(server.login());
        bench().open("serverlines", Rights());
    });
    EXPECT_EQ(text("tradeno"), "A3");
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G2"));
    click("修改");
    fillCell(1, "貨品", "G5");
    click("存檔");
    EXPECT_THAT(server.run("SELECT tradeno, line_no, goodno FROM outpi ORDER BY tradeno, line_no"),
                ElementsAre("A1|1|G9", "A3|1|G1", "A3|2|G5"));

    setmark(64, "1");
    server.run("ALTER TABLE outpi ADD CONSTRAINT known CHECK (goodno <> 'BAD')");
    click("修改");
    fillCell(0, "貨品", "BAD");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(10111111111)");
    EXPECT_THAT(rows(), ElementsAre("1|BAD", "2|G5")) << "the entry stays";
    EXPECT_THAT(server.run("SELECT goodno FROM outpi WHERE tradeno = 'A3' ORDER BY line_no"),
                ElementsAre("G1", "G5"));
    screenshot("server-lines");
    click("還原");
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G5"));

    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_THAT(server.run("SELECT tradeno FROM outpi"), ElementsAre("A1"));
    EXPECT_EQ(text("tradeno"), "A2");
    EXPECT_THAT(rows(), ElementsAre());
}

class ServerGrid : public Story {
protected:
    ServerGrid() { addServerHosts(screens); }
    void SetUp() override {
        Story::SetUp();
        makeServerHostTables(server);
        perform([this] {
            ServerMode& mode = session().server();
            mode.connectionId = mode.connect(server.login());
            bench().open("serverrooms", Rights());
        });
    }
    ScratchServer server;
};

TEST_F(ServerGrid, SavesEveryRowInOneServerTransactionAndDropsBlankOnes) {
    EXPECT_THAT(rows(), ElementsAre("S1|一倉", "S2|二倉"));
    click("修改");
    fillCell(0, "庫別名稱", "總倉");
    fillCell(1, "庫別代號", "");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(server.run("SELECT stno, stname FROM rooms ORDER BY stno"), ElementsAre("S1|總倉"));
    EXPECT_THAT(rows(), ElementsAre("S1|總倉"));

    // A refused write takes every change back.
    server.run("ALTER TABLE rooms ADD CONSTRAINT short CHECK (length(stname) < 3)");
    click("修改");
    fillCell(0, "庫別名稱", "很長的名稱");
    press(Qt::Key_F3);
    answer("存檔不成功!請重存!");
    EXPECT_THAT(server.run("SELECT stno, stname FROM rooms"), ElementsAre("S1|總倉"));
    EXPECT_THAT(rows(), ElementsAre("S1|總倉"));
    EXPECT_TRUE(isEnabled("修改"));
}

} // namespace
} // namespace pdvex::test
