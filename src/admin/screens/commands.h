#pragma once

#include <QString>

namespace pdvex {

class Workbench;

enum class AfterCommand { GoOn, EndProgram };

/// Runs what the administrator typed in the settings console or the rebuild tool: one SQL statement,
/// `DO FORM name` or `DO procedure`. It returns when a window that it opened is closed. A failure is an
/// Error.
AfterCommand runCommand(Workbench& bench, const QString& command);

} // namespace pdvex
