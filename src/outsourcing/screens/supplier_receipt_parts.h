#pragma once

#include "framework/entry.h"

#include <optional>

/// What the two screens of receipts from subcontractors have alike.
namespace pdvex {

class Workbench;

Entry receiptNumber();
Entry receiptDate();
/// `oinpsfmt`, which finds a receipt by number, or by period and supplier.
std::optional<QString> searchReceipts(Workbench& bench);

} // namespace pdvex
