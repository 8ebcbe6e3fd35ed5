/*
 * Sets up the program folder: it reads or creates the settings file, builds the search path, makes
 * the work folders and opens the databases. The settings come first, since they decide which other
 * programs are linked, and with that the search path and which databases must already exist.
 * isLinked and linkedFolders hold the linking rules for the rest of the code. Saving settings goes
 * through a lock file, because several runs of the program may share one settings file.
 */
#include "core/site.h"

#include "core/language.h"
#include "core/made_files.h"
#include "core/settings.h"
#include "core/settings_changes.h"
#include "platform/desktop/files.h"
#include "platform/store/maintenance.h"
#include "platform/values/error.h"
#include "schema/databases.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>

namespace pdvex {
namespace {

/// The database that both linked programs have.
constexpr char kSharedByAll[] = "ga";

} // namespace

// The first settings are recorded in MadeFiles with the same bytes that were written, so the
// record matches the file. A new file is then loaded like an old one, so both ways end in the same
// parsing.
Settings openSettings(const Paths& paths) {
    const QString path = paths.resolve(kSettingsFile);
    if (!QFile::exists(path)) {
        makeFolder(paths.programFolder());
        const QByteArray first = firstSettings().bytes();
        writeFile(path, first);
        MadeFiles made(paths);
        made.record(QString(kSettingsFile), first);
        made.save();
    }
    return Settings::load(path);
}

QString saveSettingsChanges(const Paths& paths, const Settings& inForce, const Settings& changed,
                            const Settings& asRead) {
    const QString path = paths.resolve(kSettingsFile);
    // The lock is held until the function returns or throws. Loading, merging and saving must all
    // happen under it: otherwise two runs could read the same state and the later save would undo
    // the earlier one.
    QLockFile turn(path + ".lock");
    // A lock file older than 30 seconds counts as left behind, so a run that died while saving
    // does not block the others for good.
    turn.setStaleLockTime(30'000);
    // lock() waits for other runs without a time limit. It returns false when the lock file cannot
    // be created, for instance in a folder without write permission.
    if (!turn.lock())
        throw Error(QString("系統參數檔 %1 無法鎖定,請重存").arg(QDir::toNativeSeparators(path)));
    QString notice;
    // The base of the merge when there is no usable file. It is replaced only if the load
    // succeeds.
    Settings now = asRead;
    if (QFileInfo::exists(path)) {
        try {
            now = Settings::load(path);
        } catch (const DamagedSettings& damaged) {
            // Nothing of it is merged, and nothing of it is lost.
            const QString kept = QDir(setAsideFolder(paths, "damaged")).filePath(kSettingsFile);
            // The copy has to succeed before the save at the end replaces the damaged file. If it
            // fails, the throw leaves the function before that save. The bytes are copied as they
            // are, without parsing.
            try {
                makeFolder(QFileInfo(kept).path());
                writeFile(kept, readFile(path));
            } catch (const Error& failure) {
                throw Error(damaged.message() + bilingual("\n無法另存到 ", "\nIt cannot be kept as ") +
                            QDir::toNativeSeparators(kept) + ": " + failure.message() +
                            bilingual("\n參數未存檔", "\nNothing was saved"));
            }
            notice = damaged.damage() + bilingual("\n損毀的檔案已另存到 ", "\nThe damaged file is kept as ") +
                     QDir::toNativeSeparators(kept) +
                     bilingual(",系統參數檔已依本工作站啟動時讀到的設定加上這次的修改重新寫入",
                               "; the settings file was written anew from the settings that this "
                               "workstation read at its start, with this save's changes");
        }
    }
    // Say inForce has A=1 and B=1, the user changed A to 2, and another run has saved B=5. The
    // file then gets A=2 and B=5: A from this save, B from the file.
    SettingsChanges::merged(inForce, changed, now, SettingsChanges::Side::Ours).save(path);
    return notice;
}

// The stamp is exact to the second, so a second folder of the same kind within that second gets
// "-2", the next "-3". The folder is not created here; the caller has to make it before asking for
// another.
QString setAsideFolder(const Paths& paths, const QString& kind) {
    const QString stem =
        paths.resolve("bak/" + kind + '-' + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    QString folder = stem;
    for (int more = 2; QFileInfo::exists(folder); ++more)
        folder = stem + '-' + QString::number(more);
    return folder;
}

QStringList ownFolders() {
    return {"data", "jpg", "prg", "rpt", "upt", "lib"};
}

// Asking for the database that both linked programs have yields the folders of whichever of them
// are linked.
Paths sitePaths(const QString& programFolder, const Settings& settings) {
    QStringList folders = {R"(\vuvazud\dll)", R"(\vuvazud\jpg)", R"(\vuvazud\prg)", R"(\vuvazud\tools)"};
    return Paths(programFolder, folders + ownFolders() + linkedFolders(kSharedByAll, settings));
}

void furnishSite(const Paths& paths, const Settings& settings) {
    for (const char* folder : {"data", "upd", "bak", "jpg", "prg", "rpt"})
        makeFolder(paths.resolve(folder));
    // A mistyped temporary folder must not keep the user from the form that corrects it.
    QDir().mkpath(paths.resolve(settings.temppath));
}

// With only the ledger linked, "ga" is linked but "st" and "ck" are not. Any other name is the
// program's own.
bool isLinked(const QString& database, const Settings& settings) {
    if (database == kSharedByAll)
        return settings.inventoryLinked() || settings.ledgerLinked();
    return (database == u"st" || database == u"ck") && settings.inventoryLinked();
}

QStringList linkedFolders(const QString& database, const Settings& settings) {
    QStringList folders;
    if (settings.inventoryLinked() && isLinked(database, settings))
        folders << settings.inventoryFolder();
    if (settings.ledgerLinked() && database == kSharedByAll)
        folders << settings.ledgerFolder();
    // A program can be linked while its folder is still empty in the settings. Such an entry is
    // dropped, so that it is not resolved as a path.
    folders.removeAll(QString());
    return folders;
}

void checkLinkedServers(const Paths& paths, const Settings& settings) {
    const auto serverOf = [&](const QString& folder) {
        return StoreLocation::inFolder(paths.resolve(folder), {}).server;
    };
    // Without a linked program the list is empty and the check passes.
    for (const QString& folder : linkedFolders(kSharedByAll, settings)) {
        if (!isSameServerDatabase(serverOf("data"), serverOf(folder)))
            throw Error(QString("ERP 連結的目錄 %1 與本系統不是同一個伺服器資料庫,請檢查兩邊的 server.conf")
                            .arg(folder));
    }
}

// The link check runs before any database is opened or created, so a wrong link leaves nothing
// behind.
std::unique_ptr<Store> openDatabases(const Paths& paths, const Settings& settings) {
    checkLinkedServers(paths, settings);
    QStringList names;
    for (const Database* database : db::programDatabases())
        names << database->name;

    // Those that the main form does not read are attached when first used, which shortens the start.
    const QStringList readAtStart{db::pdDatabase().name, db::crDatabase().name};
    StoreLocation location = StoreLocation::inFolder(paths.resolve("data"), names);
    for (StoreLocation::File& file : location.files) {
        const QString name = file.database + ".dbc";
        file.mustExist = isLinked(file.database, settings);
        file.openWhenUsed = !file.mustExist && !readAtStart.contains(file.database);
        file.path = paths.resolve("data/" + name);
        // Linked databases kept in files are looked for along the search path. With a server no
        // file is sought, since the check above made sure that both sides use the same server
        // database.
        if (file.mustExist && location.server.isEmpty()) {
            const std::optional<QString> found = paths.find(name);
            if (!found)
                throw Error(QString("找不到 ERP 連結的資料庫 %1,請檢查連結的資料庫路徑").arg(name));
            file.path = *found;
        }
    }

    auto store = std::make_unique<Store>(location);
    // Captures the Store itself, not the local unique_ptr. The store keeps this function after the
    // return, when the local pointer is gone but the Store is still at the same address.
    const auto createIfMissing = [&store = *store](const QString& name) {
        for (const Database* database : db::programDatabases()) {
            if (database->name == name)
                store.createIfMissing(*database);
        }
    };
    store->onOpen(createIfMissing);
    for (const StoreLocation::File& file : location.files) {
        // Linked databases are never created. The program's own are created now if they are read
        // at the start or kept on a server; those in files that open on first use are left to the
        // onOpen function.
        if (!file.mustExist && (!file.openWhenUsed || !location.server.isEmpty()))
            createIfMissing(file.database);
    }
    return store;
}

} // namespace pdvex
