#pragma once

#include <QString>

namespace pdvex {

class Session;

/// Replaces the files of a folder; its subfolders stay. The new files are gathered aside, and the old ones
/// are not touched before commit().
class FolderCopy {
public:
    /// Throws Refusal for the program folder, the data folder and those of the linked programs.
    FolderCopy(Session& session, QString target);
    ~FolderCopy();
    FolderCopy(const FolderCopy&) = delete;
    FolderCopy& operator=(const FolderCopy&) = delete;

    /// Every file of the folder, which may not be the target. Databases come as snapshots in SQLite files,
    /// whichever engine keeps them.
    void addFolder(const QString& source);
    /// The site's settings file, when there is one.
    void addSettings();
    void commit();

private:
    void addDatabases(const QString& source);
    void addFile(const QString& path);

    Session& session_;
    QString target_;
    QString gathered_;
};

/// Completes a commit that was cut short, so that the folder does not hold files of two copies.
void finishInterruptedCopy(const QString& target);

} // namespace pdvex
