#include "core/draft.h"
#include "core/server_mode.h"
#include "framework/line_grid.h"
#include "framework/workbench.h"
#include "platform/server/server_row_source.h"
#include "platform/store/store.h"
#include "support/server_hosts.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The framework's record and grid screens, told once and run over each source of their rows: the store,
/// and a database server in the server mode. The other workstation is a second connection of its own.
class Screens : public Story, public testing::WithParamInterface<Rows> {
protected:
    Screens() { addServerHosts(screens); }
    void SetUp() override {
        Story::SetUp();
        setmark(104, "1");
        setmark(113, "1");
        setmark(241, "1"); // the number of a new document on the lines host is typed
        if (onServer()) {
            server.emplace();
            makeServerHostTables(*server);
            otherConnection.emplace(server->login());
            otherServer.emplace([this] { return &*otherConnection; });
            otherServer->identify(hostDocs(), {hostDocs().tradeno});
            otherServer->identify(hostLines(), {hostLines().tradeno, hostLines().line_no});
            otherServer->identify(hostRooms(), {hostRooms().stno});
        } else {
            makeStoreHostTables(store());
        }
    }

    bool onServer() const { return GetParam() == Rows::Server; }
    /// Saves the screen with what it shows now, named by its source.
    void shot(const QString& moment) const { screenshot((onServer() ? "server-" : "store-") + moment); }
    /// Connects to the scratch server, as a site program would, and takes that connection as the one in use.
    void connect() {
        perform([this] {
            ServerMode& mode = session().server();
            mode.connectionId = mode.connect(server->login());
        });
    }
    void open(const QString& screen) {
        if (onServer() && session().server().connectionId == 0)
            connect();
        perform([=, this] { bench().open(hostName(GetParam(), screen), Rights()); });
    }

    /// Another workstation's rows: a session of its own, or a connection of its own to the server.
    RowSource& other() { return onServer() ? static_cast<RowSource&>(*otherServer) : workstation(2).store(); }
    /// The rows as stored, in the order of their first field, each as these fields joined by "|".
    QStringList stored(const Fields& fields, const Condition& where = {}) {
        QStringList rows;
        std::vector<SortKey> order(fields.begin(), fields.end());
        for (const Record& row : other().select(from(*fields.at(0).table()).where(where).orderBy(order))) {
            QStringList values;
            for (const Field& field : fields)
                values << row.value(field).toString();
            rows << values.join('|');
        }
        return rows;
    }
    QStringList storedDocs() { return stored({hostDocs().tradeno, hostDocs().note}); }
    /// Another workstation changes a field of the rows that the condition selects.
    void change(const Condition& where, const Field& field, const Value& value) {
        for (const Record& row : other().select(from(*field.table()).where(where))) {
            Record changed = row;
            changed.set(field, value);
            other().update(row, changed);
        }
    }
    /// From now on the table refuses every update or every delete (`what`), as a damaged one would.
    void refuse(const QString& table, const QString& what) {
        const QString name = table + "_" + what.toLower();
        if (onServer() || engine == Engine::Postgres) {
            const QString sql =
                QString(
                    "CREATE FUNCTION %1() RETURNS trigger AS $$BEGIN RAISE EXCEPTION 'no'; END$$ "
                    "LANGUAGE plpgsql; CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1();")
                    .arg(name, what, table);
            onServer() ? void(server->run(sql)) : void(site.runTool("pd", sql));
        } else {
            site.runTool("pd",
                         QString("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'no'); END;")
                             .arg(name, what, table));
        }
    }
    bool movesOn() const {
        return isEnabled("首筆") && isEnabled("上筆") && isEnabled("下筆") && isEnabled("尾筆");
    }
    /// A3 holds the lines G1, G2 and G3, and the screen edits it.
    void editThreeLines() {
        const HostLines& l = hostLines();
        other().removeAll(l, l.tradeno == "A3");
        for (const auto& [number, goods] : {std::pair(1, "G1"), {2, "G2"}, {3, "G3"}}) {
            Record line(l);
            other().insert(line.set(l.tradeno, "A3").set(l.line_no, number).set(l.goodno, goods));
        }
        click("首筆");
        click("尾筆");
        ASSERT_THAT(rows(), ElementsAre("1|G1", "2|G2", "3|G3"));
        click("修改");
    }
    /// The other workstation reads A3 as its screen would and does this to its lines. Gives its save, which
    /// is false where it is refused as changed by another.
    std::function<bool()> otherEdits(const std::function<void(Lines&)>& edit) {
        const auto theirs = std::make_shared<Draft>(other(), hostDocsView());
        Lines& lines = theirs->addLines(hostLinesView(), {.isEmpty = without(hostLines().goodno)});
        EXPECT_TRUE(theirs->cursor().seek(hostDocs().tradeno, "A3"));
        theirs->loadLines();
        edit(lines);
        theirs->stampLines();
        return [theirs] {
            try {
                theirs->save();
                return true;
            } catch (const WriteConflict&) {
                return false;
            }
        };
    }

    std::optional<ScratchServer> server;
    std::optional<ServerConnection> otherConnection;
    std::optional<ServerRowSource> otherServer;
};

std::string sourceName(const testing::TestParamInfo<Rows>& info) {
    return info.param == Rows::Server ? "Server" : "Store";
}

