#pragma once

#include "core/lines.h"

/// The small windows around the outsourcing notice.
namespace pdvex {

class Registry;
class Workbench;

/// The pickers of notices, of their product lines and of sales orders.
void registerNoticePickers(Registry& registry);

/// Lets the user pick a notice's product line, and points a receipt's line at it.
void pickNoticeLine(Workbench& bench, Record& receiptLine);

/// `owimport`: asks for a workbook, and puts its rows in place of a notice's product lines.
void importProducts(Workbench& bench, Lines& products);

} // namespace pdvex
