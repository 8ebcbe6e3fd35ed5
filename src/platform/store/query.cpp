/*
 * Builds up the description of a query, which SqlWriter has access to; nothing here touches the
 * store. The chained calls only record their arguments, and joined fields, renamed fields and
 * totals all gather in extra_. outputs() settles from these which columns the result has, and
 * shape() turns them into the columns of its records.
 */
#include "platform/store/query.h"

#include <algorithm>

namespace pdvex {

Query from(const Tag& tag) {
    return from(tag.table()).orderBy({tag.key().begin(), tag.key().end()});
}

std::optional<Query::Plain> Query::plain() const {
    // A total needs no check of its own, as total() puts it in extra_. only() does not count as
    // asking for more; shape() shows the narrowed fields.
    if (!extra_.empty() || !joins_.empty() || id_ != 0 || !groups_.empty() || beyond_)
        return std::nullopt;
    // where and order are references into this query, so the result must not outlive it.
    return Plain{where_, order_, backwards_, limit_};
}

Query& Query::only(Fields fields) {
    only_ = std::move(fields);
    return *this;
}

Query& Query::also(const Field& field, const Field& as) {
    extra_.push_back({field, as});
    return *this;
}

Query& Query::add(Join join, const Fields& fields) {
    // firstOnly and optional tell the joins apart: join() sets neither, lookUp() both, and
    // require() only firstOnly.
    joins_.push_back(std::move(join));
    for (const Field& field : fields)
        also(field, field);
    return *this;
}

Query& Query::join(const Table& table, Condition on, const Fields& fields) {
    return add({.table = &table, .on = std::move(on), .firstOnly = false, .optional = false}, fields);
}

Query& Query::lookUp(const Field& key, const Field& code, const Fields& fields) {
    return lookUp(*key.table(), key == code, fields);
}

Query& Query::lookUp(const Table& table, Condition on, const Fields& fields) {
    return add({.table = &table, .on = std::move(on), .firstOnly = true, .optional = true}, fields);
}

Query& Query::require(const Field& key, const Field& code, const Fields& fields) {
    return add({.table = key.table(), .on = key == code, .firstOnly = true, .optional = false}, fields);
}

Query& Query::where(const Condition& condition) {
    // Conditions add up, whereas a second orderBy(), groupBy() or limit() replaces the first.
    where_ = where_ && condition;
    return *this;
}

Query& Query::withId(RowId id) {
    id_ = id;
    return *this;
}

Query& Query::orderBy(std::vector<SortKey> keys) {
    order_ = std::move(keys);
    return *this;
}

Query& Query::limit(int rows) {
    limit_ = rows;
    return *this;
}

Query& Query::groupBy(Fields fields) {
    groups_ = std::move(fields);
    return *this;
}

Query& Query::total(Total kind, const Field& field, const Field& as) {
    extra_.push_back({field, as, kind});
    return *this;
}

Query& Query::after(const Record& row) {
    beyond_ = row;
    return *this;
}

Query& Query::before(const Record& row) {
    // Reading backwards from `row` is what puts the nearest rows first, so a limit keeps those
    // next to it.
    return after(row).backwards();
}

Query& Query::backwards() {
    backwards_ = true;
    return *this;
}

Query& Query::inAnyOrder() {
    anyOrder_ = true;
    return *this;
}

bool Query::isGrouped() const {
    // A total alone is enough: without groupBy() all rows form one group.
    return !groups_.empty() ||
           std::ranges::any_of(extra_, [](const Output& o) { return o.total.has_value(); });
}

std::vector<Query::Output> Query::outputs() const {
    const bool grouped = isGrouped();
    std::vector<Output> outputs;
    // Grouping outranks only(). With totals but no groupBy(), groups_ is empty and the result
    // holds just the totals.
    for (const Field& field : grouped ? groups_ : only_ ? *only_ : table_->fields())
        outputs.push_back({field, field});
    for (const Output& output : extra_) {
        // A grouped result drops plain added fields, since a group has no single value for them.
        // Joining for goodname, grouping by goodno and totalling a quantity gives goodno and the
        // total, without goodname.
        if (output.total || !grouped)
            outputs.push_back(output);
    }
    return outputs;
}

ShapePtr Query::shape() const {
    // Joins that add no fields also end here and share the table's own shape.
    if (!only_ && extra_.empty() && groups_.empty())
        return table_->shape();
    Fields fields;
    for (const Output& output : outputs())
        fields.push_back(output.as);
    // A grouped row stands for many stored rows, so its shape names no table.
    return std::make_shared<Shape>(fields, isGrouped() ? nullptr : table_);
}

} // namespace pdvex
