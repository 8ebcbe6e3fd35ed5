#pragma once

#include "framework/layout.h"

namespace pdvex {

/// A picture's path with a browse button, above the picture itself (`getimage`).
Item pictureField(const Field& path, QSize frame = {420, 260});

} // namespace pdvex
