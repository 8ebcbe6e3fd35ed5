#pragma once

#include <QString>

/// Procedures about the workstation that only site programs call.
namespace pdvex {

class Printers;
class Session;

/// Writes the current printer's paper, tray and copies over those that the layout already stores, unless
/// setting 92 forbids it. The file is found along the search path; without an extension it is a `.frx`.
void set92pzno(const Session& session, const Printers& printers, const QString& layoutFile);

/// Puts a shortcut on the user's desktop.
void genlnk(const Session& session, const QString& name, const QString& program, const QString& icon,
            const QString& folder);

} // namespace pdvex
