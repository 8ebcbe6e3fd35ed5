#pragma once

#include "platform/store/store.h"

namespace pdvex::test {

/// Stores rows of one table, each with a value for each of these fields.
inline void givenRows(Store& store, const Fields& fields, const std::vector<std::vector<Value>>& rows) {
    for (const std::vector<Value>& values : rows) {
        Record row(*fields.front().table());
        for (size_t i = 0; i < fields.size(); ++i)
            row.set(fields[i], values.at(i));
        store.insert(row);
    }
}

/// These columns of each row, joined by "|".
inline QStringList columnsOf(const RowSet& rows, const QStringList& names) {
    QStringList lines;
    for (const Record& row : rows) {
        QStringList values;
        for (const QString& name : names)
            values << row.value(row.shape().fields().at(row.shape().find(name))).toString();
        lines << values.join('|');
    }
    return lines;
}

} // namespace pdvex::test