TEST_P(Screens, StepToEitherEndAndBack) {
    open("host");
    click("首筆");
    EXPECT_EQ(text("tradeno"), "A1");
    EXPECT_FALSE(isEnabled("上筆"));
    click("下筆");
    EXPECT_EQ(text("note"), "二");
    EXPECT_TRUE(movesOn());
    click("尾筆");
    EXPECT_EQ(text("tradeno"), "A3");
    EXPECT_FALSE(isEnabled("下筆"));
    EXPECT_FALSE(isEnabled("尾筆"));
    click("上筆");
    EXPECT_EQ(text("tradeno"), "A2");
    EXPECT_TRUE(movesOn());
}

TEST_P(Screens, SaveAnEditAndANewRecord) {
    open("host");
    click("首筆");
    click("修改");
    fill("note", "改過");
    click("存檔");
    EXPECT_EQ(text("note"), "改過");
    click("新增");
    type("A5\n新\n7");
    click("存檔");
    EXPECT_EQ(text("tradeno"), "A5");
    shot("host-saved");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|改過", "A2|二", "A3|三", "A5|新"));

    // A blank number, and one that another workstation stored since it was typed, are refused, and the
    // entry stays. The store's screen takes a blank number of a record without lines.
    if (onServer()) {
        click("新增");
        type("\n空");
        click("存檔");
        answer("編號不可空白");
        click("還原");
    }
    click("新增");
    type("A7\n新\n7");
    Record taken(hostDocs());
    other().insert(taken.set(hostDocs().tradeno, "A7").set(hostDocs().note, "他人"));
    click("存檔");
    shot("host-taken");
    answer("此編號已存在檔內");
    EXPECT_EQ(text("note"), "新");
    fill("tradeno", "A8");
    click("存檔");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|改過", "A2|二", "A3|三", "A5|新", "A7|他人", "A8|新"));
}

TEST_P(Screens, ARefusedSaveStoresNothingAndBrowsesTheLastRecordWithEveryMoveOn) {
    refuse("outp", "UPDATE");
    open("host");
    click("首筆");
    click("修改");
    fill("note", "改過");
    click("存檔");
    shot("host-refused");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    shot("host-after-refused");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
    EXPECT_EQ(text("tradeno"), "A3");
    EXPECT_TRUE(movesOn()) << "setting 64 is '0'";
    EXPECT_TRUE(isEnabled("修改"));
}

TEST_P(Screens, ARefusedSaveOfLinesTakesBackTheHeaderAndSaysWhichWriteFailed) {
    refuse("outpi", "UPDATE");
    open("lines");
    click("首筆");
    click("尾筆");
    click("修改");
    fill("note", "改過");
    fillCell(0, "貨品", "N");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(10111111111)");
    shot("lines-after-refused");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G2"));
    EXPECT_TRUE(movesOn());
}

TEST_P(Screens, ARefusedDeleteStoresNothingAndShowsTheLastRecord) {
    refuse("outp", "DELETE");
    open("host");
    click("首筆");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    shot("host-delete-refused");
    answer("存檔不成功!請重存!");
    EXPECT_EQ(text("tradeno"), "A3");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
}

TEST_P(Screens, DeletingTheLastRecordShowsTheOneBefore) {
    open("lines");
    click("首筆");
    click("尾筆");
    EXPECT_EQ(text("tradeno"), "A3");
    click("刪除");
    shot("lines-delete");
    answer("是否確定刪除?", "No");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    shot("lines-deleted");
    EXPECT_EQ(text("tradeno"), "A2");
    EXPECT_FALSE(isEnabled("尾筆"));
    EXPECT_TRUE(isEnabled("首筆"));
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二"));
    EXPECT_THAT(stored({hostLines().tradeno, hostLines().goodno}), ElementsAre("A1|G9"))
        << "its lines go too";
}

TEST_P(Screens, UndoShowsWhatIsStored) {
    open("host");
    click("首筆");
    click("修改");
    fill("note", "不要");
    click("還原");
    EXPECT_EQ(text("note"), "一");
    click("新增");
    type("A9");
    click("還原");
    EXPECT_EQ(text("tradeno"), "A3") << "an abandoned addition shows the last record";
    EXPECT_TRUE(isEnabled("新增"));
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
}

TEST_P(Screens, LinesSaveWithTheirHeaderOverAnotherWorkstationsChanges) {
    open("lines");
    click("首筆");
    click("尾筆");
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G2"));
    click("修改");
    fillCell(1, "貨品", "G5");
    // Meanwhile another workstation changes the header's note, which this clerk leaves alone.
    change(hostDocs().tradeno == "A3", hostDocs().note, "他人");
    click("存檔");
    EXPECT_THAT(stored({hostLines().tradeno, hostLines().line_no, hostLines().goodno}),
                ElementsAre("A1|1|G9", "A3|1|G1", "A3|2|G5"));
    EXPECT_EQ(text("note"), "他人");

    // A line that this clerk changes and another deletes meanwhile: refused, with the typing kept.
    click("修改");
    fillCell(0, "貨品", "G7");
    other().removeAll(hostLines(), hostLines().goodno == "G1");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    EXPECT_THAT(rows(), ElementsAre("1|G7", "2|G5"));
    shot("lines-conflict-kept");
    click("存檔"); // a second save decides
    EXPECT_THAT(stored({hostLines().tradeno, hostLines().line_no, hostLines().goodno}),
                ElementsAre("A1|1|G9", "A3|1|G7", "A3|2|G5"));
}

