/*
 * Turns a drive's name into a path, a blank name into the root of the volume that holds the
 * program folder.
 */
#include "platform/desktop/drives.h"

#include "platform/desktop/paths.h"

#include <QStorageInfo>

namespace pdvex {

QString driveRoot(const Paths& paths, const QString& drive) {
    const QString name = drive.trimmed();
    if (name.isEmpty())
        return QStorageInfo(paths.programFolder()).rootPath();
#ifdef Q_OS_WIN
    if (name.size() == 1)
        return name + ":/";
#endif
    return paths.resolve(name);
}

} // namespace pdvex
