#include "core/shared_files.h"

#include "core/exchange_rule.h"
#include "core/language.h"
#include "core/made_files.h"
#include "core/settings.h"
#include "core/settings_changes.h"
#include "core/site.h"
#include "platform/desktop/files.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/site_files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace pdvex {
namespace {

using db::sitefile;
using exchange::FileDecision;
using exchange::GaveWay;
using Action = FileDecision::Action;
using Kind = GaveWay::Kind;
using Unit = SettingsChanges::Unit;

/// What this workstation last exchanged of each file. It is the workstation's own and is never shared.
constexpr char kStateFile[] = "sharedfiles.json";
/// A record without it is from before each setting had its own time, and is read as none.
constexpr int kStateFormat = 2;
constexpr const char* kSharedFolders[] = {"rpt", "prg"};
constexpr char kStampForm[] = "yyyy-MM-ddTHH:mm:ss.zzz";

/// A copy as it was when it last went to the firm or came from it.
struct Exchanged {
    int version = 0;
    bool gone = false; ///< the firm had deleted the file, and there was no copy
    QString hash;
    qint64 size = 0;
    qint64 modified = 0; ///< milliseconds since 1970, UTC, by this workstation's clock
    /// Of the settings file, what it held: the base against which both sides' later changes are merged.
    QByteArray content;
    /// Of the settings file, saved here since: the file as the last save wrote it, and when each setting
    /// that a save changed was saved ("k:p" or the value's name, as SettingsChanges::Unit::keys() names
    /// them).
    QByteArray saved;
    std::map<QString, qint64> saves;
};

qint64 modifiedOf(const QString& path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

/// When the change that the firm's copy holds was made, by the server's clock.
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

/// This program folder among the firm's workstations: the same at each start, whatever its record holds.
QString workstationId(const Paths& paths) {
    const QByteArray who =
        QSysInfo::machineUniqueId() + '\n' + QFileInfo(paths.programFolder()).canonicalFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(who, QCryptographicHash::Sha1).toHex().left(20));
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

QByteArray fromBase64(const QJsonValue& value) {
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QString toBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

/// A damaged record, or one of an earlier version, is none: the folder joins the firm again, which can
/// cost a copy under `bak` but never a change.
std::map<QString, Exchanged> readState(const QString& path) {
    std::map<QString, Exchanged> exchanged;
    if (!QFile::exists(path))
        return exchanged;
    QByteArray bytes;
    try {
        bytes = readFile(path);
    } catch (const Error& failure) {
        qWarning("%s", qUtf8Printable(failure.message()));
        return exchanged;
    }
    const QJsonObject stored = QJsonDocument::fromJson(bytes).object();
    if (stored["format"].toInt() != kStateFormat)
        return exchanged;
    const QJsonObject files = stored["files"].toObject();
    for (auto file = files.begin(); file != files.end(); ++file) {
        const QJsonObject entry = file->toObject();
        Exchanged& last = exchanged[file.key()];
        last = {.version = entry["version"].toInt(),
                .gone = entry["gone"].toBool(),
                .hash = entry["hash"].toString(),
                .size = entry["size"].toInteger(),
                .modified = entry["modified"].toInteger(),
                .content = fromBase64(entry["content"]),
                .saved = fromBase64(entry["saved"])};
        const QJsonObject saves = entry["saves"].toObject();
        for (auto save = saves.begin(); save != saves.end(); ++save)
            last.saves[save.key()] = save->toInteger();
    }
    return exchanged;
}

void writeState(const QString& path, const std::map<QString, Exchanged>& exchanged) {
    QJsonObject files;
    for (const auto& [name, last] : exchanged) {
        QJsonObject entry{{"version", last.version}};
        if (last.gone) {
            entry["gone"] = true;
        } else {
            entry["hash"] = last.hash;
            entry["size"] = last.size;
            entry["modified"] = last.modified;
        }
        if (!last.content.isEmpty())
            entry["content"] = toBase64(last.content);
        if (!last.saved.isEmpty())
            entry["saved"] = toBase64(last.saved);
        if (!last.saves.empty()) {
            QJsonObject saves;
            for (const auto& [key, at] : last.saves)
                saves[key] = at;
            entry["saves"] = saves;
        }
        files[name] = entry;
    }
    writeFile(path, QJsonDocument(QJsonObject{{"format", kStateFormat}, {"files", files}}).toJson());
}

constexpr std::pair<Kind, const char*> kKindNames[] = {{Kind::Replaced, "replaced"},
                                                       {Kind::Deleted, "deleted"},
                                                       {Kind::CameBack, "cameBack"},
                                                       {Kind::Settings, "settings"}};

/// The firm's records of versions that gave way unseen, as the row keeps them.
std::vector<GaveWay> recordsOf(const Record& firm) {
    std::vector<GaveWay> records;
    for (const QJsonValue& each : QJsonDocument::fromJson(firm[sitefile.gaveway].toUtf8()).array()) {
        const QJsonObject entry = each.toObject();
        GaveWay record{.by = entry["by"].toString(), .version = entry["version"].toInt()};
        for (const auto& [kind, name] : kKindNames) {
            if (entry["kind"].toString() == name)
                record.kind = kind;
        }
        for (const QJsonValue& setting : entry["settings"].toArray())
            record.settings << setting.toString();
        if (!record.by.isEmpty())
            records.push_back(record);
    }
    return records;
}

QString recordsText(const std::vector<GaveWay>& records) {
    if (records.empty())
        return {};
    QJsonArray entries;
    for (const GaveWay& record : records) {
        QJsonObject entry{{"by", record.by}, {"version", record.version}};
        for (const auto& [kind, name] : kKindNames) {
            if (record.kind == kind)
                entry["kind"] = name;
        }
        if (!record.settings.isEmpty())
            entry["settings"] = QJsonArray::fromStringList(record.settings);
        entries << entry;
    }
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

/// When each of the firm's settings was last changed, and by whom. Those that the row names no time of
/// count as changed when the times were first kept: a firm of an earlier version, at its stamp then.
class SettingTimes {
public:
    explicit SettingTimes(const Record& firm) {
        const QJsonObject stored = QJsonDocument::fromJson(firm[sitefile.times].toUtf8()).object();
        if (stored.isEmpty()) {
            since_ = changedAt(firm);
            sinceBy_ = firm[sitefile.writer];
            return;
        }
        since_ = stored["since"].toInteger();
        sinceBy_ = stored["sinceBy"].toString();
        const QJsonObject at = stored["at"].toObject(), by = stored["by"].toObject();
        for (auto each = at.begin(); each != at.end(); ++each)
            changes_[each.key()] = {each->toInteger(), by[each.key()].toString()};
    }
    SettingTimes(qint64 since, const QString& by) : since_(since), sinceBy_(by) {}

    std::pair<qint64, QString> of(const Unit& unit) const {
        std::pair<qint64, QString> latest{since_, sinceBy_};
        for (const QString& key : unit.keys()) {
            if (const auto found = changes_.find(key);
                found != changes_.end() && found->second.first > latest.first)
                latest = found->second;
        }
        return latest;
    }
    void changed(const Unit& unit, qint64 at, const QString& by) {
        for (const QString& key : unit.keys())
            changes_[key] = {at, by};
    }
    qint64 latest() const {
        qint64 latest = since_;
        for (const auto& [key, change] : changes_)
            latest = std::max(latest, change.first);
        return latest;
    }
    QString text() const {
        QJsonObject at, by;
        for (const auto& [key, change] : changes_) {
            at[key] = change.first;
            by[key] = change.second;
        }
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{"since", since_}, {"sinceBy", sinceBy_}, {"at", at}, {"by", by}})
                .toJson(QJsonDocument::Compact));
    }

private:
    qint64 since_ = 0;
    QString sinceBy_;
    std::map<QString, std::pair<qint64, QString>> changes_;
};

class Exchange {
public:
    Exchange(const Paths& paths, Store& store, FilesReport& report, qint64 offset)
        : paths_(paths),
          store_(store),
          report_(report),
          made_(paths),
          state_(paths.resolve(kStateFile)),
          us_(workstationId(paths)),
          offset_(offset),
          exchanged_(readState(state_)) {}