/// What another workstation does to the lines of A3 (G1, G2 and G3), which it reads while this clerk
/// deletes the middle one, and saves before this clerk's save or after it: the lines then stored, and
/// whose save is refused, and what this clerk's screen shows after a refusal. The server finds a line by
/// its number, which a deletion or an insertion moves, and finds it again by what it holds; a line that
/// this clerk deleted and that another changed may be another line there, so it stays on the screen.
struct LinesMeanwhile {
    const char* what;
    bool savesAfter;
    std::function<void(Lines&)> edit;
    QStringList stored;
    bool refused = false;
    QStringList kept = {"1|G1", "2|G3"};
    std::optional<QStringList> keptOnServer = std::nullopt;
};

/// What another workstation's grid does: deletes a line and numbers the others anew, or puts a line of
/// these goods before a row.
std::function<void(Lines&)> deletesLine(int row) {
    return [=](Lines& lines) {
        lines.remove(row);
        lines.renumber();
    };
}
std::function<void(Lines&)> insertsLine(int before, const char* goods) {
    return [=](Lines& lines) {
        lines.insert(before).set(hostLines().goodno, goods);
        lines.renumber();
    };
}

TEST_P(Screens, DeletingALineMeetsAnotherWorkstationsChangesOfTheLines) {
    const HostLines& l = hostLines();
    const auto setGoods = [&](int row, const char* goods) {
        return [=, &l](Lines& lines) { lines[row].set(l.goodno, goods); };
    };
    const auto deleteLast = deletesLine(2);
    const LinesMeanwhile cases[] = {
        {"nothing", false, [](Lines&) {}, {"1|G1|0", "2|G3|0"}},
        {"deletes the last line first", false, deleteLast, {"1|G1|0"}},
        {"changes the last line first", false, setGoods(2, "G4"), {"1|G1|0", "2|G4|0"}},
        {"changes the deleted line first",
         false,
         setGoods(1, "G5"),
         {"1|G1|0", "2|G5|0", "3|G3|0"},
         true,
         {"1|G1", "2|G3"},
         {{"1|G1", "2|G5", "3|G3"}}},
        {"adds a line first",
         false,
         [&](Lines& lines) {
             lines.append().set(l.goodno, "G7");
             lines.renumber();
         },
         {"1|G1|0", "2|G3|0", "3|G7|0"}},
        {"deletes the first line first", false, deletesLine(0), {"1|G3|0"}},
        {"inserts a line in the middle first", false, insertsLine(1, "G7"), {"1|G1|0", "2|G3|0", "3|G7|0"}},
        {"deletes the first line and changes the deleted one first",
         false,
         [&](Lines& lines) {
             lines[1].set(l.qty, 5);
             deletesLine(0)(lines);
         },
         {"1|G2|5", "2|G3|0"},
         true,
         {"1|G3"},
         {{"1|G3", "2|G2"}}},
        {"deletes the last line after", true, deleteLast, {"1|G1|0"}},
        {"changes the last line after", true, setGoods(2, "G6"), {"1|G1|0", "2|G6|0"}},
        {"deletes the first line after", true, deletesLine(0), {"1|G3|0"}},
        {"inserts a line in the middle after", true, insertsLine(1, "G7"), {"1|G1|0", "2|G7|0", "3|G3|0"}},
        {"changes the deleted line after", true, setGoods(1, "G5"), {"1|G1|0", "2|G3|0"}, true},
        {"changes the deleted line's quantity after",
         true,
         [&](Lines& lines) { lines[1].set(l.qty, 5); },
         {"1|G1|0", "2|G3|0"},
         true},
        {"changes the first line's quantity after",
         true,
         [&](Lines& lines) { lines[0].set(l.qty, 5); },
         {"1|G1|5", "2|G3|0"}},
    };
    open("lines");
    for (const LinesMeanwhile& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.what);
        editThreeLines();
        const std::function<bool()> theySave = otherEdits(meanwhile.edit);
        if (!meanwhile.savesAfter) {
            ASSERT_TRUE(theySave());
        }

        clickCell(1, "貨品");
        press(Qt::CTRL | Qt::Key_Y);
        EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G3")) << "setting 26 is '0': the lines are numbered anew";
        if (&meanwhile == &cases[0])
            shot("lines-deleted");
        click("存檔");
        const QStringList& expected = meanwhile.stored;
        if (meanwhile.savesAfter) {
            EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G3"));
            EXPECT_EQ(theySave(), !meanwhile.refused);
        } else if (meanwhile.refused) {
            answer("存檔不成功!請檢查及重新輸入!(01111111111)");
            EXPECT_EQ(rows(), onServer() ? meanwhile.keptOnServer.value_or(meanwhile.kept) : meanwhile.kept)
                << "the typing stays";
            click("還原");
        } else {
            QStringList shown;
            for (const QString& line : expected)
                shown << line.section('|', 0, 1);
            EXPECT_EQ(rows(), shown);
            if (QString(meanwhile.what) == "deletes the first line first")
                shot("lines-deleted-after-a-move");
        }
        EXPECT_THAT(stored({l.line_no, l.goodno, l.qty}, l.tradeno == "A3"),
                    testing::ElementsAreArray(expected));
    }

    // With setting 26 at any other value the later lines keep their numbers, on either source.
    setmark(26, "1");
    click("離開");
    open("lines");
    editThreeLines();
    clickCell(1, "貨品");
    press(Qt::CTRL | Qt::Key_Y);
    click("存檔");
    EXPECT_THAT(rows(), ElementsAre("1|G1", "3|G3"));
    EXPECT_THAT(stored({l.line_no, l.goodno}, l.tradeno == "A3"), ElementsAre("1|G1", "3|G3"));
}

