#pragma once

#include <QString>

#include <memory>

namespace pdvex {

class Environment;
class OpenTables;
class Session;

/// Offers site programs the shared procedures that need no box. The look-ups search a table that the
/// program has open as the program sees it, and leave it on the row found.
void offerSharedProcedures(Environment& environment, Session& session,
                           const std::shared_ptr<OpenTables>& tables);

/// `excelopen` and `wordopen`: shows a file in the desktop's program for it, and leaves it to the user.
/// Throws an Error that names the file when it is missing or no program takes it.
void openDocument(const Session& session, const QString& name);

/// What the user is told when no program could open a file, a web address or a "mailto:" address.
QString cannotOpen(const QString& fileOrUrl);

} // namespace pdvex
