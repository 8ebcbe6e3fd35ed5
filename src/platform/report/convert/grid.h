#pragma once

#include "platform/report/convert/rows.h"

#include <functional>

namespace pdvex::report {

/// All pages as one table. Its columns are those of the detail band, so that each value of a list has a
/// plain cell under its caption; headings and totals are fitted over them.
struct Grid {
    std::vector<double> widths; ///< of the columns, as printed
    std::vector<Row> rows;      ///< without the page headers and footers that only repeat
};

/// The document must outlive the grid.
Grid gridOf(const Document& document);

/// `widths`, raised until every cell has the room that it needs. Both are in the caller's unit.
std::vector<double> widened(std::vector<double> widths, const Grid& grid,
                            const std::function<double(const RowCell&)>& needed);

} // namespace pdvex::report
