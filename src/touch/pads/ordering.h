#pragma once

#include "touch/host/common.h"
#include "touch/pads/pad_host.h"

/// The goods keys of the ordering screens: a press adds the goods as a line of the open order.
namespace pdvex::touch {

/// A goods key of the three-pad screen, with its option windows, set meals, customer discount and
/// promotion rules. False when the press stopped early; the order is then as it was.
bool pressGoods(PadHost& host, int key);
/// A goods key of the two-pad screen, with its quantity, flavour and scale, member prices and set meals.
bool pressLightGoods(PadHost& host, int key);

} // namespace pdvex::touch