/// This clerk changes the goods of A3's second line (G1, G2, G3) while another workstation moves the lines,
/// which the server finds by their number: the line is found again by what it holds, and the changes merge
/// as on the store. A change that then meets no line is refused with the typing kept, and a second save
/// stores it; on the server beside what the other stored, since a line whose values another changed cannot
/// be told from another line there.
TEST_P(Screens, AChangedLineThatAnotherWorkstationMovedIsFoundAgain) {
    const HostLines& l = hostLines();
    const struct {
        const char* what;
        std::function<void(Lines&)> edit;
        QStringList shown;
        bool refused = false;
        std::optional<QStringList> shownOnServer = std::nullopt;
    } cases[] = {
        {"takes the first line away", deletesLine(0), {"1|G8", "2|G3"}},
        {"puts a line before it", insertsLine(0, "N"), {"1|G1", "2|G8", "3|G3", "4|N"}},
        {"takes it away", deletesLine(1), {"1|G1", "2|G8", "3|G3"}, true},
        {"takes the first line away and changes its quantity",
         [&](Lines& lines) {
             lines[1].set(l.qty, 5);
             deletesLine(0)(lines);
         },
         {"1|G8", "2|G3"},
         false,
         {{"1|G8", "2|G3", "3|G2"}}},
    };
    open("lines");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        editThreeLines();
        fillCell(1, "貨品", "G8");
        ASSERT_TRUE(otherEdits(each.edit)());
        click("存檔");
        const QStringList& shown = onServer() ? each.shownOnServer.value_or(each.shown) : each.shown;
        if (each.refused || (onServer() && each.shownOnServer)) {
            if (each.shownOnServer)
                shot("lines-changed-line-not-found");
            answer("存檔不成功!請檢查及重新輸入!(01111111111)");
            EXPECT_EQ(rows(), shown) << "the typing stays";
            click("存檔");
        }
        EXPECT_EQ(rows(), shown);
        EXPECT_EQ(stored({l.line_no, l.goodno}, l.tradeno == "A3"), shown);
    }
}

TEST_P(Screens, AGridWritesOnlyWhatChangedAndMeetsAnotherWorkstationsChange) {
    open("rooms");
    EXPECT_THAT(rows(), ElementsAre("S1|一倉", "S2|二倉"));
    click("修改");
    fillCell(0, "庫別名稱", "總倉");
    // Another workstation renames the room that this clerk leaves alone, and adds one.
    change(hostRooms().stno == "S2", hostRooms().stname, "他倉");
    Record added(hostRooms());
    other().insert(added.set(hostRooms().stno, "S4").set(hostRooms().stname, "新倉"));
    press(Qt::Key_F3);
    shot("rooms-saved");
    answer("存檔完畢!");
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|總倉", "S2|他倉", "S4|新倉"));
    EXPECT_THAT(rows(), ElementsAre("S1|總倉", "S2|他倉", "S4|新倉"));

    // Both change one name: the later save is refused, with its typing kept; a second one stores it.
    click("修改");
    fillCell(0, "庫別名稱", "我倉");
    change(hostRooms().stno == "S1", hostRooms().stname, "你倉");
    press(Qt::Key_F3);
    EXPECT_TRUE(box().contains("存檔不成功!請重存!"));
    answer("存檔不成功!請重存!");
    EXPECT_THAT(rows(), ElementsAre("S1|我倉", "S2|他倉", "S4|新倉"));
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|你倉", "S2|他倉", "S4|新倉"));
    press(Qt::Key_F3);
    answer("存檔完畢!");

    // An existing row whose code is blanked goes; one whose code changes keeps its name under the new one.
    click("修改");
    fillCell(1, "庫別代號", "");
    fillCell(2, "庫別代號", "S5");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|我倉", "S5|新倉"));

    // A refused write takes every change back.
    refuse("rooms", "UPDATE");
    click("修改");
    fillCell(0, "庫別名稱", "很長");
    press(Qt::Key_F3);
    EXPECT_TRUE(box().contains("存檔不成功!請重存!"));
    answer("存檔不成功!請重存!");
    EXPECT_THAT(rows(), ElementsAre("S1|我倉", "S5|新倉"));
    EXPECT_TRUE(isEnabled("修改"));
    shot("rooms");
}

INSTANTIATE_TEST_SUITE_P(Sources, Screens, testing::Values(Rows::Local, Rows::Server), sourceName);

/// What only the server mode has: its load, its log, its transactions and the soft delete.
class ServerScreen : public Screens {};

TEST_P(ServerScreen, OpensOnTheLastKeyAndMovesUnderTheScreensClause) {
    server->run("INSERT INTO outp (tradeno, note, kind) VALUES ('A4', '四', 2)");
    open("host");
    EXPECT_EQ(text("tradeno"), "A3");
    EXPECT_EQ(text("note"), "三");
    click("上筆");
    click("尾筆");
    EXPECT_EQ(text("tradeno"), "A3") << "A4 is of another kind";
    screenshot("server-screen");
}

