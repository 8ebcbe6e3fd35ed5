/*
 * Builds the text of each statement together with the list of values for its question marks, and
 * turns the rows that come back into records. Statements on rows name their table through
 * qualified(), which opens its database first, so building one may already fail with a StoreError.
 * bind() appends to values_ and statement() hands the list over, so pieces must be built in the
 * order in which their marks stand in the SQL. select() notes optional joins in optional_, which
 * changes how column() and text() write those tables from then on.
 */
#include "platform/store/sql_writer.h"

#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace pdvex {
namespace {

QString sqlType(const Field& field) {
    switch (field.type()) {
    case Field::Type::Text:
        return QString("VARCHAR(%1)").arg(field.width());
    case Field::Type::Number:
        return QString("NUMERIC(%1,%2)").arg(field.width()).arg(field.decimals());
    case Field::Type::Integer:
        return "INTEGER";
    case Field::Type::Date:
        return "DATE";
    case Field::Type::Logical:
        return "BOOLEAN";
    case Field::Type::Memo:
        break;
    }
    return "TEXT";
}

/// SQLite keeps a fraction as a double, which is exact for the 15 digits that a field has at most.
Decimal numberFrom(const QVariant& stored, int decimals) {
    switch (stored.typeId()) {
    case QMetaType::Double:
        return Decimal::fromDouble(stored.toDouble(), decimals);
    case QMetaType::QString:
        return Decimal::leading(stored.toString()).rounded(decimals);
    default:
        return stored.toLongLong();
    }
}

Value valueFrom(const QVariant& stored, const Field& field) {
    switch (field.kind()) {
    case Value::Kind::Number:
        return numberFrom(stored, field.decimals());
    case Value::Kind::Date:
        return stored.toDate();
    case Value::Kind::Logical:
        return stored.toBool();
    case Value::Kind::Text:
        break;
    }
    const QString text = stored.toString();
    return text.endsWith(u' ') ? trimmedRight(text) : text;
}

QString powerOfTen(int zeros) {
    return '1' + QString(zeros, u'0');
}

} // namespace

void addDescribedField(Table& table, const QString& name, const QString& sqlType) {
    static const QRegularExpression size(R"(\((\d+)(?:, *(\d+))?\))");
    const QRegularExpressionMatch match = size.match(sqlType);
    const int width = match.captured(1).toInt();
    const auto says = [&](const char* word) { return sqlType.contains(word, Qt::CaseInsensitive); };

    // The first test that fits wins. VARCHAR(20) gives a text of width 20, while a plain VARCHAR
    // falls through to a memo. NUMERIC(8) gives width 8 and no decimals, since the empty second
    // capture converts to 0, and a bare DOUBLE gets 22 and 6.
    if (says("char") && width > 0)
        Text(&table, name, width);
    else if (says("numeric") || says("decimal") || says("real") || says("double"))
        Number(&table, name, width > 0 ? width : 22, width > 0 ? match.captured(2).toInt() : 6);
    else if (says("int"))
        Integer(&table, name);
    else if (says("date"))
        Date(&table, name);
    else if (says("bool"))
        Logical(&table, name);
    else
        Memo(&table, name);
}

QString SqlWriter::qualified(const QString& database, const QString& table) const {
    // Naming a table opens its database, so callers need not. SQLite cannot attach a file inside a
    // transaction, so there a database not yet opened makes this throw.
    driver_.open(database);
    return driver_.schema(database) + '.' + quoted(table);
}

QString SqlWriter::aliased(const Table& table) const {
    return qualified(table) + " AS " + quoted(table.tableName());
}

QString SqlWriter::id(const Table& table) const {
    // Selecting NULL keeps the id column in its place for such a table, and read() then gives its
    // rows the id 0.
    if (!table.hasStoredIds())
        return "NULL";
    return quoted(table.tableName()) + '.' + driver_.idName();
}

