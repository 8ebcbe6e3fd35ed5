#pragma once

#include "platform/desktop/paths.h"
#include "platform/store/store.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <set>

namespace pdvex {

class Settings;

/// What the exchanges of the firm's files have to tell the workstation's user.
struct FilesReport {
    /// Copies of this folder that gave way to the firm's, each kept under `bak` first.
    struct Kept {
        QString in;           ///< the folder under `bak` that keeps them
        QStringList replaced; ///< the files that the firm's replaced
        QStringList deleted;  ///< the files that the firm had deleted
        /// Of the settings file, which was merged rather than replaced: the settings that both had changed,
        /// in which the firm's are in use.
        QStringList settings;
        /// The files that this workstation had deleted and another changed later: they are back.
        QStringList cameBack;
        bool isEmpty() const {
            return replaced.isEmpty() && deleted.isEmpty() && settings.isEmpty() && cameBack.isEmpty();
        }
    };
    Kept joined;    ///< when this folder joined the firm, where both had changed a file
    Kept overtaken; ///< changed here, where another workstation changed or deleted the file later
    /// The firm's files that could not be written here, each with why; the copies stay as they were.
    QStringList unwritten;

    bool isEmpty() const { return joined.isEmpty() && overtaken.isEmpty() && unwritten.isEmpty(); }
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
/// wins. Which is the later is judged by when each change was made: the firm's copy carries the time of the
/// copy that it was sent from, or of the deletion. Clocks of two machines may differ, so a changed copy here
/// that gives way to the firm's is first kept under `bak`, and the report says where. Deleting a layout or a
/// program is a change too: the firm forgets it and the other workstations remove their copies. The
/// settings file is never deleted: a workstation that lacks it takes the firm's.
///
/// A folder that joins a firm has no record of an exchange (`sharedfiles.json`). Of each file that both have
/// and that differ, the folder's goes to the firm where the firm's is as the program made it (made_files.h),
/// and the firm's comes here where the folder's is. Where both are a site's own, the firm's comes here and
/// the folder's is set aside under `bak`. A file as the program made it never replaces a site's.
///
/// The settings file is not taken whole but value by value (SettingsChanges): between exchanges, the changes
/// of both sides since the last are kept, and where both changed one value the later change wins (by the time
/// of the whole file: this copy's against the firm's); at a join, the changes of both since the first
/// settings, and where both changed one value the firm's wins and the folder's file is set aside.
class SharedFiles {
public:
    /// The workstation's clock, in milliseconds since 1970 (UTC): the one that stamps its files and its
    /// saves.
    using LocalClock = std::function<qint64()>;

    /// On the server that `data/server.conf` names, if it names one. Without a clock, the machine's.
    explicit SharedFiles(const QString& programFolder, LocalClock clock = {});

    /// False for a firm in files, where exchange() does nothing.
    bool onServer() const { return !location_.server.isEmpty(); }
    /// From now on exchanges over the workstation's store, which must outlive this. Until then each exchange
    /// connects for itself, so that a workstation keeps only one connection to the server.
    void useStore(Store& store) { store_ = &store; }
    /// Where the server's time is read otherwise than from the server itself.
    using ServerClock = std::function<std::optional<qint64>(Store&)>;
    void useServerClock(ServerClock clock) { serverClock_ = std::move(clock); }
    /// Throws a StoreError when the server fails, and an Error when the record of the exchanges cannot be
    /// written. A copy that cannot be read or written is left as it is, and named in the report.
    void exchange();
    /// The files that this workstation has exchanged with the firm, whatever became of them since.
    std::set<QString> exchanged() const;
    /// What the exchanges since the last call have to tell.
    FilesReport takeReport();
    /// Records, for the next exchange, when each setting that `changed` changes of `before` was saved: now.
    /// The settings file holds them as the save wrote it.
    void recordSave(const Settings& before, const Settings& changed);

private:
    Paths paths_;
    StoreLocation location_;
    LocalClock clock_;
    ServerClock serverClock_;
    Store* store_ = nullptr;
    FilesReport report_;
};

/// What a save of the settings has to tell, beside its own message.
struct SavedSettings {
    /// Of a damaged settings file that the save set aside (saveSettingsChanges); mostly empty.
    QString notice;
    QString unshared; ///< why the firm has not had the save yet, where the exchange after it failed
    /// Both, as the lines below a save's own message; empty where the save has nothing more to say.
    QString told() const;
};

/// The one way in which the settings are saved: each setting that `changed` changes of `inForce` goes over
/// this workstation's copy as it is (saveSettingsChanges, site.h), and the copy is exchanged with the firm's
/// at once, so that the firm holds each save as it is made. Throws, having saved and sent nothing, when the
/// copy cannot be written. Where the exchange fails, the save here stands and the next exchange sends it.
SavedSettings saveSettings(SharedFiles& shared, const Paths& paths, const Settings& inForce,
                           const Settings& changed, const Settings& asRead);

} // namespace pdvex
