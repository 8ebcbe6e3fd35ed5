#pragma once

#include "core/posting.h"

namespace pdvex {

/// A change of the firm-wide stock of a goods.
Posting toFirmStock(const QString& goodno, const Decimal& quantity);
/// A change of the stock in one room. Its row is made when there is none.
Posting toRoomStock(const QString& stno, const QString& goodno, const Decimal& quantity);

} // namespace pdvex