    void run() {
        const std::map<QString, QString> copies = copiesIn(paths_);
        // Only the versions: the files themselves travel when they have changed.
        std::map<QString, Record> firms;
        for (Record& row : store_.select(
                 from(sitefile).only({sitefile.name, sitefile.version, sitefile.stamp, sitefile.made,
                                      sitefile.gone, sitefile.writer, sitefile.gaveway})))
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
        try {
            if (!sends_.empty() || !clears_.empty())
                sendAll();
        } catch (...) {
            // What this workstation has taken stays taken, and recorded, whatever became of what it sent.
            if (dirty_) {
                try {
                    writeState(state_, exchanged_);
                } catch (const Error& failure) {
                    qWarning("%s", qUtf8Printable(failure.message()));
                }
            }
            throw;
        }
        if (dirty_)
            writeState(state_, exchanged_);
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
        /// The firm's version gives way unseen: so the record for its writer says.
        std::optional<Kind> gaveWay = std::nullopt;
        qint64 changed = 0; ///< when the change was made, by the server's clock
    };

    /// A time of this workstation's, on the server's clock.
    qint64 onServer(qint64 local) const { return local + offset_; }

    std::optional<GaveWay> recordFor(const Record* firm) const {
        return firm ? exchange::recordFor(recordsOf(*firm), us_) : std::nullopt;
    }

