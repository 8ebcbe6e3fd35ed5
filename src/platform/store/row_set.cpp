/*
 * Copies, sorts and totals rows in memory. sortBy() reorders the set itself, while withFields()
 * and totalledBy() leave it alone and return a new one. The two sorts differ: sortBy() compares as
 * lists are shown, totalledBy() as keys are compared, and the latter relies on its sort to bring
 * equal keys together.
 */
#include "platform/store/row_set.h"

#include <algorithm>

namespace pdvex {

SortKey descending(const Field& field) {
    SortKey key(field);
    key.descending = true;
    return key;
}

Record& RowSet::append(const Record& source) {
    if (source.sharedShape() == shape_)
        return rows_.emplace_back(source);
    Record row(shape_);
    row.assign(source);
    return rows_.emplace_back(std::move(row));
}

void RowSet::sortBy(const std::vector<SortKey>& keys) {
    // The fields are checked on a blank row, so that a wrong one throws even when the set is
    // empty, and before any row moves.
    const Record blank(shape_);
    std::vector<int> columns;
    for (const SortKey& key : keys) {
        blank.value(key.field); // throws for a field that the rows lack
        columns.push_back(shape_->find(key.field));
    }
    std::ranges::stable_sort(rows_, [&](const Record& a, const Record& b) {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (const auto order = compareForLists(a.at(columns[i]), b.at(columns[i])); order != 0)
                return keys[i].descending ? order > 0 : order < 0;
        }
        return false;
    });
}

RowSet RowSet::withFields(const Fields& extra) const {
    Fields all = fields();
    all.insert(all.end(), extra.begin(), extra.end());
    RowSet wider(all);
    wider.rows_.reserve(rows_.size());
    for (const Record& row : rows_) {
        std::vector<Value> values;
        values.reserve(all.size());
        // The old fields come first in `all`, so index i means the same column in both shapes
        // until the old ones run out.
        for (int i = 0; i < int(all.size()); ++i)
            values.push_back(i < shape_->size() ? row.at(i) : all[i].emptyValue());
        wider.rows_.emplace_back(wider.shape_, std::move(values), row.id());
    }
    return wider;
}

RowSet RowSet::totalledBy(const Fields& keys, const Fields& amounts) const {
    const auto precedes = [&](const Record& a, const Record& b) {
        for (const Field& key : keys) {
            if (const auto order = compareAsKeys(a.value(key), b.value(key)); order != 0)
                return order < 0;
        }
        return false;
    };
    std::vector<Record> sorted = rows_;
    std::ranges::stable_sort(sorted, precedes);

    RowSet totals(shape_);
    for (Record& row : sorted) {
        // The rows are sorted, so a row that the last total does not precede has the same keys.
        // Keys A, B, A with amounts 2, 5, 3 give A 5 and B 5.
        if (totals.empty() || precedes(totals.rows_.back(), row)) {
            totals.rows_.push_back(std::move(row));
            continue;
        }
        for (const Field& amount : amounts)
            totals.rows_.back().add(amount, row.value(amount).number());
    }
    return totals;
}

Decimal RowSet::sum(const Field& field) const {
    Decimal total;
    for (const Record& row : rows_)
        total += row.value(field).number();
    return total;
}

} // namespace pdvex
