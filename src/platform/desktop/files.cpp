#include "platform/desktop/files.h"

#include "platform/values/error.h"

#include <QDir>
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
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw failure("無法讀取檔案", file);
    return content;
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw failure("無法寫入檔案", file);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error("無法建立資料夾 " + QDir::toNativeSeparators(path));
}

} // namespace pdvex
