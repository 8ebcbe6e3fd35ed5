#pragma once

#include "platform/store/record.h"

/// What is owed on a subcontractor receipt, which the receipt screens and the settlements both keep.
namespace pdvex {

/// What is still owed on a receipt: its total less what was paid and allowed; below 0 when it is overpaid.
/// The stored `unpay` is no substitute where a receipt may not be saved since.
Decimal openBalance(const Record& receipt);

/// Puts the open balance into the receipt's `unpay`, and marks it paid in full or not.
void markOpenBalance(Record& receipt);

/// The same for a receipt that a settlement has marked before, when its total may have changed. One that
/// none has yet keeps its blank mark.
void followPayments(Record& receipt);

} // namespace pdvex
