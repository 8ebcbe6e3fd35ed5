#pragma once

#include "platform/report/pages.h"

#include <span>

namespace pdvex::report {

/// Counted from 1. When either end is 0, all pages.
struct PageRange {
    int first = 0;
    int last = 0;

    bool operator==(const PageRange&) const = default;
};

/// Those pages of the range that the document has.
std::span<const Page> pagesIn(const Document& document, PageRange range);

} // namespace pdvex::report
