#pragma once

#include <QString>

namespace pdvex {

class Paths;

/// The top folder of a drive. On Windows `drive` is its letter; where there are no letters it is that
/// folder itself, such as "/media/backup". A blank one is the drive of the program folder.
QString driveRoot(const Paths& paths, const QString& drive);

} // namespace pdvex