QString SqlWriter::column(const Field& field) const {
    if (!field.table())
        throw StoreError(QString("欄位 %1 不屬於任何資料表").arg(field.name()));
    const QString name = quoted(field.table()->tableName()) % u'.' % quoted(field.name());
    // A look-up that found no row gives nulls, which stand here as the field's empty value, so
    // conditions, sort order and results treat a missing row as a blank one. Tables are told apart
    // by address, not by name.
    if (std::ranges::find(optional_, field.table()) == optional_.end())
        return name;
    return QString("COALESCE(%1, %2)").arg(name, emptyLiteral(field));
}

QString SqlWriter::emptyLiteral(const Field& field) const {
    switch (field.kind()) {
    case Value::Kind::Number:
        return "0";
    case Value::Kind::Date:
        return '\'' + driver_.emptyDate() + '\'';
    case Value::Kind::Logical:
        return "FALSE";
    case Value::Kind::Text:
        break;
    }
    return "''";
}

QString SqlWriter::bind(const Value& value) {
    values_.push_back(value);
    return "?";
}

QString SqlWriter::text(const Condition& condition) {
    QString sql;
    const Field* compared = nullptr;
    for (const Condition::Piece& piece : condition.pieces()) {
        if (const auto* field = std::get_if<Field>(&piece)) {
            // Remembers the field for the values that follow it, since a value does not say which
            // column it is compared with.
            sql += column(*(compared = field));
        } else if (const auto* value = std::get_if<Value>(&piece)) {
            // A column that stands in for a missing row has no type from which to read the value.
            const bool typeless = compared && std::ranges::count(optional_, compared->table()) > 0;
            if (typeless && value->kind() == Value::Kind::Logical)
                sql += value->logical() ? "TRUE" : "FALSE";
            else if (typeless && value->kind() == Value::Kind::Number)
                sql += "CAST(" + bind(*value) + " AS NUMERIC)";
            else
                sql += bind(*value);
        } else {
            sql += QLatin1StringView(std::get<const char*>(piece));
        }
    }
    return sql;
}

Statement SqlWriter::statement(const QString& sql, const Table& table) {
    return {sql, std::move(values_),
            QString("%1 的 %2").arg(driver_.describe(table.databaseName()), table.tableName())};
}

/// The join of the first matching row. Inside the subquery the alias means the subquery's own table.
QString SqlWriter::firstRowOf(const Table& table, const Condition& on) {
    const QString first =
        QString("FROM %1 WHERE %2 ORDER BY %3 LIMIT 1").arg(aliased(table), text(on), id(table));
    // Given the join by id, a server would rather read the whole table into a hash than use its index.
    if (driver_.joinsLaterally())
        return QString("LATERAL (SELECT * %1) AS %2 ON TRUE").arg(first, quoted(table.tableName()));
    return QString("%1 ON %2 = (SELECT %2 %3)").arg(aliased(table), id(table), first);
}

Statement SqlWriter::select(const Query& query) {
    QString source = aliased(query.table());
    for (const Query::Join& join : query.joins_) {
        const Table& table = *join.table;
        source += join.optional ? " LEFT JOIN " : " JOIN ";
        // The ON text is written before the table enters optional_, so the table's own columns
        // stand there without COALESCE, while those of earlier optional joins already have it.
        // Listing the table first would wrap them, and an index on the plain column could no
        // longer serve the look-up.
        source += join.firstOnly ? firstRowOf(table, join.on) : aliased(table) + " ON " + text(join.on);
        if (join.optional)
            optional_.push_back(&table);
    }

    QStringList outputs;
    // read() takes the columns by position, so there must be exactly one for each output, in this
    // order.
    for (const Query::Output& output : query.outputs()) {
        const QString name = column(output.source);
        if (!output.total)
            outputs << name;
        else if (output.total == Query::Total::Sum) // in whole units, since doubles don't add up exactly
            outputs << QString("SUM(CAST(ROUND(%1 * %2) AS BIGINT))")
                           .arg(name, powerOfTen(output.source.decimals()));
        else if (output.total == Query::Total::Count)
            outputs << "COUNT(*)";
        else
            outputs << (output.total == Query::Total::Min ? "MIN(" : "MAX(") + name + ')';
    }
    if (!query.isGrouped())
        outputs << id(query.table());

    QString sql =
        "SELECT " + outputs.join(", ") + " FROM " + source + whereClause(query) + orderClause(query);
    // A negative limit means none; 0 is a real limit and gives no rows.
    if (query.limit_ >= 0)
        sql += QString(" LIMIT %1").arg(query.limit_);
    return statement(sql, query.table());
}

