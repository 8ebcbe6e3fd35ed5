// pdvex-sample FOLDER [ORDERS]: makes a new program folder with the sample firm as its data and in its `smp`.

#include "core/session.h"
#include "platform/desktop/system_desktop.h"
#include "platform/store/store.h"
#include "sample/firm.h"
#include "schema/databases.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace pdvex;

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.value(1);
    const int orders = arguments.value(2, "1000").toInt();
    if (folder.isEmpty() || orders <= 0 || QFileInfo::exists(folder)) {
        std::cerr << "usage: pdvex-sample FOLDER [ORDERS], where FOLDER does not exist yet\n";
        return 2;
    }

    // Made aside, so that a folder of that name is always a whole firm.
    QDir partial(QFileInfo(folder).absoluteFilePath() + ".part");
    try {
        partial.removeRecursively();
        partial.mkpath(".");
        SystemDesktop desktop;
        Session session(partial.path(), desktop);
        sample::makeFirm(session, orders);
        for (const Database* database : db::programDatabases())
            session.store().snapshot(*database, partial.filePath("smp"));
    } catch (const Error& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return QDir().rename(partial.path(), folder) ? 0 : 1;
}
