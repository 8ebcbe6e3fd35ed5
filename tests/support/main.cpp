#include "support/scratch_site.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SCREEN);
    // The program and the test take turns inside the event loop; see GuiFiber.
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    static const QtMessageHandler usual =
        qInstallMessageHandler([](auto type, auto& context, const QString& text) {
            if (!text.startsWith(
                    "This plugin does not support")) // the screenless platform, about raising windows
                usual(type, context, text);
        });
    if (QApplication::arguments().contains("--engine=postgres"))
        pdvex::test::engine = pdvex::test::Engine::Postgres;
    return RUN_ALL_TESTS();
}
