/*
 * Clamps a range to the document's pages and returns a view into them, not a copy.
 */
#include "platform/report/page_range.h"

namespace pdvex::report {

std::span<const Page> pagesIn(const Document& document, PageRange range) {
    const std::span<const Page> all = document.pages;
    if (range.first == 0 || range.last == 0)
        return all;
    const int first = std::max(range.first, 1), last = std::min(range.last, int(all.size()));
    // Of 5 pages, 4 to 9 gives the last two and 7 to 9 none.
    return first > last ? all.first(0) : all.subspan(first - 1, last - first + 1);
}

} // namespace pdvex::report
