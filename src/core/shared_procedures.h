#pragma once

#include <QString>

namespace pdvex {

class Environment;
class Session;

/// Offers site programs the shared procedures that need neither a box nor an open table.
void offerSharedProcedures(Environment& environment, Session& session);

/// `excelopen` and `wordopen`: shows a file in the desktop's program for it, and leaves it to the user.
/// Throws an Error that names the file when it is missing or no program takes it.
void openDocument(const Session& session, const QString& name);

/// What the user is told when no program could open a file, a web address or a "mailto:" address.
QString cannotOpen(const QString& fileOrUrl);

} // namespace pdvex
