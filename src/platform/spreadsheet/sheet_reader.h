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
    /// A sheet of the most rows that the format holds (65,536) and 32 columns, a 43 MB file, reads in about
    /// a second, three under the sanitizers on a busy machine. A small firm's honest workbook is far
    /// smaller, so one that takes this long has made the library loop.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
};

/// The first `columns` cells of every row of the first sheet of an `.xls` workbook, each as a text, a number
/// or a date; an empty cell is an empty text. Throws a Refusal that names a file it cannot read, and one that
/// the library in its confined process could not read in time or that made it reach beyond the file.
std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns,
                                               const SheetReading& reading = {});

} // namespace pdvex
