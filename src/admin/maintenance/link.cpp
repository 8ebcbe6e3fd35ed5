#include "admin/maintenance/link.h"

#include "admin/maintenance/data_folder.h"
#include "core/session.h"
#include "core/site.h"
#include "platform/store/maintenance.h"

namespace pdvex {
namespace {

void requireLinkedCopy(const Session& session, const Database& database) {
    for (const QString& name : linkedFolders(database.name, session.settings())) {
        const QString folder = session.paths().resolve(name);
        if (isSameFolder(folder, dataFolder(session)))
            throw Refusal("連結的資料庫路徑不可為本系統的資料目錄");
        if (!serverOf(folder).isEmpty() || holds(folder, database))
            return;
    }
    throw Refusal(
        QString("連結的資料庫路徑中找不到資料庫 %1,請檢查系統參數設定").arg(database.name.toUpper()));
}

} // namespace

void eraseLinkedDatabases(Session& session) {
    checkLinkedServers(session.paths(), session.settings());
    Databases linked = databasesAtHome(session);
    std::erase_if(linked, [&](const Database* one) { return !isLinked(one->name, session.settings()); });
    for (const Database* database : linked)
        requireLinkedCopy(session, *database);
    if (!serverOf(dataFolder(session)).isEmpty())
        return;

    const ExclusiveUse use(session.store(), linked);
    for (const Database* database : linked)
        Maintenance(session.store()).erase(database->name);
}

} // namespace pdvex