TEST_P(ServerScreen, AServerThatCannotBeReachedOrRefusesTheLoginClosesTheScreen) {
    perform([this] { bench().open("serverhost", Rights()); });
    answer("通道無法建立,請重新進入");
    EXPECT_FALSE(isShown("tradeno"));

    ServerLogin wrong = server->passwordLogin();
    wrong.password += "x";
    perform([&] {
        ServerMode& mode = session().server();
        mode.connectionId = mode.connect(wrong);
        EXPECT_LT(mode.connectionId, 0);
        bench().open("serverrooms", Rights());
    });
    answer("通道無法建立,請重新進入");
    EXPECT_THAT(rows(), IsEmpty());
    click("離開");
    answer("通道無法建立,請重新進入"); // nor can the log row be written there
    answer("LOG通道無法建立");
    EXPECT_TRUE(isRunning());
}

TEST_P(ServerScreen, SoftDeletesAndLogsOnTheServer) {
    open("host");
    setmark(76, "1");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    EXPECT_THAT(server->run("SELECT tradeno, delmark, deldate IS NOT NULL FROM outp ORDER BY tradeno"),
                ElementsAre("A1|0|false", "A2|0|false", "A3|1|true"));
    click("修改");
    click("還原");
    click("離開");
    EXPECT_THAT(server->run("SELECT trim(tradeno), trim(cmdname) FROM syskvlog"),
                ElementsAre("A3|放棄", "A3|closebtn"));
}

TEST_P(ServerScreen, DeletingTheLastRecordLeavesNewAndCloseUsable) {
    server->run("DELETE FROM outp WHERE tradeno <> 'A1'");
    open("host");
    click("刪除");
    answer("是否確定刪除?", "Yes");
    answer("檔內無任何資料");
    shot("host-emptied");
    EXPECT_EQ(text("tradeno"), "");
    EXPECT_TRUE(isEnabled("新增"));
    EXPECT_TRUE(isEnabled("離開"));
    click("新增");
    type("B1");
    click("存檔");
    EXPECT_THAT(storedDocs(), ElementsAre("B1|"));
}

TEST_P(ServerScreen, ACommitThatTheServerRefusesKeepsTheEntryForAnotherSave) {
    server->run("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'no'; END $$ "
                "LANGUAGE plpgsql");
    server->run("CREATE CONSTRAINT TRIGGER at_commit AFTER UPDATE ON outp DEFERRABLE INITIALLY DEFERRED "
                "FOR EACH ROW EXECUTE FUNCTION refuse()");
    open("host");
    click("修改");
    fill("note", "改過");
    click("存檔");
    shot("host-commit-refused");
    answer("存檔通道連結不成功(Set Commit. Error),請重存");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
    EXPECT_EQ(text("note"), "改過") << "the typing stays";
    EXPECT_TRUE(isEnabled("存檔")) << "and the screen is still editing";
    EXPECT_FALSE(isEnabled("首筆"));

    server->run("DROP TRIGGER at_commit ON outp");
    click("存檔");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|改過"));
    EXPECT_TRUE(isEnabled("修改"));

    // The grid alike.
    click("離開");
    server->run("CREATE CONSTRAINT TRIGGER at_commit AFTER UPDATE ON rooms DEFERRABLE INITIALLY DEFERRED "
                "FOR EACH ROW EXECUTE FUNCTION refuse()");
    open("rooms");
    click("修改");
    fillCell(0, "庫別名稱", "總倉");
    press(Qt::Key_F3);
    answer("存檔通道連結不成功(Set Commit. Error),請重存");
    EXPECT_THAT(rows(), ElementsAre("S1|總倉", "S2|二倉"));
    EXPECT_TRUE(isEnabled("存檔"));
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|一倉", "S2|二倉"));
    server->run("DROP TRIGGER at_commit ON rooms");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|總倉", "S2|二倉"));
}

TEST_P(ServerScreen, AConnectionLostInTheMiddleOfASaveChangesNothing) {
    // The server ends the screen's connection as the update arrives.
    server->run(
        "CREATE FUNCTION end_it() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
        "RETURN NEW; END $$ LANGUAGE plpgsql");
    server->run("CREATE TRIGGER ending BEFORE UPDATE ON outp FOR EACH ROW EXECUTE FUNCTION end_it()");
    open("host");
    click("修改");
    fill("note", "半途");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    answer("通道無法建立,請重新進入");
    EXPECT_THAT(storedDocs(), ElementsAre("A1|一", "A2|二", "A3|三"));
    EXPECT_TRUE(isEnabled("離開"));

    // The program goes on: a new connection, and the screen again.
    server->run("DROP TRIGGER ending ON outp");
    click("離開");
    answer("通道無法建立,請重新進入"); // nor can the log row be written there
    answer("LOG通道無法建立");
    connect();
    open("host");
    click("修改");
    fill("note", "再存");
    setmark(64, "1");
    server->run("ALTER TABLE outp ADD CONSTRAINT short CHECK (length(note) < 2)");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(01111111111)");
    EXPECT_EQ(text("note"), "再存") << "with setting 64 at '1' the entry stays";
    EXPECT_TRUE(isEnabled("存檔"));
    EXPECT_FALSE(isEnabled("首筆"));
}

