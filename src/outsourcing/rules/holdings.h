#pragma once

#include "core/posting.h"
#include "core/ranges.h"

/// Stock by lot, and the material that subcontractors hold.
namespace pdvex {

/// A change of what a subcontractor holds. Its row is made when there is none.
Posting toSupplierStock(const QString& supno, const QString& goodno, const Decimal& quantity);
/// A change of the lot that a line names by its `lotno`, `goodno` and `stno`. A blank lot is a lot too.
Posting toLotStock(const Record& line, const Decimal& quantity);

bool isLotOnFile(Store& store, const Record& line);

/// The rows of `bgoods` that have stock, with their `goodname`, by goods and lot. A blank kind is any.
RowSet lotsInStock(Store& store, const Codes& goodsRange, const Codes& lotRange, const QString& kindno);

} // namespace pdvex
