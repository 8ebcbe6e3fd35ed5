#pragma once

#include "platform/report/progress.h"

#include <QString>

namespace pdvex {

/// Runs the work, with a progress window once it proves slow. False when the user stopped it there.
bool withProgress(const QString& label, const std::function<void(const report::Progress&)>& work);

} // namespace pdvex