TEST_P(ServerScreen, AFailedSaveOfLinesKeepsThemNumberedAnewWithSetting64) {
    setmark(64, "1");
    server->run("ALTER TABLE outpi ADD CONSTRAINT known CHECK (goodno <> 'BAD')");
    open("lines");
    click("修改");
    fillCell(0, "貨品", "BAD");
    click("存檔");
    answer("存檔不成功!請檢查及重新輸入!(10111111111)");
    EXPECT_THAT(rows(), ElementsAre("1|BAD", "2|G2")) << "the entry stays";
    EXPECT_THAT(server->run("SELECT goodno FROM outpi WHERE tradeno = 'A3' ORDER BY line_no"),
                ElementsAre("G1", "G2"));
    screenshot("server-lines");
    click("還原");
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G2"));
}

TEST_P(ServerScreen, ALineThatAnotherWorkstationAddedMeanwhileKeepsItsNumber) {
    open("lines");
    click("首筆");
    click("尾筆");
    click("修改");
    clickCell(1, "貨品");
    press(Qt::Key_Down);
    fillCell(2, "貨品", "G8");
    Record theirs(hostLines());
    other().insert(
        theirs.set(hostLines().tradeno, "A3").set(hostLines().line_no, 3).set(hostLines().goodno, "G7"));
    click("存檔");
    // On the server a line is found by its number: had theirs moved, a workstation that read it would
    // write its change over this one's.
    EXPECT_THAT(stored({hostLines().tradeno, hostLines().line_no, hostLines().goodno}),
                ElementsAre("A1|1|G9", "A3|1|G1", "A3|2|G2", "A3|3|G7", "A3|4|G8"));
    EXPECT_THAT(rows(), ElementsAre("1|G1", "2|G2", "3|G7", "4|G8"));
}

/// A line that this clerk changes, while another workstation deletes the document and saves a new one under
/// its key, whose lines take the numbers of the old. The save is refused; the other's lines stay, this
/// clerk's comes back as a new line after them, and a second save stores both.
TEST_P(ServerScreen, ALineChangedWhileAnotherTookItsNumberComesBackBesideTheOther) {
    const HostLines& l = hostLines();
    const auto store = [&](std::initializer_list<const char*> goods) {
        other().removeAll(l, l.tradeno == "A3");
        int number = 0;
        for (const char* each : goods) {
            Record line(l);
            other().insert(line.set(l.tradeno, "A3").set(l.line_no, ++number).set(l.goodno, each));
        }
    };
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        QStringList shown;
    } cases[] = {
        {"saves a new document under its key",
         [&] {
             other().removeAll(hostDocs(), hostDocs().tradeno == "A3");
             Record header(hostDocs());
             other().insert(header.set(hostDocs().tradeno, "A3").set(hostDocs().note, "新"));
             store({"N1", "N2"});
         },
         {"1|N1", "2|N2", "3|G8"}},
    };
    open("lines");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        store({"G1", "G2", "G3"});
        click("首筆");
        click("尾筆");
        ASSERT_THAT(rows(), ElementsAre("1|G1", "2|G2", "3|G3"));
        click("修改");
        fillCell(1, "貨品", "G8");
        each.meanwhile();
        click("存檔");
        answer("存檔不成功!請檢查及重新輸入!(01111111111)");
        EXPECT_EQ(rows(), each.shown);
        click("存檔");
        QStringList stored;
        for (const QString& row : each.shown)
            stored << "A3|" + row;
        EXPECT_EQ(this->stored({l.tradeno, l.line_no, l.goodno}, l.tradeno == "A3"), stored);
    }
}

