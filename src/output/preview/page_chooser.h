#pragma once

#include "platform/report/page_range.h"

#include <optional>

namespace pdvex {

/// The chooser `getppage`, for the print bar: the two numbers as typed, or 0 and 0 for all pages.
/// Nothing when it is cancelled or closed.
std::optional<report::PageRange> askPageRange();

/// The same chooser for the previews, whose answer is read with orderedRange().
std::optional<report::PageRange> askOrderedPageRange();

/// "9-5" is pages 5 to 9, "0-3" pages 1 to 3 and "7-" page 7. A text without a dash is all pages.
report::PageRange orderedRange(const QString& scope);

} // namespace pdvex
