/*
 * Loads a whole table from the configured data folder and hands it over only after each needed
 * field is found with the right kind.
 */
#include "core/inventory_tables.h"

#include "core/settings.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QDir>

namespace pdvex {

RowSet readInventoryTable(const Paths& paths, const Settings& settings, const QString& table,
                          const Fields& needed) {
    const QString file = table + ".dbf";
    const QString folder = settings.inventoryFolder();
    if (folder.isEmpty())
        throw Error(QString("尚未設定進銷存的資料路徑,無法讀取 %1").arg(file));

    const QString path = paths.resolve(folder + '\\' + file);
    RowSet rows = readDbf(path);
    // A field of the right name but another kind is refused too, so callers can read the needed
    // fields without checking again.
    for (const Field& field : needed) {
        const int column = rows.shape().find(field.name());
        if (column < 0 || rows.fields()[column].kind() != field.kind())
            throw Error(
                QString("檔案 %1 沒有可用的欄位 %2").arg(QDir::toNativeSeparators(path), field.name()));
    }
    return rows;
}

} // namespace pdvex
