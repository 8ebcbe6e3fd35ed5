#pragma once

#include "framework/entry.h"
#include "framework/layout.h"

#include <optional>

/// What the two screens of receipts from subcontractors have alike.
namespace pdvex {

class Store;
class Workbench;
struct Mask;

Entry receiptNumber();
Entry receiptDate();
/// The whole screen around its two pages of lines: the header, the pages and the totals under them.
Column receiptLayout(Store& store, const Mask& amount, const Item& products, const Item& materials);
/// `oinpsfmt`, which finds a receipt by number, or by period and supplier.
std::optional<QString> searchReceipts(Workbench& bench);

} // namespace pdvex