    /// Both have exchanged the file before: the rule decides.
    void follow(const File& file, std::map<QString, Exchanged>::iterator last) {
        exchange::FileSides sides{.seenVersion = last->second.version,
                                  .seenGone = last->second.gone,
                                  .hasCopy = file.copy.has_value(),
                                  .isSettings = isSettingsFile(file.name),
                                  .forUs = recordFor(file.firm)};
        sides.changedHere =
            file.copy ? last->second.gone || hasChanged(*file.copy, last->second) : !last->second.gone;
        sides.changedHereAt = onServer(file.copy ? modifiedOf(*file.copy) : deletedAt_.at(file.name));
        if (const Record* firm = file.firm) {
            sides.atFirm = true;
            sides.firmVersion = (*firm)[sitefile.version];
            sides.firmGone = (*firm)[sitefile.gone];
            sides.firmAt = changedAt(*firm);
            sides.firmBy = (*firm)[sitefile.writer];
            if (sides.changedHere && sides.firmVersion != sides.seenVersion && file.copy && !sides.firmGone &&
                !sides.isSettings)
                sides.alike = isAlike(file);
        }
        const FileDecision decision = exchange::decide(sides);
        switch (decision.action) {
        case Action::Nothing:
            break;
        case Action::Forget:
            exchanged_.erase(last);
            dirty_ = true;
            break;
        case Action::Send:
            sends_.push_back({.name = file.name,
                              .path = file.path(),
                              .version = sides.firmVersion,
                              .gaveWay = decision.firmsGaveWay});
            return;
        case Action::Merge:
            sends_.push_back({.name = file.name,
                              .path = *file.copy,
                              .version = sides.firmVersion,
                              .base = last->second.content});
            return;
        case Action::Take:
            if (decision.keepOurs && !keepOvertaken(file, decision.told.value_or(Kind::Replaced)))
                return; // the copy stays as it is, and the record for it at the firm too
            if (!takeFirms(file))
                return;
            if (decision.told == Kind::CameBack)
                report_.overtaken.cameBack << file.name;
            break;
        }
        if (decision.clearForUs)
            clears_.insert(file.name);
    }

    /// Whether the copy holds what the firm holds, which only the content tells.
    bool isAlike(const File& file) {
        const std::optional<Record> row = store_.first(from(sitefile).where(sitefile.name == file.name));
        bool alike = false;
        onCopy(file, [&] { alike = row && readFile(*file.copy) == contentOf(*row); });
        return alike;
    }

