#pragma once

namespace pdvex {

class Form;
class Registry;

/// `scr_<form>` for every entry of adjustments(); that of a print dialog takes the dialog's name as its
/// argument. Also `scr_stdadj`, for a screen without one, which takes the name of the start program.
void registerAdjustmentWindows(Registry& registry);

/// Opens the form's own start program for editing, and compiles it afterwards.
void adjustStartProgram(Form& form);

} // namespace pdvex
