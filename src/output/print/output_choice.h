#pragma once

#include "framework/layout.h"

namespace pdvex {

/// `pchoice_p`, an output bar for report dialogs: "輸出方式" with the options "印表機", "螢光幕" and
/// "檔  案" (`devset`: 1, 2 and 3, the screen at first), "確 定" which hands the choice to `confirm`,
/// "設 定" which sets up the printer as the print bar does, and "結 束" which ends the form.
Item pchoice_p(std::function<void(int device)> confirm);

} // namespace pdvex
