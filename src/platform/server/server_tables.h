#pragma once

#include "platform/server/server_connection.h"
#include "platform/store/query.h"
#include "platform/store/record.h"

namespace pdvex {

/// The store's queries and conditions over declared tables, as statements of a server connection in its
/// dialect: the one writer of the server mode's statements. Values are bound to `?` marks, names quoted
/// by the connection. A server keeps no stored order and no hidden id: rows come in the query's order,
/// and in the server's own where it gives none. Every failure is the connection's ServerError.
class ServerTables {
public:
    explicit ServerTables(ServerConnection& connection) : connection_(connection) {}

    ServerConnection& connection() const { return connection_; }

    /// A query of one table; anything more (joins, groups) is the program's fault, not the server's.
    RowSet select(const Query& query);
    std::optional<Record> first(Query query);
    qint64 count(const Table& table, const Condition& where = {});
    void insert(const Record& row);
    /// Writes the `changed` fields of `values` into every row that matches; gives how many it changed.
    int updateWhere(const Table& table, const Condition& where, const Record& values, const Fields& changed);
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
