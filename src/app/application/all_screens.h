#pragma once

#include "framework/registry.h"

namespace pdvex {

/// Every window of the program.
Registry allScreens();

} // namespace pdvex
