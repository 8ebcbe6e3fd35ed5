#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

/// Sets a field of a row that is only printed. A text that is too wide is cut, not refused.
void setCut(Record& row, const Field& field, const Value& value);
/// Adds a row with the values of `source`, matched by name and cut likewise.
Record& appendCut(RowSet& rows, const Record& source);

} // namespace pdvex
