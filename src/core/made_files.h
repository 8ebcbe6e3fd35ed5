#pragma once

#include "platform/desktop/paths.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <set>

namespace pdvex {

/// The hash by which the program tells one content of a file from another.
QString contentHash(const QByteArray& bytes);

/// What the program itself wrote into its folder: the first settings file, and the shipped layouts and site
/// programs that it copied in, each named as in the firm (`sysinit.ovl`, `rpt/rpmop.frx`) and kept by the
/// hash of what was written, in the folder's own `madefiles.json`. A file that still holds that is as the
/// program made it: nobody has changed it since. A shipped file named here is not copied in again, so that a
/// site that deletes one goes without it.
class MadeFiles {
public:
    explicit MadeFiles(const Paths& paths);

    bool has(const QString& name) const { return made_.contains(name); }
    /// False where the folder has no record: a new folder, or one whose record was deleted so that every
    /// shipped file that is missing is copied in again.
    bool kept() const { return kept_; }
    /// Whether these are the bytes that the program made under that name. A name that the record lacks (a
    /// folder of an earlier version) counts as made when it holds what this version would make.
    bool isAsMade(const QString& name, const QByteArray& bytes) const;
    /// That the program wrote these bytes under that name, or found them there and took them for its own.
    void record(const QString& name, const QByteArray& bytes);
    /// Writes the record when it has changed.
    void save();

private:
    QString path_;
    std::map<QString, QString> made_;
    bool kept_ = false;
    bool changed_ = false;
};

/// What the program makes under a name: the content of a shipped file, or the first settings. Nothing for
/// a name of the site's own.
std::optional<QByteArray> madeContent(const QString& name);

/// Copies in the shipped layouts and programs that the program has not copied in before, but those of the
/// firm's: a workstation that has exchanged one takes it from the firm, or goes without it where the firm has
/// deleted it. Where the folder has no record of what the program made, every one that is missing is copied
/// in, and one that the firm has deleted goes back to the firm as this folder's change.
void furnishShipped(const Paths& paths, const std::set<QString>& firms = {});

} // namespace pdvex
