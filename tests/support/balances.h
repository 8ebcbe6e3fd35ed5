#pragma once

#include <QStringList>

namespace pdvex {
class Store;
}

namespace pdvex::test {

/// The issues to subcontractors and their receipts, by number, that were saved while lots were not tracked:
/// their lines moved no lot stock. A recompute of lot stock counts them all again.
struct SavedWithoutLots {
    QStringList issues;
    QStringList receipts;
};

/// Works every balance out anew from the stored documents, by rules of its own rather than the program's,
/// and gives a line for each that is stored otherwise. All balances must have started at 0.
QStringList wrongBalances(Store& store, const SavedWithoutLots& withoutLots = {});

} // namespace pdvex::test
