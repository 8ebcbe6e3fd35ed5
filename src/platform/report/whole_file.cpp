#include "platform/report/whole_file.h"

#include "platform/values/error.h"

#include <QDir>
#include <QSaveFile>

namespace pdvex::report {

void writeWholeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QString("無法寫入檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace pdvex::report
