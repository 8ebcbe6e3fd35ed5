/*
 * Creates the Qt application, the desktop and the Application, and enters the event loop only when
 * start() has succeeded. The exit code tells a start that failed from one that simply ended.
 */
#include "app/application/all_screens.h"
#include "app/application/application.h"
#include "framework/messages.h"
#include "platform/desktop/system_desktop.h"

#include <QApplication>
#include <QDir>

namespace {

/// Whatever no command has caught ends here, as a stop box, and the program stays up.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            const QString text = 'W' + QString::fromUtf8(failure.what());
            // Queued, so the box opens after this notify() has returned and not inside the event
            // that failed. The text is copied because the exception is gone by then.
            QMetaObject::invokeMethod(
                this, [text] { pdvex::msgbox(text); }, Qt::QueuedConnection);
            return true;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    const GuardedApplication qt(argc, argv);
    pdvex::SystemDesktop desktop;
    pdvex::Application application(QDir::currentPath(), desktop, pdvex::allScreens());
    if (application.start())
        return QApplication::exec();
    return application.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
