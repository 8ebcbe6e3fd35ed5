#include "core/shared_files.h"

#include "core/language.h"
#include "core/made_files.h"
#include "core/settings.h"
#include "core/settings_changes.h"
#include "core/site.h"
#include "platform/desktop/files.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/site_files.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace pdvex {
namespace {

using db::sitefile;

/// What this workstation last exchanged of each file. It is the workstation's own and is never shared.
constexpr char kStateFile[] = "sharedfiles.json";
constexpr const char* kSharedFolders[] = {"rpt", "prg"};
constexpr char kStampForm[] = "yyyy-MM-ddTHH:mm:ss.zzz";

/// A copy as it was when it last went to the firm or came from it.
struct Exchanged {
    int version = 0;
    bool gone = false; ///< the firm had deleted the file, and there was no copy
    QString hash;
    qint64 size = 0;
    qint64 modified = 0; ///< milliseconds since 1970, UTC
    /// Of the settings file, what it held: the base against which both sides' later changes are merged.
    QByteArray content;
};

qint64 modifiedOf(const QString& path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

/// When the change that the firm's copy holds was made.
qint64 changedAt(const Record& firm) {
    const QDateTime stamp = QDateTime::fromString(firm[sitefile.stamp], kStampForm);
    return QDateTime(stamp.date(), stamp.time(), Qt::UTC).toMSecsSinceEpoch();
}

QString stampOf(qint64 changed) {
    return QDateTime::fromMSecsSinceEpoch(changed, Qt::UTC).toString(kStampForm);
}

/// When a copy that is gone was deleted, as near as the folder that held it tells: a folder changes when a
/// file in it goes.
qint64 deletedAt(const QString& path) {
    QFileInfo folder(QFileInfo(path).path());
    while (!folder.exists() && folder.path() != folder.filePath())
        folder = QFileInfo(folder.path());
    return folder.lastModified().toMSecsSinceEpoch();
}

bool isSettingsFile(const QString& name) {
    return name == QString(kSettingsFile);
}

/// The copies in the program folder, by their names in the firm.
std::map<QString, QString> copiesIn(const Paths& paths) {
    std::map<QString, QString> copies;
    if (const QString settings = paths.resolve(kSettingsFile); QFileInfo(settings).isFile())
        copies[QString(kSettingsFile)] = settings;
    for (const char* folder : kSharedFolders) {
        const QDir root(paths.resolve(folder));
        for (QDirIterator files(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            const QString name = QString(folder) + '/' + root.relativeFilePath(path).toLower();
            if (textWidth(name) <= db::sitefile.name.width())
                copies[name] = path;
            else
                qWarning("%s is not shared: its name is too long", qUtf8Printable(path));
        }
    }
    return copies;
}

std::map<QString, Exchanged> readState(const QString& path) {
    std::map<QString, Exchanged> exchanged;
    if (!QFile::exists(path))
        return exchanged;
    const QJsonObject stored = QJsonDocument::fromJson(readFile(path)).object();
    for (auto file = stored.begin(); file != stored.end(); ++file) {
        const QJsonObject entry = file->toObject();
        exchanged[file.key()] = {.version = entry["version"].toInt(),
                                 .gone = entry["gone"].toBool(),
                                 .hash = entry["hash"].toString(),
                                 .size = entry["size"].toInteger(),
                                 .modified = entry["modified"].toInteger(),
                                 .content = QByteArray::fromBase64(entry["content"].toString().toLatin1())};
    }
    return exchanged;
}

class Exchange {
public:
    Exchange(const Paths& paths, Store& store, FilesReport& report)
        : paths_(paths),
          store_(store),
          report_(report),
          made_(paths),
          state_(paths.resolve(kStateFile)),
          exchanged_(readState(state_)) {}

    void run() {
        const std::map<QString, QString> copies = copiesIn(paths_);
        // Only the versions: the files themselves travel when they have changed.
        std::map<QString, Record> firms;
        for (Record& row : store_.select(from(sitefile).only(
                 {sitefile.name, sitefile.version, sitefile.stamp, sitefile.made, sitefile.gone})))
            firms.emplace(row[sitefile.name], std::move(row));

        std::set<QString> names;
        for (const auto& each : copies)
            names.insert(each.first);
        for (const auto& each : firms)
            names.insert(each.first);
        for (const auto& each : exchanged_)
            names.insert(each.first);

        // Before this exchange writes into the folders, which would make every deletion look recent.
        for (const QString& name : names) {
            if (!copies.contains(name))
                deletedAt_[name] = deletedAt(paths_.resolve(name));
        }
        for (const QString& name : names) {
            const auto copy = copies.find(name);
            const auto firm = firms.find(name);
            const File file{.name = name,
                            .copy = copy == copies.end() ? std::nullopt : std::optional(copy->second),
                            .firm = firm == firms.end() ? nullptr : &firm->second};
            if (const auto last = exchanged_.find(name); last != exchanged_.end())
                follow(file, last);
            else
                join(file);
        }
        if (!sends_.empty())
            sendAll();
        if (dirty_)
            saveState();
    }

private:
    struct File {
        QString name;
        std::optional<QString> copy; ///< its path, where there is one
        const Record* firm;          ///< without the content; none where the firm never had it
        QString path() const { return copy.value_or(QString()); }
    };
    struct Send {
        QString name;
        QString path; ///< empty for a deletion
        int version;  ///< the firm's, which the copy replaces; 0 when the firm has none
        /// Of the settings: what the firm held when this workstation last exchanged them, against which
        /// the firm's changes since are merged with the copy's.
        std::optional<QByteArray> base = std::nullopt;
        qint64 changed = 0; ///< when the change was made: the copy's time, or the deletion's
    };

    /// Both have exchanged the file before: the side that changed it since wins, and where both did, the
    /// later change.
    void follow(const File& file, std::map<QString, Exchanged>::iterator last) {
        if (!file.firm) {
            if (file.copy)
                sends_.push_back({file.name, *file.copy, 0});
            else
                forget(last);
            return;
        }
        const Record& firm = *file.firm;
        const bool changedHere =
            file.copy ? last->second.gone || hasChanged(*file.copy, last->second) : !last->second.gone;
        const bool changedThere = firm[sitefile.version] != last->second.version;
        const auto changedHereAt = [&] {
            return file.copy ? modifiedOf(*file.copy) : deletedAt_.at(file.name);
        };
        // The settings are merged value by value with what others have changed since.
        if (file.copy && isSettingsFile(file.name) && last->second.content.isEmpty() && !changedThere)
            keepBase(file, changedHere, last->second);
        if (changedHere && file.copy && isSettingsFile(file.name) && !last->second.content.isEmpty())
            sends_.push_back({file.name, *file.copy, firm[sitefile.version], last->second.content});
        else if (changedThere && (!changedHere || changedAt(firm) > changedHereAt())) {
            // The clocks of two machines may differ: what gives way here is kept.
            if (!changedHere || !file.copy || keepOvertaken(file, firm[sitefile.gone]))
                takeFirms(file);
        } else if (changedHere && !file.copy && isSettingsFile(file.name))
            takeFirms(file); // no workstation runs without one
        else if (changedHere)
            sends_.push_back({file.name, file.path(), firm[sitefile.version]});
    }

    /// An earlier version kept no copy of the settings as last exchanged, which the firm's still are where
    /// nobody has sent any since, and this copy where it has not changed either.
    void keepBase(const File& file, bool changedHere, Exchanged& last) {
        if (!changedHere) {
            onCopy(file, [&] { last.content = readFile(*file.copy); });
        } else if (const std::optional<Record> row =
                       store_.first(from(sitefile).where(sitefile.name == file.name))) {
            last.content = contentOf(*row);
        }
        dirty_ = dirty_ || !last.content.isEmpty();
    }

    /// This folder has no record of the file: it joins the firm, or the file is new on one side.
    void join(const File& file) {
        if (!file.firm) {
            if (file.copy)
                sends_.push_back({file.name, *file.copy, 0});
            return;
        }
        const Record& firm = *file.firm;
        if (!file.copy) {
            // The program made it here and the site deleted it, which the firm's as made does not undo.
            if (!firm[sitefile.gone] && firm[sitefile.made] && made_.has(file.name) &&
                !isSettingsFile(file.name))
                sends_.push_back({file.name, QString(), firm[sitefile.version]});
            else
                takeFirms(file);
            return;
        }
        QByteArray bytes;
        if (!onCopy(file, [&] { bytes = readFile(*file.copy); }))
            return;
        const bool asMade = made_.isAsMade(file.name, bytes);
        if (firm[sitefile.gone]) {
            if (asMade || setAside(file))
                takeFirms(file);
            return;
        }
        const std::optional<Record> row = store_.first(from(sitefile).where(sitefile.name == file.name));
        if (!row)
            return;
        const QByteArray theirs = contentOf(*row);
        if (theirs == bytes)
            remember(file.name, *file.copy, (*row)[sitefile.version], bytes);
        else if (isSettingsFile(file.name) && !firm[sitefile.made] && !asMade)
            joinSettings(file, *row, bytes);
        else if (firm[sitefile.made] && !asMade)
            sends_.push_back({file.name, *file.copy, firm[sitefile.version]});
        else if (asMade || setAside(file))
            write(file, *row);
    }

    /// Both have changed the settings since the program made them: a value that only one changed keeps
    /// that change, and where both changed one, the firm's is taken and the folder's file is set aside.
    void joinSettings(const File& file, const Record& firm, const QByteArray& bytes) {
        const QByteArray theirs = contentOf(firm);
        std::optional<Settings> ours, firms;
        try {
            ours = Settings::fromBytes(bytes, file.path());
            firms = Settings::fromBytes(theirs, file.name);
        } catch (const Error& damaged) {
            // Nothing of a damaged file is merged: the firm's is taken, as for any other file.
            qWarning("%s", qUtf8Printable(damaged.message()));
            if (setAside(file))
                write(file, firm);
            return;
        }
        SettingsChanges gaveWay;
        const Settings joined =
            SettingsChanges::merged(firstSettings(), *ours, *firms, SettingsChanges::Side::Theirs, gaveWay);
        if (!gaveWay.isEmpty()) {
            if (!keep(file, kJoined, report_.joined))
                return;
            report_.joined.settings << gaveWay.names();
        }
        if (joined == *firms) {
            write(file, firm);
            return;
        }
        const QByteArray merged = joined.bytes();
        if (onCopy(file, [&] { writeFile(*file.copy, merged); }))
            sends_.push_back({file.name, *file.copy, firm[sitefile.version], theirs});
    }

    /// Makes the copy what the firm has: its content, or none.
    void takeFirms(const File& file) {
        if (!(*file.firm)[sitefile.gone]) {
            if (const std::optional<Record> row =
                    store_.first(from(sitefile).where(sitefile.name == file.name)))
                write(file, *row);
            return;
        }
        if (file.copy && !QFile::remove(*file.copy)) {
            report_.unwritten << QString("%1: %2 %3")
                                     .arg(file.name, bilingual("無法刪除", "cannot delete"),
                                          QDir::toNativeSeparators(*file.copy));
            return;
        }
        exchanged_[file.name] = {.version = (*file.firm)[sitefile.version], .gone = true};
        dirty_ = true;
    }

    void write(const File& file, const Record& row) {
        const QString path = file.copy.value_or(paths_.resolve(file.name));
        const QByteArray bytes = contentOf(row);
        const bool written = onCopy(file, [&] {
            if (!QFileInfo(path).isFile() || readFile(path) != bytes) {
                makeFolder(QFileInfo(path).path());
                writeFile(path, bytes);
            }
        });
        if (written)
            remember(file.name, path, row[sitefile.version], bytes);
    }

    /// Keeps the copy of a folder that joins, before the firm's replaces it.
    bool setAside(const File& file) {
        if (!keep(file, kJoined, report_.joined))
            return false;
        report_.joined.replaced << file.name;
        return true;
    }

    /// Keeps this copy, changed since the last exchange, before the firm's later change replaces or deletes
    /// it. Where it cannot be kept, the copy stays as it is, and the next exchange tries again.
    bool keepOvertaken(const File& file, bool deleted) {
        if (!keep(file, kOvertaken, report_.overtaken))
            return false;
        (deleted ? report_.overtaken.deleted : report_.overtaken.replaced) << file.name;
        return true;
    }

    /// Copies the copy into a folder of that kind under `bak`, the same for the whole exchange.
    bool keep(const File& file, const QString& kind, FilesReport::Kept& told) {
        QString& folder = keptIn_[kind];
        if (folder.isEmpty())
            folder = setAsideFolder(paths_, kind);
        const QString kept = QDir(folder).filePath(QDir(paths_.programFolder()).relativeFilePath(*file.copy));
        if (!onCopy(file, [&] {
                makeFolder(QFileInfo(kept).path());
                writeFile(kept, readFile(*file.copy));
            }))
            return false;
        told.in = folder;
        return true;
    }

    /// False when a copy cannot be read or written, which the report then names. The copy is left as it is:
    /// the screen whose start exchanges the files must still open, and say itself what is wrong with it.
    template <class Work>
    bool onCopy(const File& file, Work work) {
        try {
            work();
            return true;
        } catch (const StoreError&) {
            throw;
        } catch (const Error& failure) {
            report_.unwritten << file.name + ": " + failure.message();
            return false;
        }
    }

    /// Whether the copy differs from what was last exchanged. A copy that was only touched counts as the
    /// same.
    bool hasChanged(const QString& path, Exchanged& last) {
        const QFileInfo file(path);
        if (file.size() == last.size && modifiedOf(path) == last.modified)
            return false;
        QString hash;
        try {
            hash = contentHash(readFile(path));
        } catch (const Error& failure) {
            qWarning("%s", qUtf8Printable(failure.message()));
            return false;
        }
        if (hash != last.hash)
            return true;
        last.size = file.size();
        last.modified = modifiedOf(path);
        dirty_ = true;
        return false;
    }

    static QByteArray contentOf(const Record& row) {
        return QByteArray::fromBase64(row[sitefile.content].toLatin1());
    }

    /// Sends the copies and the deletions in one transaction. One that another workstation has changed since
    /// its `version` stays here: the next exchange sees that both have changed. The settings are merged
    /// with the firm's as they are now, inside the transaction, so that two workstations that send theirs
    /// at once each keep the other's changes.
    void sendAll() {
        std::vector<std::pair<Send, std::optional<QByteArray>>> read;
        for (Send send : sends_) {
            if (send.path.isEmpty()) {
                send.changed = deletedAt_.at(send.name);
                read.emplace_back(send, std::nullopt);
                continue;
            }
            send.changed = modifiedOf(send.path);
            try {
                // A damaged settings file would keep every workstation from starting.
                if (isSettingsFile(send.name))
                    Settings::load(send.path);
                read.emplace_back(send, readFile(send.path));
            } catch (const Error& failure) {
                qWarning("%s", qUtf8Printable(failure.message()));
            }
        }
        std::vector<std::pair<Send, std::optional<QByteArray>>> sent;
        Transaction transaction(store_);
        for (auto [send, bytes] : read) {
            const std::optional<Record> stored =
                store_.first(from(sitefile).where(sitefile.name == send.name));
            if (send.base && bytes && stored && !(*stored)[sitefile.gone]) {
                const QByteArray theirs = contentOf(*stored);
                if (theirs != *send.base && !mergeSettings(send, *bytes, *send.base, theirs, *stored))
                    continue;
                send.version = (*stored)[sitefile.version];
            }
            if ((stored ? (*stored)[sitefile.version] : 0) != send.version)
                continue;
            Record row = stored.value_or(Record(sitefile));
            row.set(sitefile.name, send.name)
                .set(sitefile.content, bytes ? QString::fromLatin1(bytes->toBase64()) : QString())
                .set(sitefile.version, send.version + 1)
                .set(sitefile.stamp, stampOf(send.changed))
                .set(sitefile.made, bytes && made_.isAsMade(send.name, *bytes))
                .set(sitefile.gone, !bytes);
            store_.updateOrInsert(stored, row);
            sent.emplace_back(send, bytes);
        }
        transaction.commit();
        for (const auto& each : sent) {
            const Send& send = each.first;
            const std::optional<QByteArray>& bytes = each.second; // not a binding: the lambda takes it
            if (bytes) {
                const File file{.name = send.name, .copy = send.path, .firm = nullptr};
                if (onCopy(file, [&] {
                        if (readFile(send.path) != *bytes)
                            writeFile(send.path, *bytes);
                    }))
                    remember(send.name, send.path, send.version + 1, *bytes);
            } else {
                exchanged_[send.name] = {.version = send.version + 1, .gone = true};
                dirty_ = true;
            }
        }
    }

    void remember(const QString& name, const QString& path, int version, const QByteArray& bytes) {
        exchanged_[name] = {.version = version,
                            .hash = contentHash(bytes),
                            .size = QFileInfo(path).size(),
                            .modified = modifiedOf(path),
                            .content = isSettingsFile(name) ? bytes : QByteArray()};
        dirty_ = true;
    }

    /// Ours over the firm's, both changed since the base; where both changed a setting, the later change
    /// wins, and the merged file holds the later of the two times. Where some of ours give way, this copy is
    /// kept first; false when it cannot be, and then nothing is sent. A damaged file of the firm's is
    /// replaced by ours, and is not merged.
    bool mergeSettings(Send& send, QByteArray& ours, const QByteArray& base, const QByteArray& theirs,
                       const Record& firm) {
        const bool oursIsLater = send.changed > changedAt(firm);
        SettingsChanges gaveWay;
        try {
            ours = SettingsChanges::merged(
                       Settings::fromBytes(base, kSettingsFile), Settings::fromBytes(ours, kSettingsFile),
                       Settings::fromBytes(theirs, kSettingsFile),
                       oursIsLater ? SettingsChanges::Side::Ours : SettingsChanges::Side::Theirs, gaveWay)
                       .bytes();
        } catch (const Error& damaged) {
            qWarning("%s", qUtf8Printable(damaged.message()));
            return true;
        }
        if (oursIsLater)
            return true;
        send.changed = changedAt(firm);
        if (gaveWay.isEmpty())
            return true;
        const File file{.name = send.name, .copy = send.path, .firm = &firm};
        if (!keep(file, kOvertaken, report_.overtaken))
            return false;
        report_.overtaken.settings << gaveWay.names();
        return true;
    }

    void forget(std::map<QString, Exchanged>::iterator last) {
        exchanged_.erase(last);
        dirty_ = true;
    }

    void saveState() const {
        QJsonObject stored;
        for (const auto& [name, last] : exchanged_) {
            if (last.gone)
                stored[name] = QJsonObject{{"version", last.version}, {"gone", true}};
            else if (last.content.isEmpty())
                stored[name] = QJsonObject{{"version", last.version},
                                           {"hash", last.hash},
                                           {"size", last.size},
                                           {"modified", last.modified}};
            else
                stored[name] = QJsonObject{{"version", last.version},
                                           {"hash", last.hash},
                                           {"size", last.size},
                                           {"modified", last.modified},
                                           {"content", QString::fromLatin1(last.content.toBase64())}};
        }
        writeFile(state_, QJsonDocument(stored).toJson());
    }

    const Paths& paths_;
    Store& store_;
    FilesReport& report_;
    const MadeFiles made_;
    const QString state_;
    std::map<QString, Exchanged> exchanged_;
    std::vector<Send> sends_;
    std::map<QString, qint64> deletedAt_; ///< of the files that have no copy here
    static constexpr char kJoined[] = "joined", kOvertaken[] = "overtaken";
    std::map<QString, QString> keptIn_; ///< the folders under `bak` of this exchange, by their kind
    bool dirty_ = false;
};

} // namespace

namespace {

/// The lines of a box that names the copies that gave way and where they are kept.
QStringList keptLines(const FilesReport::Kept& kept, const QString& replaced, const QString& deleted,
                      const QString& settingsAlone, const QString& settingsToo) {
    QStringList lines;
    if (!kept.replaced.isEmpty())
        lines << replaced << kept.replaced;
    if (!kept.deleted.isEmpty())
        lines << deleted << kept.deleted;
    if (!kept.settings.isEmpty())
        lines << (lines.isEmpty() ? settingsAlone : settingsToo) << kept.settings;
    lines << bilingual("本工作站原來的檔案存放在 ", "This workstation's own are kept in ") +
                 QDir::toNativeSeparators(kept.in);
    return lines;
}

} // namespace

QStringList FilesReport::boxes() const {
    QStringList boxes;
    if (!joined.isEmpty())
        boxes << 'S' +
                     keptLines(joined,
                               bilingual("本工作站加入公司時,下列檔案在公司與本工作站都已修改,已改用公司的:",
                                         "When this workstation joined the firm, these files had been "
                                         "changed both by the firm and here, and the firm's are in use:"),
                               QString(),
                               bilingual("本工作站加入公司時,系統參數檔 sysinit.ovl 在公司與本工作站都已修改,"
                                         "已合併兩邊的修改;下列設定兩邊都修改了,改用公司的:",
                                         "When this workstation joined the firm, the settings file "
                                         "sysinit.ovl had been changed both by the firm and here, and both "
                                         "sides' changes were merged; these settings both had changed, and "
                                         "the firm's are in use:"),
                               bilingual("系統參數檔 sysinit.ovl 也在兩邊都已修改,已合併兩邊的修改;"
                                         "下列設定兩邊都修改了,改用公司的:",
                                         "The settings file sysinit.ovl had been changed on both sides too, "
                                         "and both sides' changes were merged; these settings both had "
                                         "changed, and the firm's are in use:"))
                         .join('\n');
    if (!overtaken.isEmpty())
        boxes << 'S' + keptLines(
                           overtaken,
                           bilingual("下列檔案本工作站修改後,其他工作站又修改了,已改用公司較晚的:",
                                     "These files were changed here and later at another workstation, "
                                     "and the firm's later ones are in use:"),
                           bilingual("下列檔案本工作站修改後,其他工作站又刪除了,已刪除:",
                                     "These files were changed here and later deleted at another "
                                     "workstation, and are deleted here too:"),
                           bilingual("系統參數檔 sysinit.ovl 在本工作站修改後,其他工作站又修改了,已合併兩邊的"
                                     "修改;下列設定兩邊都修改了,改用公司較晚的:",
                                     "The settings file sysinit.ovl was changed here and later at another "
                                     "workstation, and both sides' changes were merged; these settings "
                                     "both had changed, and the firm's later ones are in use:"),
                           bilingual("系統參數檔 sysinit.ovl 也在兩邊都已修改,已合併兩邊的修改;"
                                     "下列設定兩邊都修改了,改用公司較晚的:",
                                     "The settings file sysinit.ovl had been changed on both sides too, "
                                     "and both sides' changes were merged; these settings both had "
                                     "changed, and the firm's later ones are in use:"))
                           .join('\n');
    if (!unwritten.isEmpty())
        boxes << bilingual("W下列公司的檔案無法寫入本工作站,本工作站的檔案維持原狀:\n",
                           "WThese files of the firm could not be written at this workstation, which keeps "
                           "its own as they were:\n") +
                     unwritten.join('\n');
    return boxes;
}

SharedFiles::SharedFiles(const QString& programFolder, LocalClock clock)
    : paths_(programFolder),
      location_(StoreLocation::inFolder(paths_.resolve("data"), {db::siteDatabase().name})),
      clock_(clock ? std::move(clock) : LocalClock([] { return QDateTime::currentMSecsSinceEpoch(); })) {}

void SharedFiles::exchange() {
    if (!onServer())
        return;
    if (store_) {
        Exchange(paths_, *store_, report_).run();
        return;
    }
    Store own(location_);
    own.createIfMissing(db::siteDatabase());
    // A firm that an earlier version moved to the server lacks the later columns.
    own.addMissingColumns(db::sitefile);
    Exchange(paths_, own, report_).run();
}

std::set<QString> SharedFiles::exchanged() const {
    std::set<QString> names;
    if (onServer()) {
        for (const auto& [name, last] : readState(paths_.resolve(kStateFile)))
            names.insert(name);
    }
    return names;
}

FilesReport SharedFiles::takeReport() {
    return std::exchange(report_, {});
}

QString SavedSettings::told() const {
    QStringList lines;
    if (!notice.isEmpty())
        lines << notice;
    if (!unshared.isEmpty())
        lines << bilingual("這次的修改已存在本工作站,但還沒送到公司:",
                           "The change is saved here, but the firm "
                           "has not had it yet: ") +
                     unshared +
                     bilingual("\n本工作站下次啟動或開啟畫面時會送到公司",
                               "\nIt goes to the firm at this workstation's next start or screen");
    return lines.join("\n\n");
}

SavedSettings saveSettings(SharedFiles& shared, const Paths& paths, const Settings& inForce,
                           const Settings& changed, const Settings& asRead) {
    SavedSettings saved{.notice = saveSettingsChanges(paths, inForce, changed, asRead)};
    try {
        shared.exchange();
    } catch (const Error& failure) {
        saved.unshared = failure.message();
    }
    return saved;
}

} // namespace pdvex
