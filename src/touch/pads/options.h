#pragma once

#include "touch/pads/pads.h"

/// The option windows' item keys (sizes, seasonings, set-meal items) and the taste keys of an order line
/// and of the flavour window.
namespace pdvex::touch {

namespace pads {
inline const QString flavours = "flavours"; ///< the flavour window's 35 keys `gflavbtn1` …
} // namespace pads

/// A touch on an option item key: chooses or unchooses it under its group's limits and rebuilds the
/// texts and add-prices of the choices. False when a limit stops it or the server fails.
bool touchOption(PadHost& host, const QString& container, int key);

/// A taste key of the taste pad: puts the taste on the order line under the cursor, or takes it off.
bool touchTaste(PadHost& host, int key);
/// A taste key of the flavour window: the window's own choice.
bool touchFlavour(PadHost& host, int key);

} // namespace pdvex::touch
