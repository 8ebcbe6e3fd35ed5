#pragma once

#include <QString>

namespace pdvex {

class RowSet;

enum class Memos { Write, LeaveOut };

/// Writes a line of field names and then the rows, in UTF-8 with the mark that spreadsheets look for.
/// Dates are yyyy/mm/dd, and a text that a spreadsheet would run as a formula gets an apostrophe in front.
/// The file is replaced only once it is complete; a failure is an Error.
void writeCsv(const QString& path, const RowSet& rows, Memos memos = Memos::Write);

} // namespace pdvex
