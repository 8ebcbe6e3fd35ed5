#pragma once

#include "platform/values/value.h"

#include <chrono>
#include <functional>
#include <vector>

namespace pdvex {

/// How the reader's process runs. The program keeps the defaults. A test gives `first`, which that same
/// confined process runs before the library reads, to make it misbehave there, and a shorter limit.
struct SheetReading {
    std::function<void()> first;
    /// The library reads a full sheet of the oldest format (65,536 rows of 256 columns, some 20 MB) in
    /// about two seconds; a firm's honest workbook is far smaller, so one that takes this long has made it
    /// loop.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
};

/// The first `columns` cells of every row of the first sheet of an `.xls` workbook, each as a text, a number
/// or a date; an empty cell is an empty text. Throws a Refusal that names a file it cannot read, and one that
/// the library in its confined process could not read in time or that made it reach beyond the file.
std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns,
                                               const SheetReading& reading = {});

} // namespace pdvex
