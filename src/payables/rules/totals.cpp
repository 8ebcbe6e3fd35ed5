/*
 * Helpers for reports that total rows in memory: wider amount fields, and ranks by amount.
 */
#include "payables/rules/totals.h"

namespace pdvex {

RowSet widened(const RowSet& rows, const Fields& amounts) {
    Fields fields = rows.fields();
    // Replaces the field in place, keeping its name, decimals and position. Each amount must be a
    // field of these rows.
    for (const Field& amount : amounts)
        fields.at(rows.shape().find(amount)) = Number(amount.name(), 20, amount.decimals());
    RowSet wide(fields);
    for (const Record& row : rows)
        wide.append(row);
    return wide;
}

void rankBy(RowSet& rows, const Field& amount, const Field& rank) {
    rows.sortBy({descending(amount)});
    // Equal amounts still get different ranks: 500, 300, 300 become 1, 2, 3.
    for (int place = 1; Record & row : rows)
        row.set(rank, place++);
}

} // namespace pdvex
