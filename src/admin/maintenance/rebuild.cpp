#include "admin/maintenance/rebuild.h"

#include "admin/maintenance/data_folder.h"
#include "admin/maintenance/folder_copy.h"
#include "core/language.h"
#include "core/session.h"
#include "platform/desktop/paths.h"
#include "platform/store/cursor.h"
#include "platform/store/maintenance.h"
#include "schema/databases.h"
#include "schema/help.h"

#include <QDir>

namespace pdvex {
namespace {

constexpr int kRowsPerCopy = 2000;

/// The order in which the tool visits the tables of each database, which its percentages follow.
constexpr const char* kTableOrder[] = {
    "cashotra", "cashotrb", "cashout",  "chkinp",   "chkinpi",  "finp",     "helpkv",   "inpitem",
    "inpitem2", "manucmd",  "manucmdi", "mop",      "mopitem",  "mopseqno", "mseqno",   "oiseqno",
    "omseqno",  "oseqno",   "ositem",   "otsseqno", "outinp",   "outinpi",  "outinpp",  "outmop",
    "outmopi",  "outmopp",  "outwork",  "outworki", "outworkp", "phmst",    "phrase",   "ssgoods",
    "suppitem", "supprice", "useritem", "usermark", "workline", "workno",   "inpseqno", "outsub",
    "addr",     "baseqno",  "bgoods",   "bitem",    "bom",      "ctm",      "ctmkind",  "ctmkseq",
    "currency", "dgoods",   "goodkseq", "goods",    "kind",     "salc",     "sales",    "seqno",
    "sup",      "supkseq",  "stock",    "dept",     "case",     "account",  "bankio",   "checkout",
    "cr_pubmsg"};

std::vector<const Table*> inVisitingOrder(std::vector<const Table*> tables) {
    const auto rank = [](const Table* table) {
        return std::ranges::find(kTableOrder, table->tableName().toLower()) - std::begin(kTableOrder);
    };
    std::ranges::stable_sort(tables, {}, rank);
    return tables;
}

/// Visits the tables of those databases, and reports the progress through the whole catalogue.
void forEachTable(const Databases& databases, const RunWatcher& watcher,
                  const std::function<void(const Table&)>& visit) {
    int total = 0;
    for (const Database* database : catalogue())
        total += int(database->tables.size());

    int done = 0;
    for (const Database* database : catalogue()) {
        for (const Table* table : inVisitingOrder(database->tables)) {
            ++done;
            if (std::ranges::count(databases, database) > 0) {
                visit(*table);
                watcher.progress(100 * done / total);
            }
        }
    }
}

void pack(Store& store, const Databases& databases) {
    for (const Database* database : databases)
        Maintenance(store).pack(database->name);
}

/// Data of an older structure may lack a table.
bool isStored(Store& store, const Table& table) {
    return store.tableNames(table.databaseName()).contains(table.tableName());
}

void emptyTables(Store& store, const Databases& databases) {
    Transaction transaction(store);
    forEachTable(databases, {}, [&](const Table& table) {
        if (&table != &db::helpkv && isStored(store, table))
            store.removeAll(table);
    });
    transaction.commit();
}

QString copyToBak(Session& session) {
    const QString bak = session.paths().resolve("bak");
    FolderCopy copy(session, bak);
    copy.addFolder(dataFolder(session));
    copy.commit();
    return bak;
}

QString folderNamed(const Session& session, const QString& source) {
    if (source.isEmpty())
        throw Refusal("請輸入資料來源的目錄");
    const QString folder =
        source == u"SMP\\" ? session.paths().resolve("smp") : Paths(dataFolder(session)).resolve(source);
    if (!QFileInfo(folder).isDir())
        throw Refusal(QString("資料來源 %1 不存在").arg(QDir::toNativeSeparators(folder)));
    if (isSameFolder(folder, dataFolder(session)))
        throw Refusal("資料來源不可為本系統的資料目錄");
    finishInterruptedCopy(folder);
    return folder;
}

std::vector<StoreLocation::File> filesToReload(const QString& folder, const Databases& databases) {
    std::vector<StoreLocation::File> files;
    for (const Database* database : databases) {
        if (holds(folder, *database))
            files.push_back(fileIn(folder, database->name));
    }
    if (files.empty())
        throw Refusal(QString("資料來源 %1 沒有本系統的資料庫").arg(QDir::toNativeSeparators(folder)));
    return files;
}

/// A field of another type would be passed over, and its values lost without a word.
void requireSameTypes(const Table& old, const Table& table) {
    for (const Field& field : table.fields()) {
        if (const int i = old.shape()->find(field); i >= 0 && old.fields()[i].kind() != field.kind())
            throw Refusal(QString("資料來源中欄位 %1 的資料型態不符").arg(field.fullName()));
    }
}

void reload(Store& store, const Databases& databases, const std::vector<StoreLocation::File>& files,
            const RunWatcher& watcher) {
    const std::unique_ptr<Store> source = Maintenance::openCopy(files);
    forEachTable(databases, watcher, [&](const Table& table) {
        if (std::ranges::count(files, table.databaseName(), &StoreLocation::File::database) == 0)
            return;
        if (const std::unique_ptr<Table> old = source->describe(table.databaseName(), table.tableName())) {
            requireSameTypes(*old, table);
            for (Pager pager(*source, from(*old)); !pager.atEnd();)
                store.insert(table, pager.next(kRowsPerCopy));
        }
    });
}

/// A table that the store may lack.
void reindexIfStored(Store& store, const Table& table) {
    if (isStored(store, table))
        Maintenance(store).reindex(table);
}

/// The database that a host names, which must be one of those kept here.
const Database& ownDatabase(const Session& session, const QString& name) {
    for (const Database* database : ownDatabases(session)) {
        if (database->name.compare(name, Qt::CaseInsensitive) == 0)
            return *database;
    }
    throw Refusal(QString("資料庫 %1 不在本系統的資料目錄中,或是 ERP 連結的資料庫").arg(name.toUpper()));
}

/// The listed tables, as `database` declares them.
std::vector<const Table*> listedTables(const Database& database, const QStringList& names) {
    std::vector<const Table*> tables;
    for (const QString& name : names) {
        const auto found = std::ranges::find_if(database.tables, [&](const Table* table) {
            return table->tableName().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (found == database.tables.end())
            throw Refusal(QString("資料表 %1 不在資料庫 %2 中").arg(name.trimmed(), database.name.toUpper()));
        tables.push_back(*found);
    }
    return tables;
}

void reloadTable(Store& store, Store& source, const Table& table) {
    if (const std::unique_ptr<Table> old = source.describe(table.databaseName(), table.tableName())) {
        requireSameTypes(*old, table);
        for (Pager pager(source, from(*old)); !pager.atEnd();)
            store.insert(table, pager.next(kRowsPerCopy));
    }
}

} // namespace

void packAndReindex(Session& session, const TableList& list, const MaintenanceRun& run,
                    const RunWatcher& watcher) {
    Store& store = session.store();
    const Database& database = ownDatabase(session, list.database);
    const std::vector<const Table*> tables = listedTables(database, list.tables);
    const ExclusiveUse use(store, {&database});
    if (run.zap) {
        Transaction transaction(store);
        for (const Table* table : tables) {
            if (table != &db::helpkv && isStored(store, *table))
                store.removeAll(*table);
        }
        transaction.commit();
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        run.atTable(*tables[i]);
        reindexIfStored(store, *tables[i]);
        watcher.progress(int(100 * (i + 1) / tables.size()));
    }
    Maintenance(store).pack(database.name);
}

void updateStructure(Session& session, const TableList& list, const QString& source,
                     const RunWatcher& watcher) {
    Store& store = session.store();
    const Database& database = ownDatabase(session, list.database);
    const Database& older = db::olderPdDatabase();
    // Only a table that the creation makes anew can be reloaded without doubling its rows.
    const std::vector<const Table*> tables = listedTables(older, list.tables);
    Databases used{&database};
    if (database.name != older.name)
        used.push_back(&db::pdDatabase());
    const ExclusiveUse use(store, used);

    const bool fromBak = source == u"BAK\\";
    QString folder = fromBak ? QString() : folderNamed(session, source);
    if (!fromBak)
        filesToReload(folder, {&database});
    watcher.waitLine(bilingual("資料整理中,請稍後!", "Data compilation, please wait!"));
    const QString bak = copyToBak(session);
    if (fromBak)
        folder = bak;
    const std::unique_ptr<Store> copy = Maintenance::openCopy(filesToReload(folder, {&database}));

    Transaction transaction(store);
    store.create(older, watcher.waitLine);
    watcher.waitLine(bilingual("資料回覆中請稍後!", "Please wait data reply!"));
    for (size_t i = 0; i < tables.size(); ++i) {
        reloadTable(store, *copy, *tables[i]);
        watcher.progress(int(100 * (i + 1) / tables.size()));
    }
    transaction.commit();
    Maintenance(store).pack(older.name);
}

void packAndReindex(Session& session, const MaintenanceRun& run, const RunWatcher& watcher) {
    Store& store = session.store();
    const Databases databases = ownDatabases(session);
    const ExclusiveUse use(store, databases);
    if (run.zap)
        emptyTables(store, databases);
    forEachTable(databases, watcher, [&](const Table& table) {
        run.atTable(table);
        if (isStored(store, table))
            Maintenance(store).reindex(table);
    });
    pack(store, databases);
}

void updateStructure(Session& session, const QString& source, const RunWatcher& watcher) {
    Store& store = session.store();
    const Databases databases = ownDatabases(session);
    watcher.waitLine("資料庫離線檢查中,請稍後!");
    const ExclusiveUse use(store, databases);

    std::vector<StoreLocation::File> files;
    if (source.toUpper() == u"BAK\\") {
        watcher.waitLine("資料備份中......,請稍後!");
        files = filesToReload(copyToBak(session), databases);
    } else if (source != u"NEW") {
        files = filesToReload(folderNamed(session, source), databases);
    }

    watcher.waitLine("資料結構更新中,請稍後!.............");
    Transaction transaction(store);
    // In the order of the creation programs, which make the cheques right after the master data.
    for (const Database* database : db::programDatabases()) {
        if (std::ranges::count(databases, database) > 0)
            store.create(*database, watcher.waitLine);
    }
    if (!files.empty()) {
        watcher.waitLine("資料回覆中請稍後!.............");
        reload(store, databases, files, watcher);
    }
    transaction.commit();
    pack(store, databases);
}

} // namespace pdvex
