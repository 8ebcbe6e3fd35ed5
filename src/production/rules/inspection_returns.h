#pragma once

#include "core/draft.h"
#include "core/numbering.h"

namespace pdvex {

extern const Numbering kInspectionReturnNumbering;

/// The value of `datatype` for a return that names no subcontractor receipt, as all new ones do.
inline constexpr int kGeneralReturn = 1;
/// The value of `datatype` for a return against a subcontractor receipt.
inline constexpr int kProcessingReturn = 2;

/// Adds its lines to a draft over `chkinp_v`.
Lines& addInspectionReturnLines(Draft& draft);

/// A line without an item number, or with that of a line above it, gets the next one after the highest.
void makeItemNumbersUnique(Lines& lines);

} // namespace pdvex
