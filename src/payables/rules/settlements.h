#pragma once

#include "core/numbering.h"
#include "core/posting.h"
#include "outsourcing/rules/receipt_balance.h"

/// Payments to subcontractors, and the receipts and deductions that they are booked against.
namespace pdvex {

extern const Numbering kSettlementNumbering;

/// The lines of a draft over `cashout_v`.
struct SettlementLines {
    explicit SettlementLines(Draft& draft);

    Lines& receipts;
    Lines& deductions;
    Lines& cheques;
};

/// Works out the total from the four ways of paying.
void addUpSettlement(Record& settlement);

/// Replaces the receipt and deduction lines with all that is open for the settlement's supplier and period.
/// Nothing is booked or ticked yet.
void fetchOpenItems(Store& store, const Record& settlement, const SettlementLines& lines);

/// Spreads the settlement's total over the receipt lines in their order, the allowance first. Lines that it
/// does not reach get 0.
void allocate(Store& store, const Record& settlement, Lines& receipts);

Postings postingsOfSettlement(const Document& settlement);

/// Makes out the cheques and saves the draft, whose empty lines are gone and whose others are stamped.
RowId saveSettlement(Draft& draft, const SettlementLines& lines);

} // namespace pdvex