    /// This folder has no record of the file: it joins the firm, or the file is new on one side.
    void join(const File& file) {
        if (recordFor(file.firm))
            clears_.insert(file.name); // what the join keeps under `bak` keeps it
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

    /// Makes the copy what the firm has: its content, or none. False where the copy could not be written.
    bool takeFirms(const File& file) {
        if (!(*file.firm)[sitefile.gone]) {
            const std::optional<Record> row = store_.first(from(sitefile).where(sitefile.name == file.name));
            return row && write(file, *row);
        }
        if (file.copy && !QFile::remove(*file.copy)) {
            report_.unwritten << QString("%1: %2 %3")
                                     .arg(file.name, bilingual("無法刪除", "cannot delete"),
                                          QDir::toNativeSeparators(*file.copy));
            return false;
        }
        exchanged_[file.name] = {.version = (*file.firm)[sitefile.version], .gone = true};
        dirty_ = true;
        return true;
    }

    bool write(const File& file, const Record& row) {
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
        return written;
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
    bool keepOvertaken(const File& file, Kind told) {
        if (!keep(file, kOvertaken, report_.overtaken))
            return false;
        (told == Kind::Deleted ? report_.overtaken.deleted : report_.overtaken.replaced) << file.name;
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

    /// Sends the copies and the deletions in one transaction, and takes this workstation's records off the
    /// firm's rows. One that another workstation has changed since its `version` stays here: the next
    /// exchange sees that both have changed. The settings are merged with the firm's as they are now, inside
    /// the transaction, so that two workstations that send theirs at once each keep the other's changes.
    void sendAll() {
        std::vector<std::pair<Send, std::optional<QByteArray>>> read;
        for (Send send : sends_) {
            if (send.path.isEmpty()) {
                send.changed = onServer(deletedAt_.at(send.name));
                read.emplace_back(send, std::nullopt);
                continue;
            }
            send.changed = onServer(modifiedOf(send.path));
            try {
                // A damaged settings file would keep every workstation from starting.
                if (isSettingsFile(send.name))
                    Settings::load(send.path);
                read.emplace_back(send, readFile(send.path));
            } catch (const Error& failure) {
                qWarning("%s", qUtf8Printable(failure.message()));
            }
        }
        std::vector<std::pair<Send, Record>> sent;
        Transaction transaction(store_);
        for (auto [send, bytes] : read) {
            clears_.erase(send.name);
            const std::optional<Record> stored =
                store_.first(from(sitefile).where(sitefile.name == send.name));
            std::vector<GaveWay> records = stored ? othersRecords(*stored) : std::vector<GaveWay>();
            Record row = stored.value_or(Record(sitefile));
            if (send.base && bytes) {
                if (!mergeSettings(send, *bytes, stored, records, row))
                    continue;
            } else {
                if ((stored ? (*stored)[sitefile.version] : 0) != send.version)
                    continue;
                if (send.gaveWay && (*stored)[sitefile.writer] != us_)
                    exchange::addRecord(records, {.by = (*stored)[sitefile.writer],
                                                  .version = (*stored)[sitefile.version],
                                                  .kind = *send.gaveWay});
                row.set(sitefile.version, send.version + 1)
                    .set(sitefile.stamp, stampOf(send.changed))
                    .set(sitefile.writer, us_);
            }
            row.set(sitefile.name, send.name)
                .set(sitefile.content, bytes ? toBase64(*bytes) : QString())
                .set(sitefile.made, bytes && made_.isAsMade(send.name, *bytes))
                .set(sitefile.gone, !bytes)
                .set(sitefile.gaveway, recordsText(records));
            store_.updateOrInsert(stored, row);
            sent.emplace_back(send, row);
        }
        for (const QString& name : clears_) {
            if (const std::optional<Record> stored =
                    store_.first(from(sitefile).where(sitefile.name == name))) {
                Record row = *stored;
                if (row.set(sitefile.gaveway, recordsText(othersRecords(row)))[sitefile.gaveway] !=
                    (*stored)[sitefile.gaveway])
                    store_.updateOrInsert(stored, row);
            }
        }
        transaction.commit();
        if (!toldOnCommit_.isEmpty()) {
            report_.overtaken.in = toldOnCommit_.in;
            report_.overtaken.settings << toldOnCommit_.settings;
            report_.overtaken.settings.removeDuplicates();
        }
        for (const auto& each : sent) {
            // Not bindings: the lambda below takes them.
            const Send& send = each.first;
            const Record& row = each.second;
            if (row[sitefile.gone]) {
                exchanged_[send.name] = {.version = row[sitefile.version], .gone = true};
                dirty_ = true;
                continue;
            }
            const QByteArray bytes = contentOf(row);
            const File file{.name = send.name, .copy = send.path, .firm = nullptr};
            if (onCopy(file, [&] {
                    if (readFile(send.path) != bytes)
                        writeFile(send.path, bytes);
                }))
                remember(send.name, send.path, row[sitefile.version], bytes);
        }
    }

    std::vector<GaveWay> othersRecords(const Record& firm) const {
        std::vector<GaveWay> records = recordsOf(firm);
        std::erase_if(records, [&](const GaveWay& record) { return record.by == us_; });
        return records;
    }

    void remember(const QString& name, const QString& path, int version, const QByteArray& bytes) {
        exchanged_[name] = {.version = version,
                            .hash = contentHash(bytes),
                            .size = QFileInfo(path).size(),
                            .modified = modifiedOf(path),
                            .content = isSettingsFile(name) ? bytes : QByteArray()};
        dirty_ = true;
    }

    /// When this workstation changed a setting, on the server's clock: when the save that changed it was
    /// made, or where no save here did (a hand edit, a file copied back), when the file was last written.
    qint64 savedAt(const Send& send, const Settings& ours, const Unit& unit) const {
        const qint64 written = modifiedOf(send.path);
        const auto last = exchanged_.find(send.name);
        if (last == exchanged_.end() || last->second.saved.isEmpty())
            return onServer(written);
        std::optional<qint64> saved;
        for (const QString& key : unit.keys()) {
            if (const auto save = last->second.saves.find(key); save != last->second.saves.end())
                saved = std::max(saved.value_or(save->second), save->second);
        }
        if (!saved)
            return onServer(written);
        try {
            if (SettingsChanges::valueOf(Settings::fromBytes(last->second.saved, kSettingsFile), unit) !=
                SettingsChanges::valueOf(ours, unit))
                return onServer(written); // changed again since that save, by hand
        } catch (const Error&) {
            return onServer(written);
        }
        return onServer(*saved);
    }

    /// Ours over the firm's, setting by setting (decideSettings); into `row`. Where some of ours give way, or
    /// the firm records ours as having given way, this copy is kept first; false when it cannot be, and then
    /// nothing is sent. A damaged file of the firm's is replaced by ours, and is not merged.
    bool mergeSettings(Send& send, QByteArray& ours, const std::optional<Record>& stored,
                       std::vector<GaveWay>& records, Record& row) {
        const std::optional<GaveWay> forUs = stored ? recordFor(&*stored) : std::nullopt;
        std::optional<Settings> base, own, theirs;
        try {
            base = Settings::fromBytes(*send.base, kSettingsFile);
            own = Settings::fromBytes(ours, kSettingsFile);
            if (stored && !(*stored)[sitefile.gone])
                theirs = Settings::fromBytes(contentOf(*stored), kSettingsFile);
        } catch (const Error& damaged) {
            qWarning("%s", qUtf8Printable(damaged.message()));
        }
        if (own && theirs && !base)
            base = firstSettings(); // as at a join: only what either changed from the first settings counts
        if (!base || !own || !theirs) {
            // Nothing to merge with: ours goes whole, each of its settings changed now.
            const SettingTimes times(send.changed, us_);
            row.set(sitefile.version, (stored ? (*stored)[sitefile.version] : 0) + 1)
                .set(sitefile.stamp, stampOf(send.changed))
                .set(sitefile.writer, us_)
                .set(sitefile.times, times.text());
            return true;
        }
        SettingTimes times(*stored);
        const exchange::SettingsDecision decision =
            exchange::decideSettings({.base = *base,
                                      .ours = *own,
                                      .theirs = *theirs,
                                      .oursAt = [&](const Unit& unit) { return savedAt(send, *own, unit); },
                                      .theirsAt = [&](const Unit& unit) { return times.of(unit); },
                                      .us = us_,
                                      .forUs = forUs ? forUs->settings : QStringList()});
        if (!decision.oursGaveWay.isEmpty() || !decision.toldForUs.isEmpty()) {
            // Told once the transaction stands; kept first.
            const File file{.name = send.name, .copy = send.path, .firm = &*stored};
            if (!keep(file, kOvertaken, toldOnCommit_))
                return false;
            toldOnCommit_.settings << decision.oursGaveWay.names() << decision.toldForUs.names();
        }
        for (const auto& [writer, gaveWay] : decision.theirsGaveWay)
            exchange::addRecord(records, {.by = writer,
                                          .version = (*stored)[sitefile.version],
                                          .kind = Kind::Settings,
                                          .settings = gaveWay.ids()});
        for (const Unit& unit : decision.oursTaken)
            times.changed(unit, savedAt(send, *own, unit), us_);
        ours = decision.merged.bytes();
        const bool changed = ours != contentOf(*stored) || !decision.theirsGaveWay.empty();
        row.set(sitefile.version, (*stored)[sitefile.version] + (changed ? 1 : 0))
            .set(sitefile.stamp, changed ? stampOf(times.latest()) : QString((*stored)[sitefile.stamp]))
            .set(sitefile.writer, changed ? us_ : QString((*stored)[sitefile.writer]))
            .set(sitefile.times, times.text());
        return true;
    }

    const Paths& paths_;
    Store& store_;
    FilesReport& report_;
    const MadeFiles made_;
    const QString state_;
    const QString us_;
    const qint64 offset_; ///< what turns this workstation's times into the server's
    std::map<QString, Exchanged> exchanged_;
    std::vector<Send> sends_;
    std::set<QString> clears_;       ///< files whose records for this workstation at the firm have served
    FilesReport::Kept toldOnCommit_; ///< what the sending transaction has to tell once it stands
    std::map<QString, qint64> deletedAt_; ///< of the files that have no copy here
    static constexpr char kJoined[] = "joined", kOvertaken[] = "overtaken";
    std::map<QString, QString> keptIn_; ///< the folders under `bak` of this exchange, by their kind
    bool dirty_ = false;
};

} // namespace

namespace {

/// The lines of a box that names the copies that gave way and where they are kept.
QStringList keptLines(const FilesReport::Kept& kept, const QString& replaced, const QString& deleted,
                      const QString& settingsAlone, const QString& settingsToo,
                      const QString& cameBack = {}) {
    QStringList lines;
    if (!kept.replaced.isEmpty())
        lines << replaced << kept.replaced;
    if (!kept.deleted.isEmpty())
        lines << deleted << kept.deleted;
    if (!kept.settings.isEmpty())
        lines << (lines.isEmpty() ? settingsAlone : settingsToo) << kept.settings;
    if (!kept.cameBack.isEmpty())
        lines << cameBack << kept.cameBack;
    if (!kept.in.isEmpty())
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
                                     "changed, and the firm's later ones are in use:"),
                           bilingual("下列檔案本工作站刪除後,其他工作站又修改了,已改用公司較晚的:",
                                     "These files were deleted here and later changed at another "
                                     "workstation, and the firm's later ones are back:"))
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
      clock_(clock ? std::move(clock) : LocalClock([] { return QDateTime::currentMSecsSinceEpoch(); })),
      serverClock_([](Store& store) { return store.clock(); }) {}

void SharedFiles::exchange() {
    if (!onServer())
        return;
    const auto run = [this](Store& store) {
        // Every time that the exchange stores or compares is on the server's clock, which is read once.
        // Where it gives none, this workstation's own serves.
        const std::optional<qint64> server = serverClock_(store);
        Exchange(paths_, store, report_, server ? *server - clock_() : 0).run();
    };
    if (store_) {
        run(*store_);
        return;
    }
    Store own(location_);
    own.createIfMissing(db::siteDatabase());
    // A firm that an earlier version moved to the server lacks the later columns.
    own.addMissingColumns(db::sitefile);
    run(own);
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

void SharedFiles::recordSave(const Settings& before, const Settings& changed) {
    if (!onServer())
        return;
    const QString state = paths_.resolve(kStateFile);
    std::map<QString, Exchanged> exchanged = readState(state);
    const auto settings = exchanged.find(QString(kSettingsFile));
    if (settings == exchanged.end())
        return; // never exchanged: it joins the firm, which weighs no times
    const qint64 now = clock_();
    SettingsChanges::merged(before, changed, before, [&](const SettingsChanges::Unit& unit) {
        for (const QString& key : unit.keys())
            settings->second.saves[key] = now;
        return unit.natural();
    });
    settings->second.saved = readFile(paths_.resolve(kSettingsFile));
    writeState(state, exchanged);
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
        shared.recordSave(inForce, changed);
    } catch (const Error& failure) {
        qWarning("%s", qUtf8Printable(failure.message())); // the save weighs as of the file's time
    }
    try {
        shared.exchange();
    } catch (const Error& failure) {
        saved.unshared = failure.message();
    }
    return saved;
}

} // namespace pdvex
