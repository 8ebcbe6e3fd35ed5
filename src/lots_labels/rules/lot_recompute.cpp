/*
 * Brings the stored lot stock into line with the movements inside one transaction. The totals work
 * as a list of what is still to be stored: correcting the existing rows takes their lots out, and
 * what remains becomes new rows.
 */
#include "lots_labels/rules/lot_recompute.h"

#include "platform/store/store.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using db::bgoods;

constexpr int kRowsAtOnce = 5000;

using Reached = std::function<void(const Lot&)>;

/// Takes the totals that it has stored out of `totals`. Of rows that share a key, the first gets the stock.
void correctStoredLots(Store& store, LotTotals& totals, const Reached& reached) {
    Query next =
        from(bgoods).only({bgoods.stno, bgoods.lotno, bgoods.goodno, bgoods.quantity}).limit(kRowsAtOnce);
    // Reads a page at a time, each continuing after the last row of the one before, until a page
    // comes back empty.
    for (RowSet rows; !(rows = store.select(next)).empty(); next.after(rows[rows.size() - 1])) {
        for (const Record& row : rows) {
            const Lot lot{row[bgoods.stno], row[bgoods.lotno], row[bgoods.goodno]};
            reached(lot);
            // extract() removes the total, so two rows of a lot that totals 5 end as 5 and 0. A
            // row without any movement also becomes 0.
            const auto total = totals.extract(lot);
            Record corrected = row;
            if (corrected.set(bgoods.quantity, total ? total.mapped() : 0) != row)
                store.update(row, corrected);
        }
    }
}

void addNewLots(Store& store, const LotTotals& totals, const Reached& reached) {
    const RowSet none({bgoods.stno, bgoods.lotno, bgoods.goodno, bgoods.quantity});
    RowSet rows = none;
    for (const auto& [lot, total] : totals) {
        if (total.isZero())
            continue;
        reached(lot);
        rows.append()
            .set(bgoods.stno, lot.stno)
            .set(bgoods.lotno, lot.lotno)
            .set(bgoods.goodno, lot.goodno)
            .set(bgoods.quantity, total);
        // Leaves an empty set with the same fields for the next batch.
        if (rows.size() == kRowsAtOnce)
            store.insert(bgoods, std::exchange(rows, none));
    }
    store.insert(bgoods, rows);
}

} // namespace

void recomputeLotStock(Store& store, LotTotals linked, const Reached& reached) {
    LotTotals totals = std::move(linked);
    Transaction transaction(store);
    addOwnTotals(store, totals);
    // Must run before addNewLots(), which would otherwise insert a second row for each lot already
    // stored with a total other than 0.
    correctStoredLots(store, totals, reached);
    addNewLots(store, totals, reached);
    transaction.commit();
}

} // namespace pdvex
