#pragma once

#include "framework/entry.h"
#include "framework/layout.h"

#include <optional>

/// What the two screens of receipts from subcontractors have alike.
namespace pdvex {

class Lines;
class Record;
class Settings;
class Store;
class Workbench;
struct Mask;

Entry receiptNumber();
Entry receiptDate();
/// The whole screen around its two pages of lines: the header, the pages and the totals under them.
Column receiptLayout(Store& store, const Mask& amount, const Item& products, const Item& materials);
/// The page of the material lines: their grid, and under it the choices of the explosion with the button
/// that sets it off.
Column receiptMaterials(const Item& grid, const Command& explode);
/// Replaces the material lines with what the product lines use up by their bills, once the user has agreed
/// to drop the lines there are. False when the user keeps them.
bool explodeReceiptBills(Store& store, const Settings& settings, const Record& receipt, const Lines& products,
                         Lines& materials);
/// `oinpsfmt`, which finds a receipt by number, or by period and supplier.
std::optional<QString> searchReceipts(Workbench& bench);

} // namespace pdvex
