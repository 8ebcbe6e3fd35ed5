#pragma once

namespace pdvex {

class Registry;

/// `scr_<form>` for every entry of adjustments(); that of a print dialog takes the dialog's name as its
/// argument. Also `scr_stdadj`, for a screen without one, which takes the name of the start program.
void registerAdjustmentWindows(Registry& registry);

} // namespace pdvex