/// The server ends the screen's connection as it saves; with setting 64 at '1' the entry stays. The clerk
/// opens another screen meanwhile, whose start program connects, `_xconnectionid = getcnt(...)`: to another
/// database, which the first screen does not take, and then to the screen's own, which it takes at its next
/// command, so that the entry saves as a first save would have, with its lines. The grid alike.
TEST_P(ServerScreen, AKeptEntryIsSavedOnTheConnectionThatTheSiteProgramOpensAgain) {
    const HostLines& l = hostLines();
    ScratchServer elsewhere;
    makeServerHostTables(elsewhere);
    // The scratch server trusts this login, which getcnt gives with the session's user.
    perform([&] {
        session().logIn("pdvex", {});
        session().server().rememberPassword("secret");
    });
    const auto connectThroughAnotherScreen = [&](const ScratchServer& to) {
        site.write("prg/Scr_serverhost.prg", QString("_xconnectionid = getcnt('%1', '%2');")
                                                 .arg(to.login().server, to.login().database)
                                                 .toUtf8());
        perform([&] { bench().open("serverhost", Rights()); });
        ASSERT_EQ(title(), "伺服器單據");
        click("離開");
    };
    const auto endTheScreensConnection = [&] {
        const ServerRows backend = session().server().current()->select("SELECT pg_backend_pid()");
        server->run("SELECT pg_terminate_backend(" + backend.rows.at(0).at(0)->toString() + ", 5000)");
    };
    const struct {
        const char* what;
        std::function<void()> enter;
        QString number;
        QStringList lines;
    } cases[] = {
        {"a new document",
         [&] {
             click("新增");
             type("A6\n新\n");
             fillCell(0, "貨品", "N1");
             press(Qt::Key_Down);
             fillCell(1, "貨品", "N2");
         },
         "A6",
         {"1|N1", "2|N2"}},
        {"an edited one",
         [&] {
             click("首筆");
             click("下筆");
             click("下筆");
             click("修改");
             fill("note", "改過");
             fillCell(1, "貨品", "G5");
         },
         "A3",
         {"1|G1", "2|G5"}},
    };
    setmark(64, "1");
    open("lines");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.enter();
        endTheScreensConnection();
        click("存檔");
        if (&each == &cases[0])
            shot("lines-kept-after-the-connection-ended");
        answer("存檔不成功!請檢查及重新輸入!(01111111111)");
        EXPECT_EQ(rows(), each.lines) << "the entry stays";

        connectThroughAnotherScreen(elsewhere);
        ASSERT_EQ(title(), "伺服器單據明細") << "back on the first screen";
        click("存檔");
        answer("存檔不成功!請檢查及重新輸入!(01111111111)");
        EXPECT_THAT(elsewhere.run("SELECT tradeno, note FROM outp WHERE note <> '一' AND note <> '二' AND "
                                  "note <> '三'"),
                    IsEmpty())
            << "nothing is saved in another database";

        connectThroughAnotherScreen(*server);
        click("存檔");
        EXPECT_TRUE(isEnabled("修改")) << "stored, and browsing";
        if (&each == &cases[0])
            shot("lines-saved-on-the-new-connection");
        EXPECT_THAT(stored({hostDocs().tradeno, hostDocs().note}, hostDocs().tradeno == each.number),
                    ElementsAre(each.number + (&each == &cases[0] ? "|新" : "|改過")));
        QStringList lines;
        for (const QString& line : each.lines)
            lines << each.number + '|' + line;
        EXPECT_EQ(stored({l.tradeno, l.line_no, l.goodno}, l.tradeno == each.number), lines);
    }

    // The grid, which could not read its rows again, reads them at its next command on the connection in
    // use, as a fresh read would.
    click("離開");
    open("rooms");
    click("修改");
    fillCell(0, "庫別名稱", "總倉");
    endTheScreensConnection();
    press(Qt::Key_F3);
    answer("存檔不成功!請重存!");
    answer("通道無法建立,請重新進入");
    EXPECT_THAT(rows(), IsEmpty());
    connectThroughAnotherScreen(*server);
    ASSERT_EQ(title(), "伺服器庫別");
    click("修改");
    EXPECT_THAT(rows(), ElementsAre("S1|一倉", "S2|二倉"));
    EXPECT_TRUE(isEnabled("存檔")) << "and editing";
    shot("rooms-read-on-the-new-connection");
    click("還原");
    click("修改");
    fillCell(0, "庫別名稱", "總倉");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(stored({hostRooms().stno, hostRooms().stname}), ElementsAre("S1|總倉", "S2|二倉"));
}

