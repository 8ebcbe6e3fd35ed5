#pragma once

#include "platform/desktop/paths.h"

#include <memory>

/// The program folder with what is in it, and how the first start furnishes an empty one.
namespace pdvex {

class Settings;
class Store;

/// In small letters, as the firm names it among its shared files too.
inline constexpr char kSettingsFile[] = "sysinit.ovl";

/// The site's settings. A site that has none gets the first settings.
Settings openSettings(const Paths& paths);

/// Writes over the settings file, as it is now, each setting that `changed` changes of `inForce`, whole, so
/// that the settings that another run of the program has saved since this one read them stay as that one
/// saved them (SettingsChanges). Runs that save at once take turns.
///
/// A file that is missing, or damaged, is written anew from `asRead` with those changes: the settings as
/// this run read them from the file, without what it put in force only. A damaged file is first kept under
/// `bak`, and what is returned says so, for the box that follows the save; otherwise it is empty. Throws
/// when the file cannot be written, or a damaged one cannot be kept, and then leaves it as it was.
QString saveSettingsChanges(const Paths& paths, const Settings& inForce, const Settings& changed,
                            const Settings& asRead);

/// A folder under `bak` that does not exist yet, for files of the program folder that are set aside:
/// `bak/<kind>-yyyyMMdd-HHmmss`, with -2, -3 where that exists.
QString setAsideFolder(const Paths& paths, const QString& kind);

/// The search path: the shared tools, the program's own folders, then the data of the linked programs.
Paths sitePaths(const QString& programFolder, const Settings& settings);
/// The program's own part of it, `_xsyspath`.
QStringList ownFolders();

/// Makes the work folders. The shipped layouts and programs come earlier (furnishShipped, made_files.h).
void furnishSite(const Paths& paths, const Settings& settings);

/// Whether the database is a linked program's, which we use but never create or rebuild.
bool isLinked(const QString& database, const Settings& settings);
/// The data folders of the linked programs in which that database is looked for, as the settings name them.
QStringList linkedFolders(const QString& database, const Settings& settings);
/// Throws unless every linked folder keeps its data where we do: in files, or in the same server database.
void checkLinkedServers(const Paths& paths, const Settings& settings);
/// Opens the program's databases, creating those of its own that are missing.
std::unique_ptr<Store> openDatabases(const Paths& paths, const Settings& settings);

} // namespace pdvex
