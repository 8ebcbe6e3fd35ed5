#pragma once

#include "platform/desktop/paths.h"
#include "platform/store/store.h"

#include <QStringList>

#include <set>

namespace pdvex {

/// What the exchanges of the firm's files have to tell the workstation's user.
struct FilesReport {
    /// The folder under `bak` that keeps files of this folder which the firm's replaced when it joined.
    QString setAsideIn;
    QStringList setAside; ///< their names
    /// The settings file is kept there too where both had changed it; both sides' changes were merged, and
    /// of these settings, which both had changed, the firm's are in use.
    QStringList settingsGivenWay;
    /// The firm's files that could not be written here, each with why; the copies stay as they were.
    QStringList unwritten;

    bool isEmpty() const { return setAside.isEmpty() && settingsGivenWay.isEmpty() && unwritten.isEmpty(); }
    /// The message boxes that say so, in the language in force.
    QStringList boxes() const;
};

/// The files that every workstation of a firm reads alike: the settings file, the layouts in `rpt` and the
/// site programs in `prg`.
///
/// A firm in SQLite files has one program folder, and they are simply its files. On a database server each
/// workstation has a folder of its own, and the firm's files are kept in the server database beside its
/// data (`sitefile`). Each workstation reads and writes copies in its own folder, as a single one does;
/// exchange() brings the copies and the firm's files together. A copy changed here since the last exchange
/// goes to the firm, one that another workstation changed comes here; where both changed, the later change
/// wins. Deleting a layout or a program is a change too: the firm forgets it and the other workstations
/// remove their copies. The settings file is never deleted: a workstation that lacks it takes the firm's.
///
/// A folder that joins a firm has no record of an exchange (`sharedfiles.json`). Of each file that both have
/// and that differ, the folder's goes to the firm where the firm's is as the program made it (made_files.h),
/// and the firm's comes here where the folder's is. Where both are a site's own, the firm's comes here and
/// the folder's is set aside under `bak`. A file as the program made it never replaces a site's.
///
/// The settings file is not taken whole but value by value (SettingsChanges): between exchanges, the changes
/// of both sides since the last are kept, and where both changed one value the later change wins; at a join,
/// the changes of both since the first settings, and where both changed one value the firm's wins and the
/// folder's file is set aside.
class SharedFiles {
public:
    /// On the server that `data/server.conf` names, if it names one.
    explicit SharedFiles(const QString& programFolder);

    /// False for a firm in files, where exchange() does nothing.
    bool onServer() const { return !location_.server.isEmpty(); }
    /// From now on exchanges over the workstation's store, which must outlive this. Until then each exchange
    /// connects for itself, so that a workstation keeps only one connection to the server.
    void useStore(Store& store) { store_ = &store; }
    /// Throws a StoreError when the server fails, and an Error when the record of the exchanges cannot be
    /// written. A copy that cannot be read or written is left as it is, and named in the report.
    void exchange();
    /// The files that this workstation has exchanged with the firm, whatever became of them since.
    std::set<QString> exchanged() const;
    /// What the exchanges since the last call have to tell.
    FilesReport takeReport();

private:
    Paths paths_;
    StoreLocation location_;
    Store* store_ = nullptr;
    FilesReport report_;
};

} // namespace pdvex
