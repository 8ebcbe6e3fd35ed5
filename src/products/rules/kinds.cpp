/*
 * Helps with goods kinds: fits a kind's name to the goods field, lists the values in use and
 * renumbers the sort order.
 */
#include "products/rules/kinds.h"

#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/goods.h"

namespace pdvex {

using db::kind;

QString asStoredByGoods(const QString& kindName) {
    // Trimming comes after cutting, since the cut itself can leave a blank at the end.
    return trimmedRight(cutToWidth(kindName, db::goods.kindno.width()));
}

RowSet valuesInUse(Store& store, const Text& level) {
    RowSet values = store.select(from(kind).where(level != "").groupBy({level}));
    values.sortBy({level});
    return values;
}

void renumberKinds(Store& store, const Field& by) {
    Transaction transaction(store);
    RowSet kinds = store.select(from(kind));
    kinds.sortBy({by});
    // Keyed by serial, so a later row overwrites an earlier one: serials 7, 8, 8 get 1, 3, 3.
    QHash<QString, int> places;
    for (int place = 0; const Record& row : kinds)
        places[row[kind.line_no]] = ++place;
    for (const Record& row : kinds)
        store.update(row, Record(row).set(kind.sortno, places[row[kind.line_no]]));
    transaction.commit();
}

} // namespace pdvex
