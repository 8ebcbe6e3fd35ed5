/*
 * Finds the row of another table that belongs to a row of the feed, through an index by the key's
 * text.
 */
#include "platform/report/feed.h"

#include "platform/store/store.h"

namespace pdvex::report {

Relation::Relation(QString alias, const Field& from, RowSet rows, const Field& key)
    : alias_(std::move(alias)), from_(from), rows_(std::move(rows)) {
    // Backwards, because insert replaces: when rows 2 and 5 share a key, 2 goes in last and stays.
    for (int index = rows_.size() - 1; index >= 0; --index)
        byKey_.insert(rows_[index].value(key).toString(), index);
    // Added after the loop, so no key leads to it.
    rows_.append();
}

const Record& Relation::of(const Record& row) const {
    return rows_[byKey_.value(row.value(from_).toString(), rows_.size() - 1)];
}

Feed& Feed::relate(Store& store, const Field& from, const Field& key, const QString& alias) {
    std::vector<Value> codes;
    for (const Record& row : rows)
        codes.push_back(row.value(from));
    relations.emplace_back(alias.isEmpty() ? key.table()->tableName() : alias, from,
                           store.findAll(key, std::move(codes)), key);
    return *this;
}

} // namespace pdvex::report
