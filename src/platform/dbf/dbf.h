#pragma once

#include "platform/store/row_set.h"

/// The `.dbf` tables of other programs, with their texts in Big5. A failure is an Error that names the file.
namespace pdvex {

/// The rows that are not marked deleted, with the field names in small letters. Texts, numbers, dates and
/// logicals are read; other fields, such as memos, are left out.
RowSet readDbf(const QString& path);

/// Replaces the file only once it is complete. The rows must have no memo, and no name of over 10 letters.
void writeDbf(const QString& path, const RowSet& rows);

} // namespace pdvex
