#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

/// A notice's product line for each row of a workbook's first sheet. No code is looked up.
/// Throws Refusal for a file that cannot be read, or a number too wide for its field.
RowSet importedProducts(const QString& path);

} // namespace pdvex
