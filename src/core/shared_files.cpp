#include "core/shared_files.h"

#include "core/settings.h"
#include "core/site.h"
#include "platform/desktop/files.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/site_files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>
#include <set>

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
    QString hash;
    qint64 size = 0;
    qint64 modified = 0; ///< milliseconds since 1970, UTC
};

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

qint64 modifiedOf(const QString& path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

qint64 changedAt(const Record& firm) {
    const QDateTime stamp = QDateTime::fromString(firm[sitefile.stamp], kStampForm);
    return QDateTime(stamp.date(), stamp.time(), Qt::UTC).toMSecsSinceEpoch();
}

/// False, with a warning, when a copy cannot be read or written. It is left as it is: the screen whose
/// start exchanges the files must still open, and say itself what is wrong with the file.
template <class Work>
bool onCopy(Work work) {
    try {
        work();
        return true;
    } catch (const StoreError&) {
        throw;
    } catch (const Error& failure) {
        qWarning("%s", qUtf8Printable(failure.message()));
        return false;
    }
}

/// The copies in the program folder, by their names in the firm.
std::map<QString, QString> copiesIn(const Paths& paths) {
    std::map<QString, QString> copies;
    if (const QString settings = paths.resolve(kSettingsFile); QFileInfo(settings).isFile())
        copies[QString(kSettingsFile).toLower()] = settings;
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

class Exchange {
public:
    Exchange(const Paths& paths, Store& store)
        : paths_(paths), store_(store), state_(paths.resolve(kStateFile)) {
        if (QFile::exists(state_)) {
            const QJsonObject stored = QJsonDocument::fromJson(readFile(state_)).object();
            for (auto file = stored.begin(); file != stored.end(); ++file) {
                const QJsonObject entry = file->toObject();
                exchanged_[file.key()] = {.version = entry["version"].toInt(),
                                          .hash = entry["hash"].toString(),
                                          .size = entry["size"].toInteger(),
                                          .modified = entry["modified"].toInteger()};
            }
        }
    }

    void run() {
        const std::map<QString, QString> copies = copiesIn(paths_);
        // Only the versions: the files themselves travel when they have changed.
        std::map<QString, Record> firms;
        for (Record& row :
             store_.select(from(sitefile).only({sitefile.name, sitefile.version, sitefile.stamp})))
            firms.emplace(row[sitefile.name], std::move(row));

        std::set<QString> names;
        for (const auto& each : copies)
            names.insert(each.first);
        for (const auto& each : firms)
            names.insert(each.first);
        for (const auto& each : exchanged_)
            names.insert(each.first);

        for (const QString& name : names) {
            const auto copy = copies.find(name);
            const auto inFirm = firms.find(name);
            const Record* firm = inFirm == firms.end() ? nullptr : &inFirm->second;
            const auto last = exchanged_.find(name);
            if (copy == copies.end()) {
                if (firm)
                    fetch(name, paths_.resolve(name));
                else if (last != exchanged_.end())
                    forget(last);
            } else if (!firm) {
                sends_.push_back({name, copy->second, 0});
            } else if (last == exchanged_.end()) {
                // A workstation that joins the firm takes its files.
                fetch(name, copy->second);
            } else {
                const bool changedHere = hasChanged(copy->second, last->second);
                const bool changedThere = (*firm)[sitefile.version] != last->second.version;
                if (changedThere && (!changedHere || changedAt(*firm) > modifiedOf(copy->second)))
                    fetch(name, copy->second);
                else if (changedHere)
                    sends_.push_back({name, copy->second, (*firm)[sitefile.version]});
            }
        }
        if (!sends_.empty())
            sendAll();
        if (dirty_)
            saveState();
    }

private:
    /// Whether the copy differs from what was last exchanged. A copy that was only touched counts as the
    /// same.
    bool hasChanged(const QString& path, Exchanged& last) {
        const QFileInfo file(path);
        if (file.size() == last.size && modifiedOf(path) == last.modified)
            return false;
        QString hash;
        if (!onCopy([&] { hash = hashOf(readFile(path)); }))
            return false;
        if (hash != last.hash)
            return true;
        last.size = file.size();
        last.modified = modifiedOf(path);
        dirty_ = true;
        return false;
    }

    void fetch(const QString& name, const QString& path) {
        const std::optional<Record> row = store_.first(from(sitefile).where(sitefile.name == name));
        if (!row)
            return;
        const QByteArray bytes = QByteArray::fromBase64((*row)[sitefile.content].toLatin1());
        const QString hash = hashOf(bytes);
        const bool written = onCopy([&] {
            if (!QFileInfo(path).isFile() || hashOf(readFile(path)) != hash) {
                makeFolder(QFileInfo(path).path());
                writeFile(path, bytes);
            }
        });
        if (written)
            remember(name, path, (*row)[sitefile.version], hash);
    }

    /// Sends the copies in one transaction. One that another workstation has changed since its `version`
    /// stays here: the next exchange sees that both have changed.
    void sendAll() {
        const QString now = QDateTime::currentDateTimeUtc().toString(kStampForm);
        std::vector<std::pair<Send, QByteArray>> read;
        for (const Send& send : sends_) {
            onCopy([&] {
                // A damaged settings file would keep every workstation from starting.
                if (send.name == QString(kSettingsFile).toLower())
                    Settings::load(send.path);
                read.emplace_back(send, readFile(send.path));
            });
        }
        std::vector<std::pair<Send, QString>> sent;
        Transaction transaction(store_);
        for (const auto& [send, bytes] : read) {
            const std::optional<Record> stored =
                store_.first(from(sitefile).where(sitefile.name == send.name));
            if ((stored ? (*stored)[sitefile.version] : 0) != send.version)
                continue;
            Record row = stored.value_or(Record(sitefile));
            row.set(sitefile.name, send.name)
                .set(sitefile.content, QString::fromLatin1(bytes.toBase64()))
                .set(sitefile.version, send.version + 1)
                .set(sitefile.stamp, now);
            store_.updateOrInsert(stored, row);
            sent.emplace_back(send, hashOf(bytes));
        }
        transaction.commit();
        for (const auto& [send, hash] : sent)
            remember(send.name, send.path, send.version + 1, hash);
    }

    void remember(const QString& name, const QString& path, int version, const QString& hash) {
        exchanged_[name] = {
            .version = version, .hash = hash, .size = QFileInfo(path).size(), .modified = modifiedOf(path)};
        dirty_ = true;
    }

    void forget(std::map<QString, Exchanged>::iterator last) {
        exchanged_.erase(last);
        dirty_ = true;
    }

    void saveState() const {
        QJsonObject stored;
        for (const auto& [name, last] : exchanged_)
            stored[name] = QJsonObject{{"version", last.version},
                                       {"hash", last.hash},
                                       {"size", last.size},
                                       {"modified", last.modified}};
        writeFile(state_, QJsonDocument(stored).toJson());
    }

    const Paths& paths_;
    Store& store_;
    const QString state_;
    std::map<QString, Exchanged> exchanged_;
    struct Send {
        QString name;
        QString path;
        int version; ///< the firm's, which the copy replaces; 0 when the firm has none
    };
    std::vector<Send> sends_;
    bool dirty_ = false;
};

} // namespace

SharedFiles::SharedFiles(const QString& programFolder)
    : paths_(programFolder),
      location_(StoreLocation::inFolder(paths_.resolve("data"), {db::siteDatabase().name})) {}

void SharedFiles::exchange() {
    if (!onServer())
        return;
    if (store_) {
        Exchange(paths_, *store_).run();
        return;
    }
    Store own(location_);
    own.createIfMissing(db::siteDatabase());
    Exchange(paths_, own).run();
}

} // namespace pdvex
