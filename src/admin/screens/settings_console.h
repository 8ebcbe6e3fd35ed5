#pragma once

#include "admin/screens/commands.h"

#include <functional>

namespace pdvex {

class Desktop;
class Paths;

using CommandRunner = std::function<AfterCommand(const QString& command)>;

/// The installer's console: edits the settings file, without a login and without the databases.
/// Returns when the user ends it.
void kvtool(const Paths& paths, const Desktop& desktop, const CommandRunner& run);

} // namespace pdvex
