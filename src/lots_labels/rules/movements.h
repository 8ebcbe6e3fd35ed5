#pragma once

#include "core/ranges.h"
#include "lots_labels/rules/movement_sources.h"
#include "platform/store/record.h"

#include <functional>
#include <map>

/// Reads the lines that move lot stock. A table of the linked program that cannot be read is an Error.
namespace pdvex {

class Session;
class Store;

/// One lot of one goods in one stock room.
struct Lot {
    QString stno;
    QString lotno;
    QString goodno;

    bool operator<(const Lot& other) const {
        return std::tie(stno, lotno, goodno) < std::tie(other.stno, other.lotno, other.goodno);
    }
};

using LotTotals = std::map<Lot, Decimal>;

/// What the purchase-and-sales program has moved; nothing while it is not linked.
LotTotals linkedTotals(const Session& session);
/// Adds what our own issues and receipts have moved.
void addOwnTotals(Store& store, LotTotals& totals);

/// A line as the ledger shows it.
struct Movement {
    const Record& line;
    Lot lot;
    Decimal quantity; ///< plus is into the room
    QString kind;
    QDate date;
    QString number;
    MovementSource::Party party;
    QString partyCode;
    QString invoice;
};

/// Hands over each movement of these goods in the period, and gives the totals of those before it.
LotTotals readMovements(const Session& session, const Codes& goods, const Period& period,
                        const std::function<void(const Movement&)>& take);

} // namespace pdvex
