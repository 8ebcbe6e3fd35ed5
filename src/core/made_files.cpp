/*
 * Keeps a JSON record of file names and the SHA-256 hashes of the content that the program made
 * for them, and puts shipped files into the site's folder. The constructor loads the record,
 * record() changes it in memory, and nothing reaches the disk until save(). A file is compared
 * with its recorded hash, or with the content built in when it has none.
 */
#include "core/made_files.h"

#include "core/settings.h"
#include "core/site.h"
#include "platform/desktop/files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

namespace pdvex {
namespace {

constexpr char kRecordFile[] = "madefiles.json";
constexpr char kShipped[] = ":/shipped";

} // namespace

QString contentHash(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QByteArray> madeContent(const QString& name) {
    if (name == QString(kSettingsFile))
        return firstSettings().bytes();
    if (const QString shipped = QString(kShipped) + '/' + name; QFileInfo(shipped).isFile())
        return readFile(shipped);
    return std::nullopt;
}

MadeFiles::MadeFiles(const Paths& paths) : path_(paths.resolve(kRecordFile)) {
    if (!QFileInfo(path_).isFile())
        return;
    // Set by the file's presence alone, even when it lists nothing; furnishShipped() treats a
    // folder without a record differently.
    kept_ = true;
    const QJsonObject stored = QJsonDocument::fromJson(readFile(path_)).object();
    for (auto file = stored.begin(); file != stored.end(); ++file)
        made_[file.key()] = file->toString();
}

bool MadeFiles::isAsMade(const QString& name, const QByteArray& bytes) const {
    if (const auto found = made_.find(name); found != made_.end())
        return found->second == contentHash(bytes);
    const std::optional<QByteArray> made = madeContent(name);
    return made && *made == bytes;
}

void MadeFiles::record(const QString& name, const QByteArray& bytes) {
    // A new name starts with an empty hash, which differs from any real one of 64 hex digits, so
    // it counts as a change.
    QString& hash = made_[name];
    const QString now = contentHash(bytes);
    changed_ = changed_ || hash != now;
    hash = now;
}

void MadeFiles::save() {
    if (!changed_)
        return;
    QJsonObject stored;
    for (const auto& [name, hash] : made_)
        stored[name] = hash;
    writeFile(path_, QJsonDocument(stored).toJson());
    changed_ = false;
}

void furnishShipped(const Paths& paths, const std::set<QString>& firms) {
    MadeFiles made(paths);
    const QDir shipped(kShipped);
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString name = shipped.relativeFilePath(source);
        // A recorded name is never written again, so a shipped file that the site has deleted
        // since stays deleted.
        if (made.has(name))
            continue;
        const QByteArray content = readFile(source);
        // A folder of an earlier version may hold it already: what this version ships stands for what the
        // program made there, so that a change of the site's shows as one.
        if (const QString target = paths.resolve(name);
            !QFileInfo::exists(target) && (!made.kept() || !firms.contains(name))) {
            // Reached only for a missing file, and for one of `firms` only while the folder has no
            // record yet.
            makeFolder(QFileInfo(target).path());
            writeFile(target, content);
        }
        made.record(name, content);
    }
    made.save();
}

} // namespace pdvex
