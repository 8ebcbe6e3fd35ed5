/*
 * Turns names written in the Windows manner into paths on this disk. resolve makes a name absolute
 * and cleans it, then matches its case with what exists; find tries that in one folder after
 * another.
 */
#include "platform/desktop/paths.h"

#include <QDir>
#include <QDirIterator>

namespace pdvex {
namespace {

QString withSlashes(const QString& name) {
    return name.trimmed().replace(u'\\', u'/');
}

QString asSpeltOnDisk(const QString& path) {
    const QFileInfo wanted(path);
    // The recursion ends at a path that exists or at the root, whose parent is itself.
    if (wanted.exists() || wanted.path() == path)
        return path;
    // The parent is settled first: for "/a/DATA/X.txt" with "/a/data" on disk, "X.txt" is then
    // looked for in "/a/data".
    const QDir folder(asSpeltOnDisk(wanted.path()));
    if (!folder.exists(wanted.fileName())) {
        for (QDirIterator entries(folder.path(), QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
            if (entries.nextFileInfo().fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
                return entries.filePath();
        }
    }
    return folder.filePath(wanted.fileName());
}

} // namespace

Paths::Paths(const QString& programFolder, QStringList searchPath)
    : programFolder_(QDir(programFolder).absolutePath()), searchPath_(std::move(searchPath)) {}

QString Paths::resolve(const QString& name) const {
    return asSpeltOnDisk(QDir::cleanPath(QDir(programFolder_).absoluteFilePath(withSlashes(name))));
}

std::optional<QString> Paths::find(const QString& name) const {
    for (const QString& folder : QStringList{programFolder_} + searchPath_) {
        const QString path = resolve(QDir(withSlashes(folder)).filePath(withSlashes(name)));
        // A folder of the wanted name doesn't count, and the search goes on.
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

} // namespace pdvex
