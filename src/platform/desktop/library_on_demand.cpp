/*
 * Finds and loads libraries at their first use. PDVEX_ON_DEMAND asks named for the one object of a
 * file, then resolve loads the library if needed and looks the function up.
 */
#include "platform/desktop/library_on_demand.h"

#include "platform/values/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <memory>
#include <string>

namespace pdvex {

QString programModule(const char* built) {
    const QFileInfo file(QString::fromUtf8(built));
    if (file.isAbsolute() && QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(file.fileName());
        if (QFileInfo::exists(beside))
            return beside;
    }
    return file.filePath();
}

LibraryOnDemand& LibraryOnDemand::named(const char* file) {
    static std::mutex finding;
    // Entries are never removed, so the references given out stay valid. This lock covers only the
    // lookup; loading has a lock of its own for each library.
    static std::map<std::string, std::unique_ptr<LibraryOnDemand>> all;
    const std::scoped_lock lock(finding);
    auto& library = all[file];
    if (!library)
        library = std::make_unique<LibraryOnDemand>(file);
    return *library;
}

QFunctionPointer LibraryOnDemand::resolve(const char* function) {
    const std::scoped_lock lock(loading_);
    // A failed load throws and leaves the library unloaded, so a later call tries again.
    if (!library_.isLoaded()) {
        library_.setFileName(programModule(file_));
        if (!library_.load())
            throw Error(QString("無法載入程式庫 %1,請確認已安裝\n%2").arg(file_, library_.errorString()));
    }
    const QFunctionPointer address = library_.resolve(function);
    if (!address)
        throw Error(QString("程式庫 %1 沒有函數 %2").arg(file_, function));
    return address;
}

} // namespace pdvex
