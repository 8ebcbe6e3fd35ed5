#pragma once

#include <functional>

namespace pdvex::report {

/// Called after each page. It may throw to stop the work.
using Progress = std::function<void(int done, int total)>;

} // namespace pdvex::report
