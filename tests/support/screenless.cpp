#include "support/screenless.h"

#include <QString>

namespace pdvex::test {

void prepareScreenless() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SCREEN);
    // The program and the test take turns inside the event loop; see GuiFiber.
    qputenv("QT_NO_GLIB", "1");
    static const QtMessageHandler usual =
        qInstallMessageHandler([](auto type, auto& context, const QString& text) {
            if (!text.startsWith("This plugin does not support")) // raising windows, and their size hints
                usual(type, context, text);
        });
}

} // namespace pdvex::test
