/*
 * Derives a receipt's unpaid rest and its mark from the total, the payments and the allowance.
 */
#include "outsourcing/rules/receipt_balance.h"

#include "schema/subcontractor_receipts.h"

namespace pdvex {

using namespace db;

Decimal openBalance(const Record& receipt) {
    return receipt[outinp.tamount] - receipt[outinp.moneypay] - receipt[outinp.discount];
}

void markOpenBalance(Record& receipt) {
    const Decimal open = openBalance(receipt);
    // Only a rest of exactly 0 gives "Y": 1000 less 900 paid and 100 allowed.
    receipt.set(outinp.unpay, open).set(outinp.clsmark, open.isZero() ? "Y" : "N");
}

void followPayments(Record& receipt) {
    if (!receipt[outinp.clsmark].isEmpty())
        markOpenBalance(receipt);
}

} // namespace pdvex