/// The server stores a save, but its word for the commit is lost on the way: "存檔通道連結不成功(Set Commit.
/// Error),請重存". The next save of the entry looks on the server first for what that one wrote, and where
/// it is there says so and stores nothing twice: no second document under the next number, no line twice,
/// and none of it where someone else has since changed the document; what the clerk typed since is saved
/// over it, as an edit of what it stored. (A commit that the server refused is
/// not there, and the next save stores the entry: ACommitThatTheServerRefusesKeepsTheEntryForAnotherSave.)
TEST_P(ServerScreen, ASaveWhoseCommitWentUnconfirmedIsLookedForBeforeItIsStoredAgain) {
    const HostLines& l = hostLines();
    // The server's answer that it holds no transaction any more, which confirms a commit, is lost once after
    // each loseTheNextWord(), on connections that open from now on. The answer is taken before the count:
    // nextval gives the transaction an id of its own whenever it logs the sequence (after a checkpoint, say),
    // which would pass for a transaction still open.
    server->run("ALTER DATABASE " + server->login().database + " SET search_path = public, pg_catalog");
    server->run("CREATE SEQUENCE words");
    server->run("SELECT nextval('words')");
    server->run("CREATE FUNCTION public.txid_current_if_assigned() RETURNS bigint AS $$ DECLARE "
                "held bigint := pg_catalog.txid_current_if_assigned(); BEGIN "
                "IF nextval('words') = 1 THEN RAISE EXCEPTION 'lost'; END IF; RETURN held; END $$ "
                "LANGUAGE plpgsql");
    const auto loseTheNextWord = [&] { otherConnection->execute("ALTER SEQUENCE words RESTART"); };
    // And it refuses to commit a new document while `refusing` holds a row.
    server->run("CREATE TABLE refusing (yes int)");
    server->run(
        "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF EXISTS (SELECT 1 FROM refusing) THEN "
        "RAISE EXCEPTION 'no'; END IF; RETURN NULL; END $$ LANGUAGE plpgsql");
    server->run("CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON outp DEFERRABLE INITIALLY DEFERRED "
                "FOR EACH ROW EXECUTE FUNCTION refuse()");
    const auto backToA3 = [&] {
        other().removeAll(l, l.tradeno == "A3");
        for (const auto& [number, goods] : {std::pair(1, "G1"), {2, "G2"}}) {
            Record line(l);
            other().insert(line.set(l.tradeno, "A3").set(l.line_no, number).set(l.goodno, goods));
        }
        change(hostDocs().tradeno == "A3", hostDocs().note, "三");
        click("首筆");
        click("下筆");
        click("下筆");
        ASSERT_EQ(text("tradeno"), "A3");
    };
    const auto editA3 = [&] {
        backToA3();
        click("修改");
        fill("note", "改過");
        fillCell(1, "貨品", "G5");
        press(Qt::Key_Down);
        fillCell(2, "貨品", "G6");
    };
    const auto addOne = [&] {
        click("新增");
        type("新\n");
        fillCell(0, "貨品", "N1");
        press(Qt::Key_Down);
        fillCell(1, "貨品", "N2");
    };
    const QString stored = "存檔完畢!上次存檔已存入伺服器,不再重複存檔";
    const char* const typedOn = "存檔完畢!上次存檔已存入伺服器,之後的修改也已存入";
    const struct {
        const char* what;
        std::function<void()> enter;
        bool commitRefused;
        std::function<void()> meanwhile; ///< before the second save
        const char* told;                ///< by the second save, or the usual when empty; none when null
        QString number;
        QString note;
        QStringList lines;
    } cases[] = {
        // Not there: the next save stores it once, under the number that it had.
        {"a new document whose commit the server refused",
         addOne,
         true,
         [&] { server->run("DELETE FROM refusing"); },
         nullptr,
         "C00001",
         "新",
         {"1|N1", "2|N2"}},
        {"a new document", addOne, false, [] {}, "", "C00002", "新", {"1|N1", "2|N2"}},
        {"an edit", editA3, false, [] {}, "", "A3", "改過", {"1|G1", "2|G5", "3|G6"}},
        {"an edit that another workstation changes meanwhile",
         editA3,
         false,
         [&] { change(hostDocs().tradeno == "A3", hostDocs().note, "他人"); },
         "",
         "A3",
         "他人",
         {"1|G1", "2|G5", "3|G6"}},
        // What the clerk typed after the save is saved over what it stored, as an edit of it.
        {"an edit typed on after the save",
         editA3,
         false,
         [&] {
             fill("note", "再改");
             fillCell(2, "貨品", "G7");
         },
         typedOn,
         "A3",
         "再改",
         {"1|G1", "2|G5", "3|G7"}},
        {"a new document typed on after the save",
         addOne,
         false,
         [&] {
             fill("note", "新改");
             fillCell(1, "貨品", "N9");
             press(Qt::Key_Down);
             fillCell(2, "貨品", "N3");
         },
         typedOn,
         "C00003",
         "新改",
         {"1|N1", "2|N9", "3|N3"}},
    };
    setmark(241, "0"); // numbered by the program
    open("lines");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.enter();
        if (each.commitRefused)
            server->run("INSERT INTO refusing VALUES (1)");
        else
            loseTheNextWord();
        click("存檔");
        if (&each == &cases[1])
            shot("lines-commit-unconfirmed");
        answer("存檔通道連結不成功(Set Commit. Error),請重存");
        EXPECT_TRUE(isEnabled("存檔")) << "the entry stays";
        each.meanwhile();
        click("存檔");
        if (&each == &cases[1])
            shot("lines-found-stored");
        if (&each == &cases[std::size(cases) - 1])
            shot("lines-typed-on-found-stored");
        if (each.told)
            answer(*each.told ? each.told : stored);
        EXPECT_TRUE(isEnabled("修改")) << "stored, and browsing";
        EXPECT_EQ(text("tradeno"), each.number);
        EXPECT_EQ(text("note"), each.note);
        QStringList lines;
        for (const QString& line : each.lines)
            lines << each.number + '|' + line;
        EXPECT_EQ(this->stored({l.tradeno, l.line_no, l.goodno}, l.tradeno == each.number), lines);
    }
    EXPECT_THAT(storedDocs(),
                ElementsAre("A1|一", "A2|二", "A3|再改", "C00001|新", "C00002|新", "C00003|新改"))
        << "no second document under the next number";

    // The grid alike: a row that it added is not added twice.
    click("離開");
    open("rooms");
    click("修改");
    clickCell(1, "庫別代號");
    press(Qt::Key_Down);
    fillCell(2, "庫別代號", "S3");
    fillCell(2, "庫別名稱", "三倉");
    loseTheNextWord();
    press(Qt::Key_F3);
    answer("存檔通道連結不成功(Set Commit. Error),請重存");
    press(Qt::Key_F3);
    answer(stored);
    EXPECT_THAT(rows(), ElementsAre("S1|一倉", "S2|二倉", "S3|三倉"));
    EXPECT_THAT(this->stored({hostRooms().stno, hostRooms().stname}),
                ElementsAre("S1|一倉", "S2|二倉", "S3|三倉"));

    // And what is typed after such a save is saved over it: a row that it added, and one that it left.
    click("修改");
    clickCell(2, "庫別代號");
    press(Qt::Key_Down);
    fillCell(3, "庫別代號", "S4");
    fillCell(3, "庫別名稱", "四倉");
    loseTheNextWord();
    press(Qt::Key_F3);
    answer("存檔通道連結不成功(Set Commit. Error),請重存");
    fillCell(3, "庫別名稱", "四號倉");
    fillCell(0, "庫別名稱", "總倉");
    press(Qt::Key_F3);
    answer(typedOn);
    const auto rooms = ElementsAre("S1|總倉", "S2|二倉", "S3|三倉", "S4|四號倉");
    EXPECT_THAT(rows(), rooms);
    EXPECT_THAT(this->stored({hostRooms().stno, hostRooms().stname}), rooms);
}

INSTANTIATE_TEST_SUITE_P(Server, ServerScreen, testing::Values(Rows::Server), sourceName);

} // namespace
} // namespace pdvex::test
