#include "admin/maintenance/weekday_backup.h"

#include "admin/maintenance/folder_copy.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/drives.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

#include <QFileInfo>

#include <deque>

namespace pdvex {
namespace {

constexpr const char* kFolders[] = {"rpt", "data", "prg"};

/// The folder setting without surrounding blanks or one trailing backslash, which the settings keep from now
/// on.
QString cleanFolderSetting(Session& session) {
    Settings settings = session.settings();
    settings.bkdir = settings.bkdir.trimmed();
    if (settings.bkdir.endsWith('\\'))
        settings.bkdir.chop(1);
    session.changeSettings(settings);
    return settings.bkdir;
}

} // namespace

WeekdayBackup::WeekdayBackup(Session& session)
    : session_(session), drive_(driveRoot(session.paths(), session.settings().bkdisk)) {
    const Paths onDrive(drive_);
    const QString folder = cleanFolderSetting(session);
    const QString day = QString::number(session.desktop().today().dayOfWeek());
    parent_ = onDrive.resolve("./" + folder + '/' + session.settings().program.mid(2));
    set_ = folder.isEmpty() ? onDrive.resolve(day) : parent_ + '/' + day;
}

bool WeekdayBackup::hasDrive() const {
    return QFileInfo(drive_).isDir();
}

void WeekdayBackup::makeParent() const {
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        makeFolder(parent_ + '/' + QString::number(day));
}

void WeekdayBackup::makeTodaysSet() const {
    for (const char* folder : kFolders)
        makeFolder(Paths(set_).resolve(folder));
}

void WeekdayBackup::write(const std::function<void(int)>& beforeStep) const {
    // The whole new set is gathered before any of last week's goes.
    std::deque<FolderCopy> copies;
    int step = 0;
    for (const char* folder : kFolders) {
        beforeStep(++step);
        copies.emplace_back(session_, Paths(set_).resolve(folder))
            .addFolder(session_.paths().resolve(folder));
    }
    beforeStep(++step);
    copies.emplace_back(session_, set_).addSettings();
    for (FolderCopy& copy : copies) {
        beforeStep(++step);
        copy.commit();
    }
}

} // namespace pdvex
