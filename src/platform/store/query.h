#pragma once

#include "platform/store/condition.h"
#include "platform/store/row_set.h"
#include "platform/store/table.h"

#include <optional>
#include <vector>

namespace pdvex {

/// What to read from the store, in no engine's dialect:
///
///     from(mop).lookUp(goods.goodno, mop.goodno, {goods.goodname}).where(...).orderBy({mop.datadate})
///
/// The result has all fields of the first table (or those of only()), then those named by the joins.
/// The stored order is always the last term of the order. A table can take part only once.
class Query {
public:
    enum class Total { Sum, Min, Max, Count };

    explicit Query(const Table& table) : table_(&table) {}

    /// Narrows the result to exactly these fields, of any of its tables.
    Query& only(Fields fields);
    /// Adds a field of one of its tables to the result under another name.
    Query& also(const Field& field, const Field& as);
    /// Pairs each row with every row of `table` that the condition matches; rows without one are left out.
    Query& join(const Table& table, Condition on, const Fields& fields = {});
    /// Adds fields of the first row whose `key` equals `code`. They read as empty when there is none.
    Query& lookUp(const Field& key, const Field& code, const Fields& fields);
    Query& lookUp(const Table& table, Condition on, const Fields& fields);
    /// As lookUp(), but rows whose code is not on file are left out.
    Query& require(const Field& key, const Field& code, const Fields& fields = {});
    /// Several calls must all hold.
    Query& where(const Condition& condition);
    /// Keeps only the row of this id.
    Query& withId(RowId id);
    Query& orderBy(std::vector<SortKey> keys);
    Query& limit(int rows);

    /// One row for each value of these fields, in their order, holding them and the totals.
    Query& groupBy(Fields fields);
    /// Adds a total, named and typed by `as`. Without groupBy() the result is one row. Sums are exact.
    Query& total(Total kind, const Field& field, const Field& as);

    /// Keeps the rows that follow `row` in the order, which must be all ascending.
    Query& after(const Record& row);
    /// Keeps the rows that precede `row`, the nearest first.
    Query& before(const Record& row);
    /// From the last row to the first.
    Query& backwards();
    /// In whatever order the engine finds them, for a caller that does not mind: sorting wide rows costs
    /// more than finding them.
    Query& inAnyOrder();

    const Table& table() const { return *table_; }
    ShapePtr shape() const;
    /// The row that withId() keeps; 0 for none.
    RowId id() const { return id_; }

    /// What a query of one table's own rows asks for, for a reader outside the store that writes its own
    /// statements. Null when it asks for more: joins, added fields, totals, an id or the rows beyond one.
    struct Plain {
        const Condition& where;
        const std::vector<SortKey>& order;
        bool backwards;
        int limit; ///< -1 for no limit
    };
    std::optional<Plain> plain() const;

private:
    friend class SqlWriter;

    struct Join {
        const Table* table;
        Condition on;
        bool firstOnly;
        bool optional;
    };
    struct Output {
        Field source;
        Field as;
        std::optional<Total> total;
    };

    Query& add(Join join, const Fields& fields);
    bool isGrouped() const;
    std::vector<Output> outputs() const;

    const Table* table_;
    std::optional<Fields> only_;
    std::vector<Output> extra_;
    std::vector<Join> joins_;
    Condition where_;
    RowId id_ = 0;
    Fields groups_;
    std::vector<SortKey> order_;
    std::optional<Record> beyond_;
    bool backwards_ = false;
    bool anyOrder_ = false;
    int limit_ = -1;
};

inline Query from(const Table& table) {
    return Query(table);
}

/// All rows in the order of a tag.
Query from(const Tag& tag);

} // namespace pdvex
