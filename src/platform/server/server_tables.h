#pragma once

#include "platform/server/server_connection.h"
#include "platform/store/query.h"
#include "platform/store/record.h"

#include <memory>

namespace pdvex {

/// A table of the server whose name only the run knows (from the settings, a screen's description or a
/// site program), with columns like these fields.
std::unique_ptr<Table> serverTable(const QString& name, const Fields& columns);

/// The store's queries and conditions over declared tables, as statements of a server connection in its
/// dialect: the one writer of the server mode's statements. Values are bound to `?` marks, names quoted
/// by the connection. A server keeps no stored order and no hidden id: rows come in the query's order,
/// and in the server's own where it gives none. Every failure is the connection's ServerError.
class ServerTables {
public:
    explicit ServerTables(ServerConnection& connection) : connection_(connection) {}

    ServerConnection& connection() const { return connection_; }

    /// Columns with their values, for a write of only some of a table's columns: the others take what the
    /// server gives them. The values are bound as they are, blanks and all.
    using Assignments = std::vector<std::pair<Field, Value>>;
    /// What a screen's description or a site program fixes in its own words, never what a user typed: a
    /// select list in place of the query's fields, and a condition that must hold too.
    struct OwnTerms {
        QString columns;
        QString condition;
    };

    /// A query of one table; anything more (joins, groups) is the program's fault, not the server's.
    RowSet select(const Query& query);
    std::optional<Record> first(Query query);
    /// The rows as the server sent them: a null is absent, a text keeps its blanks, and each column has the
    /// kind that the server gave it.
    ServerRows read(const Query& query, const OwnTerms& terms = {});
    qint64 count(const Table& table, const Condition& where = {});
    void insert(const Record& row);
    void insert(const Table& table, const Assignments& values);
    /// Writes the `changed` fields of `values` into every row that matches; gives how many it changed.
    int updateWhere(const Table& table, const Condition& where, const Record& values, const Fields& changed);
    int updateWhere(const Table& table, const Condition& where, const Assignments& values);
    /// Gives how many rows it deleted.
    int removeWhere(const Table& table, const Condition& where);

    /// A cell as the field holds it: a null is the field's empty value, a padded text loses its blanks,
    /// a number keeps the field's decimals, and a driver that reports another kind still gives its text.
    static Value valueOf(const std::optional<Value>& cell, const Field& field);

private:
    /// " WHERE …" with its values added to `values`; nothing for a condition that always holds.
    QString whereClause(const Condition& where, std::vector<Value>& values) const;
    QString name(const Table& table) const { return connection_.quote(table.tableName()); }
    QString name(const Field& field) const { return connection_.quote(field.name()); }

    ServerConnection& connection_;
};

} // namespace pdvex
