#pragma once

#include "platform/store/driver.h"

namespace pdvex {

/// Turns the store's requests into statements. Values are always bound, identifiers always quoted.
class SqlWriter {
public:
    explicit SqlWriter(Driver& driver) : driver_(driver) {}

    /// The id is the last column, unless the query is grouped.
    Statement select(const Query& query);
    RowSet read(const Query& query, const Outcome& outcome) const;
    Statement count(const Table& table, const Condition& where);
    /// `values` holds one row after the other.
    Statement insert(const Table& table, const Fields& fields, std::vector<Value> values);
    Statement update(const Record& row, const std::vector<int>& columns);
    /// The `changed` fields of `values` into every row that matches.
    Statement update(const Table& table, const Condition& where, const Record& values, const Fields& changed);
    Statement remove(const Record& row);
    Statement remove(const Table& table, const Condition& where);

    QString createTable(const Table& table) const;
    /// Adds a declared field to the stored table, every row holding its empty value.
    QString addColumn(const Field& field) const;
    QString createIndex(const Tag& tag) const;
    QString qualified(const QString& database, const QString& table) const;

private:
    QString qualified(const Table& table) const { return qualified(table.databaseName(), table.tableName()); }
    QString aliased(const Table& table) const;
    QString id(const Table& table) const;
    QString column(const Field& field) const;
    QString emptyLiteral(const Field& field) const;
    QString columnDefinition(const Field& field) const;
    QString bind(const Value& value);
    QString text(const Condition& condition);
    QString firstRowOf(const Table& table, const Condition& on);
    QString whereClause(const Query& query);
    QString orderClause(const Query& query) const;
    Statement statement(const QString& sql, const Table& table);

    Driver& driver_;
    std::vector<Value> values_;
    /// Tables whose columns are null where a look-up found nothing.
    std::vector<const Table*> optional_;
};

/// A field from a column's declared type, as createTable() writes it or the engine reports it.
void addDescribedField(Table& table, const QString& name, const QString& sqlType);

} // namespace pdvex
