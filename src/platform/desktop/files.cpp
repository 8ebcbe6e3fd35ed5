/*
 * Reads and writes whole files, makes folders and names temporary files through Qt. Reading,
 * writing and folder making throw an Error when they fail, while erasetemp passes over failures
 * silently.
 */
#include "platform/desktop/files.h"

#include "platform/values/error.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

namespace pdvex {
namespace {

Error failure(const QString& what, const QFileDevice& file) {
    return Error(
        QString("%1 %2 (%3)").arg(what, QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // readAll returns what it got even when a read breaks off, so the error state is checked as
    // well. An empty file is no failure.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw failure("無法讀取檔案", file);
    return content;
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // Until commit succeeds the old file stays as it was, and the destructor discards the
    // unfinished one.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw failure("無法寫入檔案", file);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error("無法建立資料夾 " + QDir::toNativeSeparators(path));
}

QString uniqueName() {
    QString name = "_";
    while (name.size() < 10)
        name += QString::number(QRandomGenerator::system()->bounded(36), 36).toUpper();
    return name;
}

void erasetemp(const QString& path) {
    const QFileInfo stem(path);
    if (stem.fileName().isEmpty())
        return;
    QDir folder = stem.dir();
    for (const QString& name : folder.entryList(QDir::Files)) {
        // The point keeps "_AB" from taking "_ABC.pdf" along with "_AB.pdf".
        if (name.startsWith(stem.fileName() + u'.'))
            folder.remove(name);
    }
}

} // namespace pdvex
