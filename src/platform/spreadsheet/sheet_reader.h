#pragma once

#include "platform/values/value.h"

#include <vector>

namespace pdvex {

/// The first `columns` cells of every row of the first sheet of an `.xls` workbook, each as a text, a number
/// or a date; an empty cell is an empty text. Throws a Refusal that names a file it cannot read.
std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns);

} // namespace pdvex
