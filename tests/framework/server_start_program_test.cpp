#include "core/server_mode.h"
#include "core/session.h"
#include "framework/workbench.h"
#include "support/scratch_server.h"
#include "support/server_hosts.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

/// A site whose server screen finds its connection through the screen's start program alone.
class ServerStartProgram : public Story {
protected:
    ServerStartProgram() { addServerHosts(screens); }
    void SetUp() override {
        Story::SetUp();
        setmark(104, "1");
        makeServerHostTables(server);
    }
    void openAs(const QString& user, const QString& password) {
        perform([&] {
            session().logIn(user, {});
            session().server().rememberPassword(password);
            bench().open("serverhost", Rights());
        });
    }

    ScratchServer server;
};

TEST_F(ServerStartProgram, TheConnectionThatGetcntGaveIsTheOneInUse) {
    site.write("prg/Scr_serverhost.prg", QString("_xconnectionid = getcnt('%1', '%2');")
                                             .arg(server.login().server, server.login().database)
                                             .toUtf8());
    openAs("pdvex", "secret");
    EXPECT_EQ(text("tradeno"), "A3") << "the screen opened on the server's last key";
    EXPECT_GT(session().server().connectionId, 0);
    screenshot("server-start-program");

    // A login that the server refuses leaves the handle negative, and the screen says so and closes.
    click("離開");
    openAs("nobody", "");
    answer("通道無法建立,請重新進入");
    EXPECT_LT(session().server().connectionId, 0);
    EXPECT_FALSE(isShown("tradeno"));
}

} // namespace
} // namespace pdvex::test
