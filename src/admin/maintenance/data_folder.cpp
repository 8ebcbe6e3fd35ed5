#include "admin/maintenance/data_folder.h"

#include "core/session.h"
#include "core/site.h"
#include "platform/store/maintenance.h"
#include "schema/databases.h"

#include <QFileInfo>

namespace pdvex {

QString dataFolder(const Session& session) {
    return session.paths().resolve("data");
}

QString serverOf(const QString& folder) {
    return StoreLocation::inFolder(folder, {}).server;
}

bool isSameFolder(const QString& one, const QString& other) {
    return QFileInfo::exists(one) && QFileInfo(one) == QFileInfo(other);
}

Databases catalogue() {
    return {&db::pdDatabase(), &db::stDatabase(), &db::gaDatabase(), &db::ckDatabase(), &db::crDatabase()};
}

Databases databasesAtHome(const Session& session) {
    const QString folder = dataFolder(session);
    Databases databases = catalogue();
    // The file decides, not the setting: a link that was switched off holds until the next start.
    if (serverOf(folder).isEmpty())
        std::erase_if(databases, [&](const Database* one) {
            return !QFileInfo::exists(fileIn(folder, one->name).path);
        });
    return databases;
}

Databases ownDatabases(const Session& session) {
    Databases databases = databasesAtHome(session);
    std::erase_if(databases, [&](const Database* one) { return isLinked(one->name, session.settings()); });
    return databases;
}

StoreLocation::File fileIn(const QString& folder, const QString& database) {
    return {database, Paths(folder).resolve(database + ".dbc"), true};
}

bool holds(const QString& folder, const Database& database) {
    const StoreLocation::File file = fileIn(folder, database.name);
    if (!QFileInfo::exists(file.path))
        return false;
    const QStringList found = Maintenance::openCopy({file})->tableNames(database.name);
    return std::ranges::any_of(database.tables,
                               [&](const Table* table) { return found.contains(table->tableName()); });
}

DatabaseInUse::DatabaseInUse(const QString& database)
    : Error("資料庫:" + database.toUpper() + "使用中,請離線後,確認無使用者正在使用") {}

ExclusiveUse::ExclusiveUse(Store& store, const Databases& databases) : store_(store) {
    for (const Database* database : databases) {
        if (!store.tryExclusive(database->name)) {
            release();
            throw DatabaseInUse(database->name);
        }
        held_ << database->name;
    }
}

void ExclusiveUse::release() noexcept {
    try {
        for (const QString& database : held_)
            store_.share(database);
    } catch (const Error&) {
        // The connection is gone, and its locks with it.
    }
}

} // namespace pdvex
