#pragma once

#include "platform/store/record.h"

#include <vector>

namespace pdvex {

/// One term of an order: a field, or descending(field).
struct SortKey {
    SortKey(const Field& by) : field(by) {}

    Field field;
    bool descending = false;
};

SortKey descending(const Field& field);

/// Records of one shape in memory, in their order: what a RowSet and a RowBuffer hold.
class Records {
public:
    const Shape& shape() const { return *shape_; }
    const Fields& fields() const { return shape_->fields(); }

    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Record& operator[](int row) { return rows_[row]; }
    const Record& operator[](int row) const { return rows_[row]; }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Adds a blank row. The reference lasts until the next row is added or removed.
    Record& append() { return rows_.emplace_back(shape_); }
    void removeIf(const auto& test) { std::erase_if(rows_, test); }

protected:
    explicit Records(ShapePtr shape, std::vector<Record> rows = {})
        : shape_(std::move(shape)), rows_(std::move(rows)) {}

    ShapePtr shape_;
    std::vector<Record> rows_;
};

/// Rows in memory: a query's result, a report's feed, a temporary table.
class RowSet : public Records {
public:
    explicit RowSet(const Fields& fields = {}) : Records(std::make_shared<Shape>(fields)) {}
    explicit RowSet(ShapePtr shape, std::vector<Record> rows = {})
        : Records(std::move(shape), std::move(rows)) {}

    using Records::append;
    /// Adds a row with the values of `source`, matched by name.
    Record& append(const Record& source);

    /// Sorts as lists are shown (see compareForLists); equal rows keep their order.
    void sortBy(const std::vector<SortKey>& keys);
    /// The same rows with more columns, which start empty.
    RowSet withFields(const Fields& extra) const;
    /// One row for each value of `keys`, in the store's order of keys: the first such row, with `amounts`
    /// added up over all of them.
    RowSet totalledBy(const Fields& keys, const Fields& amounts) const;
    Decimal sum(const Field& field) const;
};

} // namespace pdvex
