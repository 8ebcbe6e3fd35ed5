/*
 * Checks a form field that accepts only codes found in a server table, and another that offers
 * phrases from a second one. SetUp() makes and fills both tables, connects the session and only
 * then opens the form. The test ends by renaming the tables, to see what failing queries do to the
 * entry.
 */
#include "core/server_mode.h"
#include "framework/record_form.h"
#include "schema/orders.h"
#include "support/scratch_server.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;
using testing::ElementsAre;

/// An order whose goods are checked on the server, with the reviewer's phrases from there.
class ServerFieldsHost : public RecordForm {
public:
    explicit ServerFieldsHost(const Opening& opening)
        : RecordForm(opening, "serverfields", "伺服器欄位", manucmd_v) {
        setContent(Column{field(manucmd.tradeno, "製令單號").main(),
                          field(manucmd.goodno, "產品代號").codesOnServer("goods", "goodno", "kind = 1"),
                          field(manucmd.checkman, "覆核人員")
                              .serverPhrases({}, [](const Record& order) { return order[manucmd.goodno]; })},
                   {});
    }
};

class ServerFields : public Story {
protected:
    ServerFields() { screens.addScreen<ServerFieldsHost>("serverfields"); }
    void SetUp() override {
        Story::SetUp();
        server.run("CREATE TABLE goods (goodno varchar(20), kind int)");
        // G2 exists but is of kind 2, so the form's condition kind = 1 refuses it like an unknown
        // code.
        server.run("INSERT INTO goods VALUES ('G1', 1), ('G2', 2)");
        server.run(
            "CREATE TABLE pub_phrase (phmstno varchar(40), phrasename varchar(60), phraseno varchar(20), "
            "phrefdata varchar(20))");
        // For goods G1 only P1, under the field's own caption, and P2, under the shared 共用片語, are
        // offered. P3 belongs to G9, and P4 to another caption.
        server.run(
            "INSERT INTO pub_phrase VALUES ('覆核人員', '丁', 'P1', 'G1'), ('共用片語', '乙', 'P2', 'G1'), "
            "('覆核人員', '戊', 'P3', 'G9'), ('別的', '丙', 'P4', 'G1')");
        perform([this] {
            ServerMode& mode = session().server();
            mode.connectionId = mode.connect(server.login());
            bench().open("serverfields", Rights());
        });
    }
    ScratchServer server;
};

TEST_F(ServerFields, CodesAreCheckedAndPhrasesOfferedFromTheServer) {
    click("新增");
    type("S1\nG2\n");
    answer("此資料不在檔內");
    // The quotes must count as part of the code; read as SQL, the condition would hold and the
    // code would pass.
    fill("goodno", "G1' OR '1'='1");
    press(Qt::Key_Tab);
    answer("此資料不在檔內");
    fill("goodno", "G1");
    press(Qt::Key_Tab);
    fill("checkman", "王");
    doubleClick("checkman");
    EXPECT_THAT(rows({"片語代號"}), ElementsAre("P2", "P1"));
    screenshot("server-phrases");
    // P2 is listed first, so one step down takes P1, whose 丁 is added after the 王 already typed.
    press(Qt::Key_Down);
    click("確定");
    EXPECT_EQ(text("checkman"), "王丁");

    server.run("ALTER TABLE goods RENAME TO goods_gone");
    server.run("ALTER TABLE pub_phrase RENAME TO pub_gone");
    fill("goodno", "G1");
    press(Qt::Key_Tab);
    answer("無法連接資料通道,請重新執行");
    doubleClick("checkman");
    answer("無法連接資料通道,請重新執行");
    EXPECT_EQ(text("checkman"), "王丁");
}

} // namespace
} // namespace pdvex::test