QString SqlWriter::whereClause(const Query& query) {
    QStringList terms;
    if (!query.where_.pieces().empty())
        terms << text(query.where_);
    if (query.id_ != 0)
        terms << id(query.table()) + " = " + bind(query.id_);
    // Finds the rows past a given one. With one ascending key, and that row holding 5 with id 7,
    // the term is (key, id) > (5, 7): the row itself is passed over, but one with 5 and id 8 is
    // still found, which the key alone would miss. Columns and marks must be collected in the same
    // order.
    if (query.beyond_) {
        QStringList columns;
        QStringList marks;
        for (const SortKey& key : query.order_) {
            columns << column(key.field);
            marks << bind(query.beyond_->value(key.field));
        }
        columns << id(query.table());
        marks << bind(query.beyond_->id());
        terms << QString("(%1) %2 (%3)")
                     .arg(columns.join(", "), query.backwards_ ? "<" : ">", marks.join(", "));
    }
    return terms.isEmpty() ? QString() : " WHERE " + terms.join(" AND ");
}

QString SqlWriter::orderClause(const Query& query) const {
    // A grouped query must go on even with no order asked for, because its GROUP BY clause is
    // written below as well.
    if (query.anyOrder_ && query.order_.empty() && !query.isGrouped())
        return {};
    const auto direction = [&](bool descending) { return descending != query.backwards_ ? " DESC" : ""; };
    QStringList order;
    for (const SortKey& key : query.order_)
        order << column(key.field) + direction(key.descending);

    if (!query.isGrouped()) {
        // The id settles ties, so that rows with equal keys come in a fixed order, the one that
        // the comparison in whereClause() counts on.
        order << id(query.table()) + direction(false);
        // A join can give several rows for one main row, which the joined id tells apart; a
        // first-only join gives at most one and needs no such term.
        for (const Query::Join& join : query.joins_) {
            if (!join.firstOnly)
                order << id(*join.table) + direction(false);
        }
        return " ORDER BY " + order.join(", ");
    }
    QStringList groups;
    for (const Field& field : query.groups_)
        groups << column(field);
    return groups.isEmpty() ? QString()
                            : " GROUP BY " + groups.join(", ") + " ORDER BY " + (order + groups).join(", ");
}

RowSet SqlWriter::read(const Query& query, const Outcome& outcome) const {
    const ShapePtr shape = query.shape();
    const std::vector<Query::Output> outputs = query.outputs();
    std::vector<Record> rows;
    rows.reserve(outcome.rows.size());
    for (const std::vector<QVariant>& stored : outcome.rows) {
        std::vector<Value> values;
        values.reserve(outputs.size());
        for (size_t i = 0; i < outputs.size(); ++i) {
            const Query::Output& output = outputs[i];
            // Undoes the scaling in select(): at two decimals, 1.10 and 2.20 were added as 110 +
            // 220 = 330, and 330 times 0.01 gives 3.30. Both places take the scale from the source
            // field and must change together.
            if (output.total == Query::Total::Sum)
                values.emplace_back(numberFrom(stored[i], 0) *
                                    Decimal::fromUnits(1, output.source.decimals()));
            else
                values.push_back(valueFrom(stored[i], output.total ? output.as : output.source));
        }
        // select() leaves the id out when grouping, which shows here only in the number of
        // columns; such rows get the id 0.
        rows.emplace_back(shape, std::move(values),
                          stored.size() > outputs.size() ? stored.back().toLongLong() : 0);
    }
    return RowSet(shape, std::move(rows));
}

