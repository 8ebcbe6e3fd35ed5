/*
 * Writes the SQL text of single-table statements and collects the values for their `?` marks, then
 * hands both to the connection. Reads go through read(), which gives raw cells; select() and,
 * through it, first() turn these into the fields' own kinds with valueOf(), while count() sends a
 * statement of its own. Marks are matched by position, so the values have to be gathered in the
 * order in which their marks appear in the text.
 */
#include "platform/server/server_tables.h"

#include "platform/store/row_set.h"
#include "platform/store/table.h"
#include "platform/values/text.h"

namespace pdvex {

Value ServerTables::valueOf(const std::optional<Value>& cell, const Field& field) {
    if (!cell)
        return field.emptyValue();
    const Value::Kind kind = field.kind();
    if (cell->kind() == kind) {
        switch (kind) {
        case Value::Kind::Text:
            return trimmedRight(cell->text());
        case Value::Kind::Number:
            return cell->number().rounded(field.decimals());
        default:
            return *cell;
        }
    }
    // The driver gave another kind than the field's, so the value is taken from the cell's text:
    // for a logical field "1", "true" and "TRUE" all count as true.
    const QString text = cell->toString().trimmed();
    switch (kind) {
    case Value::Kind::Number:
        return Decimal::leading(text).rounded(field.decimals());
    case Value::Kind::Date:
        return cell->date();
    case Value::Kind::Logical:
        return cell->logical() || text == "1" || text.compare("true", Qt::CaseInsensitive) == 0;
    case Value::Kind::Text:
        break;
    }
    // Starts again from the cell, since `text` has lost its leading blanks too and a text field
    // drops only trailing ones.
    return trimmedRight(cell->toString());
}

QString ServerTables::whereClause(const Condition& where, std::vector<Value>& values) const {
    if (where.pieces().empty())
        return {};
    QString sql;
    // A field becomes its quoted name, a value a `?`, and anything else goes in as the SQL it is.
    // The pieces field, " = ", 5 give the name, " = ?" and a 5 added behind what `values` already
    // holds.
    for (const Condition::Piece& piece : where.pieces()) {
        if (const auto* field = std::get_if<Field>(&piece)) {
            sql += name(*field);
        } else if (const auto* value = std::get_if<Value>(&piece)) {
            sql += '?';
            values.push_back(*value);
        } else {
            sql += QLatin1StringView(std::get<const char*>(piece));
        }
    }
    return " WHERE " + sql;
}

std::unique_ptr<Table> serverTable(const QString& name, const Fields& columns) {
    auto table = std::make_unique<Table>("server", name);
    for (const Field& column : columns)
        Field(table.get(), column.name(), column.type(), column.width(), column.decimals());
    return table;
}

ServerRows ServerTables::read(const Query& query, const OwnTerms& terms) {
    const std::optional<Query::Plain> plain = query.plain();
    // Thrown before anything is sent, and as an Error of the program, not a ServerError.
    if (!plain)
        throw Error("伺服器資料表只能單表查詢: " + query.table().tableName());
    const ShapePtr shape = query.shape();
    QStringList columns;
    for (const Field& field : shape->fields())
        columns << name(field);
    std::vector<Value> values;
    QString where = whereClause(plain->where, values);
    // The parentheses keep an OR inside the fixed condition from splitting it when it follows an
    // AND.
    if (!terms.condition.trimmed().isEmpty())
        where += (where.isEmpty() ? " WHERE (" : " AND (") + terms.condition + ')';
    // With a select list of its own the cells no longer follow the query's shape; select() passes
    // no terms, so it can match them by position.
    QString sql = "SELECT " + (terms.columns.trimmed().isEmpty() ? columns.join(", ") : terms.columns) +
                  " FROM " + name(query.table()) + where;
    QStringList order;
    // Reading backwards flips each key: an ascending one gets DESC, a descending one loses it.
    for (const SortKey& key : plain->order)
        order << name(key.field) + (key.descending != plain->backwards ? " DESC" : "");
    if (!order.isEmpty())
        sql += " ORDER BY " + order.join(", ");
    // A negative limit means no limit. The dialect's row limit is applied to the finished
    // statement, so this stays after ORDER BY.
    if (plain->limit >= 0)
        sql = statements::firstRows(connection_.dialect(), sql, plain->limit);
    return connection_.select(sql, values);
}

RowSet ServerTables::select(const Query& query) {
    const ShapePtr shape = query.shape();
    const ServerRows read = this->read(query);
    std::vector<Record> rows;
    rows.reserve(read.rows.size());
    for (const auto& cells : read.rows) {
        std::vector<Value> row;
        row.reserve(shape->fields().size());
        for (size_t i = 0; i < shape->fields().size(); ++i)
            row.push_back(valueOf(cells[i], shape->fields()[i]));
        rows.emplace_back(shape, std::move(row), 0);
    }
    return RowSet(shape, std::move(rows));
}

std::optional<Record> ServerTables::first(Query query) {
    RowSet rows = select(query.limit(1));
    if (rows.empty())
        return std::nullopt;
    return rows[0];
}

qint64 ServerTables::count(const Table& table, const Condition& where) {
    std::vector<Value> values;
    const QString sql = "SELECT COUNT(*) FROM " + name(table) + whereClause(where, values);
    const ServerRows read = connection_.select(sql, values);
    if (read.rows.empty() || read.rows[0].empty() || !read.rows[0][0])
        return 0;
    return read.rows[0][0]->number().toInt();
}

void ServerTables::insert(const Record& row) {
    Assignments values;
    for (const Field& field : row.shape().fields())
        values.emplace_back(field, row.value(field));
    insert(*row.shape().table(), values);
}

void ServerTables::insert(const Table& table, const Assignments& values) {
    QStringList columns, marks;
    std::vector<Value> bound;
    for (const auto& [field, value] : values) {
        columns << name(field);
        marks << "?";
        bound.push_back(value);
    }
    // All three places are filled in one pass, so a "%2" inside a quoted name stays as it is.
    connection_.execute(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(name(table), columns.join(", "), marks.join(", ")),
        bound);
}

int ServerTables::updateWhere(const Table& table, const Condition& where, const Record& values,
                              const Fields& changed) {
    Assignments assignments;
    for (const Field& field : changed)
        assignments.emplace_back(field, values.value(field));
    return updateWhere(table, where, assignments);
}

int ServerTables::updateWhere(const Table& table, const Condition& where, const Assignments& values) {
    // An UPDATE with an empty SET list is not valid SQL, so nothing is sent and no row counts as
    // changed.
    if (values.empty())
        return 0;
    QStringList changes;
    std::vector<Value> bound;
    for (const auto& [field, value] : values) {
        changes << name(field) + " = ?";
        bound.push_back(value);
    }
    // `bound` already holds the SET values and whereClause() appends its own: two changed fields
    // and one compared value bind as new, new, compared.
    const QString sql = "UPDATE " + name(table) + " SET " + changes.join(", ") + whereClause(where, bound);
    return connection_.execute(sql, bound);
}

// An empty condition adds no WHERE, so every row of the table is deleted.
int ServerTables::removeWhere(const Table& table, const Condition& where) {
    std::vector<Value> values;
    return connection_.execute("DELETE FROM " + name(table) + whereClause(where, values), values);
}

} // namespace pdvex
