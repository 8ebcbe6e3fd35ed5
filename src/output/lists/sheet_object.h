#pragma once

#include "platform/script/script_object.h"

namespace pdvex {

class Workbook;

/// `omyexcel`: the sheet as hooks write to it, through `Cells(row, column)` and `Range("A1:C3")`, with the
/// property names and constants of spreadsheet macros. `visible` is its `Visible`.
ScriptObjectPtr sheetObject(std::shared_ptr<Workbook> book, bool& visible);

} // namespace pdvex
