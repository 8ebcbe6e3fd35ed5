#pragma once

#include "platform/desktop/desktop.h"

namespace pdvex {

/// Writes the system's own kind of shortcut file into the folder. Throws Error when that fails, or when the
/// name would lead out of the folder.
void writeShortcut(const Shortcut& shortcut, const QString& folder);

} // namespace pdvex
