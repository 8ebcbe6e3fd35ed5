/*
 * Builds postings for stock balances without applying them: firm stock is keyed by goods code,
 * room stock by room and goods code together.
 */
#include "products/rules/stock_postings.h"

#include "schema/goods.h"
#include "schema/stock.h"

namespace pdvex {

using namespace db;

Posting toFirmStock(const QString& goodno, const Decimal& quantity) {
    return {goods.quantity, {{goods.goodno, goodno}}, quantity};
}

Posting toRoomStock(const QString& stno, const QString& goodno, const Decimal& quantity) {
    return {.balance = dgoods.quantity,
            .key = {{dgoods.stno, stno}, {dgoods.goodno, goodno}},
            .amount = quantity,
            .createsRow = true};
}

} // namespace pdvex
