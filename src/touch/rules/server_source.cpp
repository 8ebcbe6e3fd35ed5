/*
 * Turns typed queries and records into SQL for the server connection and turns the cells that come
 * back into values of the fields' kinds. Values travel as bound parameters, collected in the order
 * of their question marks, and whereClause builds the condition for reads, updates and deletes
 * alike. Each statement runs inside guarded, so callers see a ServerError as a SourceFailure.
 * atomically groups several of these calls into one transaction.
 */
#include "touch/rules/server_source.h"

#include "platform/values/text.h"

namespace pdvex::touch {
namespace {

/// A cell as the field holds it: a null is the field's empty value, a padded text loses its blanks, a
/// number keeps the field's decimals.
Value cellOf(const std::optional<Value>& cell, const Field& field) {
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
    // A driver that reports a column as another kind still gives its text.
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
    // Starts from the cell again, not from the text trimmed above, so that leading blanks survive
    // as they do for a cell of the matching kind.
    return trimmedRight(cell->toString());
}

// The deduced return type lets it wrap reads and calls without a result alike. Exceptions other
// than ServerError pass through unchanged.
template <class Work>
auto guarded(Work&& work) {
    try {
        return work();
    } catch (const ServerError& failure) {
        throw SourceFailure(failure.message());
    }
}

} // namespace

// Appends to the values that the caller has already bound, which lets updateWhere put its SET
// values first. An empty condition gives no WHERE at all, so the statement then covers the whole
// table.
QString ServerSource::whereClause(const Condition& where, std::vector<Value>& values) const {
    if (where.pieces().empty())
        return {};
    QString sql;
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

RowSet ServerSource::select(const Query& query) {
    const std::optional<Query::Plain> plain = query.plain();
    // The rules read each twin by itself; a query that asks for more is the program's fault, not the
    // server's.
    if (!plain)
        throw Error("伺服器資料表只能單表查詢: " + query.table().tableName());
    const ShapePtr shape = query.shape();
    QStringList columns;
    // Columns are named in the shape's order, because the cells are matched to the fields by
    // position below.
    for (const Field& field : shape->fields())
        columns << name(field);
    std::vector<Value> values;
    QString sql =
        "SELECT " + columns.join(", ") + " FROM " + name(query.table()) + whereClause(plain->where, values);
    QStringList order;
    // Reading backwards flips each key: a descending key read backwards becomes ascending, and an
    // ascending one gets DESC.
    for (const SortKey& key : plain->order)
        order << name(key.field) + (key.descending != plain->backwards ? " DESC" : "");
    if (!order.isEmpty())
        sql += " ORDER BY " + order.join(", ");
    // A negative limit means no limit.
    if (plain->limit >= 0)
        sql = statements::firstRows(connection_.dialect(), sql, plain->limit);

    const ServerRows read = guarded([&] { return connection_.select(sql, values); });
    std::vector<Record> rows;
    rows.reserve(read.rows.size());
    for (const auto& cells : read.rows) {
        std::vector<Value> row;
        row.reserve(shape->fields().size());
        for (size_t i = 0; i < shape->fields().size(); ++i)
            row.push_back(cellOf(cells[i], shape->fields()[i]));
        rows.emplace_back(shape, std::move(row), 0);
    }
    return RowSet(shape, std::move(rows));
}

qint64 ServerSource::count(const Table& table, const Condition& where) {
    std::vector<Value> values;
    const QString sql = "SELECT COUNT(*) FROM " + name(table) + whereClause(where, values);
    const ServerRows read = guarded([&] { return connection_.select(sql, values); });
    if (read.rows.empty() || read.rows[0].empty() || !read.rows[0][0])
        return 0;
    return read.rows[0][0]->number().toInt();
}

// The row's shape must belong to a table. Columns, marks and values grow in the same loop, so the
// n-th value meets the n-th column.
void ServerSource::insert(const Record& row) {
    const Table& table = *row.shape().table();
    QStringList columns, marks;
    std::vector<Value> values;
    for (const Field& field : row.shape().fields()) {
        columns << name(field);
        marks << "?";
        values.push_back(row.value(field));
    }
    guarded([&] {
        connection_.execute(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(name(table), columns.join(", "), marks.join(", ")),
            values);
    });
}

void ServerSource::updateWhere(const Table& table, const Condition& where, const Record& values,
                               const Fields& changed) {
    // Without changed fields the SET list would be empty and the SQL invalid, so nothing is sent.
    if (changed.empty())
        return;
    QStringList changes;
    std::vector<Value> bound;
    for (const Field& field : changed) {
        changes << name(field) + " = ?";
        bound.push_back(values.value(field));
    }
    const QString sql = "UPDATE " + name(table) + " SET " + changes.join(", ") + whereClause(where, bound);
    guarded([&] { connection_.execute(sql, bound); });
}

void ServerSource::removeWhere(const Table& table, const Condition& where) {
    std::vector<Value> values;
    const QString sql = "DELETE FROM " + name(table) + whereClause(where, values);
    guarded([&] { connection_.execute(sql, values); });
}

void ServerSource::atomically(const std::function<void()>& work) {
    // A unit inside a unit, or inside a transaction that the host holds open, is part of it: the one who
    // opened the transaction ends it.
    if (depth_ > 0 || connection_.isManual()) {
        // A failure in an inner unit is thrown on without a rollback here; it must reach the
        // opener, which undoes the whole transaction.
        ++depth_;
        try {
            guarded(work);
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
        return;
    }
    // Nothing has been changed yet at this point, so a failed start needs no cleaning up.
    if (!connection_.setManual(true))
        throw SourceFailure("伺服器無法開始交易");
    ++depth_;
    try {
        guarded(work);
        // An unconfirmed commit is thrown inside the try block and so takes the same way out as
        // failed work.
        if (!connection_.commit())
            throw SourceFailure("伺服器未確認交易");
    } catch (...) {
        --depth_;
        // The rollback comes while the connection is still manual, so that the mode is not
        // switched back with failed work pending. The first error is then thrown on to the caller.
        connection_.rollback();
        connection_.setManual(false);
        throw;
    }
    --depth_;
    connection_.setManual(false);
}

} // namespace pdvex::touch
