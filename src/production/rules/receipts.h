#pragma once

#include "core/numbering.h"
#include "core/posting.h"
#include "products/rules/explosion.h"

namespace pdvex {

extern const Numbering kReceiptNumbering;

/// The value of `inptype` for goods that go into stock. Any other sends them back for rework.
inline constexpr int kIntoStock = 1;

/// The lines of a draft over `finp_v`.
struct ReceiptLines {
    explicit ReceiptLines(Draft& draft);
    Lines& products;
    Lines& usage;
};

Postings postingsOfReceipt(const Document& receipt);

/// Fills what is still empty in a receipt line from the order that it names.
void takeDefaultsFromOrder(Store& store, Record& line);

/// The materials that went into the received products.
RowSet usageLines(const BillOf& billOf, const Record& receipt, const RowSet& lines, int depthSetting);

} // namespace pdvex
