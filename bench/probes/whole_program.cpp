// whole_program [SCREEN...]: starts the program in the current folder and opens the screens. Once all is
// painted it prints its peak memory in megabytes, and ends.

#include "app/application/all_screens.h"
#include "app/application/application.h"
#include "platform/desktop/system_desktop.h"

#include <QApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    pdvex::SystemDesktop desktop;
    pdvex::Application application(QDir::currentPath(), desktop, pdvex::allScreens());
    if (!application.start())
        return EXIT_FAILURE;
    for (const QString& screen : QApplication::arguments().mid(1))
        application.window().bench().open(screen);
    QApplication::processEvents();
    application.window().repaint();

    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QString peak = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    std::cout << peak.trimmed().toDouble() / 1024 << std::endl;
    std::_Exit(EXIT_SUCCESS);
}