Statement SqlWriter::count(const Table& table, const Condition& where) {
    return statement("SELECT COUNT(*) FROM " + aliased(table) + whereClause(from(table).where(where)), table);
}

Statement SqlWriter::insert(const Table& table, const Fields& fields, std::vector<Value> values) {
    QStringList names;
    for (const Field& field : fields)
        names << quoted(field.name());
    const QString row = '(' + QStringList(qsizetype(fields.size()), "?").join(", ") + ')';
    // `values` must hold a whole number of rows, and `fields` must not be empty, as its size
    // divides here. With 3 fields, 6 values give (?, ?, ?) twice.
    const QStringList rows(qsizetype(values.size() / fields.size()), row);
    values_ = std::move(values);
    return statement(
        QString("INSERT INTO %1 (%2) VALUES %3").arg(qualified(table), names.join(", "), rows.join(", ")),
        table);
}

Statement SqlWriter::update(const Record& row, const std::vector<int>& columns) {
    const Table& table = *row.shape().table();
    QStringList changes;
    for (const int i : columns)
        changes << quoted(row.shape().fields()[i].name()) + " = " + bind(row.at(i));
    // The id is bound after the new values, because WHERE stands after SET.
    const QString where = id(table) + " = " + bind(row.id());
    return statement(QString("UPDATE %1 SET %2 WHERE %3").arg(aliased(table), changes.join(", "), where),
                     table);
}

Statement SqlWriter::update(const Table& table, const Condition& where, const Record& values,
                            const Fields& changed) {
    QStringList changes;
    for (const Field& field : changed)
        changes << quoted(field.name()) + " = " + bind(values.value(field));
    // An empty condition gives no WHERE clause, and every row of the table is then changed.
    return statement(QString("UPDATE %1 SET %2").arg(aliased(table), changes.join(", ")) +
                         whereClause(from(table).where(where)),
                     table);
}

Statement SqlWriter::remove(const Record& row) {
    const Table& table = *row.shape().table();
    return statement("DELETE FROM " + aliased(table) + " WHERE " + id(table) + " = " + bind(row.id()), table);
}

Statement SqlWriter::remove(const Table& table, const Condition& where) {
    return statement("DELETE FROM " + aliased(table) + whereClause(from(table).where(where)), table);
}

QString SqlWriter::columnDefinition(const Field& field) const {
    const QString order = field.kind() == Value::Kind::Text ? driver_.byteOrder() : QString();
    // No column declared here can hold null, so a stored row needs no COALESCE, and addColumn()
    // can fill the rows already there from the default.
    return QString("%1 %2%3 NOT NULL DEFAULT %4")
        .arg(quoted(field.name()), sqlType(field), order, emptyLiteral(field));
}

QString SqlWriter::createTable(const Table& table) const {
    QStringList columns;
    for (const Field& field : table.fields())
        columns << columnDefinition(field);
    columns << quoted(kIdColumn) + ' ' + driver_.idDefinition();
    return QString("CREATE TABLE %1 (\n    %2\n)").arg(qualified(table), columns.join(",\n    "));
}

QString SqlWriter::addColumn(const Field& field) const {
    return QString("ALTER TABLE %1 ADD COLUMN %2").arg(qualified(*field.table()), columnDefinition(field));
}

QString SqlWriter::createIndex(const Tag& tag) const {
    QStringList columns;
    for (const Field& field : tag.key())
        columns << quoted(field.name());
    // A unique index must do without the id: with it, two rows of equal keys would still differ
    // and both be accepted.
    if (tag.kind() != Tag::Unique)
        columns << quoted(kIdColumn); // so that the index gives the whole order
    // The table's name goes into the index's name because SQLite keeps index names per database,
    // not per table, and two tables may have a tag of the same name.
    return QString("CREATE %1INDEX %2 (%3)")
        .arg(tag.kind() == Tag::Unique ? "UNIQUE " : "",
             driver_.indexOn(tag.table().tableName() + '_' + tag.name(), tag.table()), columns.join(", "));
}

} // namespace pdvex
