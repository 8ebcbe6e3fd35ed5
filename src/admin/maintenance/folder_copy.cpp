#include "admin/maintenance/folder_copy.h"

#include "admin/maintenance/data_folder.h"
#include "core/session.h"
#include "core/site.h"
#include "platform/desktop/files.h"
#include "schema/databases.h"

#include <QDir>

#include <filesystem>

namespace pdvex {
namespace {

// Subfolders of the target. The first becomes the second once it is complete.
constexpr char kGathering[] = "copy.part";
constexpr char kComplete[] = "copy.done";

constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden;

/// Databases are never copied as files. Their locks and journals, and the server's name, belong to the live
/// data alone.
bool belongsToStore(const QString& fileName) {
    return QDir::match("*.dbc *.dbc.use *.dbc-* server.conf", fileName);
}

void moveOver(const QString& from, const QString& to) {
    std::error_code failure;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), failure);
    if (failure)
        throw Error(QString("無法寫入 %1:%2").arg(to, QString::fromLocal8Bit(failure.message())));
}

/// A snapshot takes its indexes from the declaration, where there is one.
Database declarationOf(const QString& name) {
    for (const Database* database : catalogue()) {
        if (database->name == name)
            return *database;
    }
    return name == db::taxDatabase().name ? db::taxDatabase() : Database{.name = name};
}

/// In one turn of the writers, so that the copies agree with each other.
void snapshotAll(Store& store, const Databases& databases, const QString& folder) {
    const Transaction holdWritersOff(store);
    for (const Database* database : databases) {
        if (!store.tableNames(database->name).isEmpty())
            store.snapshot(*database, folder);
    }
}

} // namespace

FolderCopy::FolderCopy(Session& session, QString target)
    : session_(session), target_(std::move(target)), gathered_(QDir(target_).filePath(kGathering)) {
    // The copies of the firm's settings, layouts and programs, as the firm has them now.
    session.shareFiles();
    QStringList living = {".", "data"};
    for (const Database* database : catalogue())
        living << linkedFolders(database->name, session.settings());
    for (const QString& folder : living) {
        if (isSameFolder(target_, session.paths().resolve(folder)))
            throw Refusal(QString("%1 是程式或資料目錄,不可存放備份").arg(QDir::toNativeSeparators(target_)));
    }
    finishInterruptedCopy(target_);
    QDir(gathered_).removeRecursively();
    makeFolder(gathered_);
}

FolderCopy::~FolderCopy() {
    QDir(gathered_).removeRecursively();
}

void FolderCopy::addFolder(const QString& source) {
    if (isSameFolder(source, target_))
        throw Refusal("備份的存放目錄不可與來源目錄相同");
    if (!QFileInfo(source).isReadable())
        throw Error("無法讀取資料夾 " + QDir::toNativeSeparators(source));
    addDatabases(source);
    for (const QFileInfo& file : QDir(source).entryInfoList(kFiles)) {
        if (!belongsToStore(file.fileName()))
            addFile(file.filePath());
    }
}

void FolderCopy::addDatabases(const QString& source) {
    const QString server = serverOf(source);
    const bool isOurs = isSameFolder(source, dataFolder(session_));
    Databases databases = isOurs ? databasesAtHome(session_) : catalogue();
    if (!server.isEmpty())
        databases.push_back(&db::taxDatabase());
    if (isOurs) {
        snapshotAll(session_.store(), databases, gathered_);
    } else if (!server.isEmpty()) {
        Store other({.server = server});
        snapshotAll(other, databases, gathered_);
    }

    // The files that the session has not got open.
    std::vector<StoreLocation::File> files;
    for (const QFileInfo& file : QDir(source).entryInfoList({"*.dbc"}, kFiles)) {
        if (const QString name = file.completeBaseName().toLower(); !QDir(gathered_).exists(name + ".dbc"))
            files.push_back(fileIn(source, name));
    }
    if (files.empty())
        return;
    Store others({.files = files});
    const Transaction holdWritersOff(others);
    for (const StoreLocation::File& file : files)
        others.snapshot(declarationOf(file.database), gathered_);
}

void FolderCopy::addSettings() {
    if (const QString path = session_.paths().resolve(kSettingsFile); QFile::exists(path))
        addFile(path);
}

void FolderCopy::addFile(const QString& path) {
    writeFile(QDir(gathered_).filePath(QFileInfo(path).fileName()), readFile(path));
}

void FolderCopy::commit() {
    QDir target(target_);
    for (const QString& name : target.entryList(kFiles)) {
        if (!QDir(gathered_).exists(name) && !target.remove(name))
            throw Error("無法刪除 " + QDir::toNativeSeparators(target.filePath(name)));
    }
    moveOver(gathered_, target.filePath(kComplete));
    finishInterruptedCopy(target_);
}

void finishInterruptedCopy(const QString& target) {
    const QDir folder(target);
    if (!folder.exists(kComplete))
        return;
    for (const QFileInfo& file : QDir(folder.filePath(kComplete)).entryInfoList(kFiles))
        moveOver(file.filePath(), folder.filePath(file.fileName()));
    folder.rmdir(kComplete);
}

} // namespace pdvex
