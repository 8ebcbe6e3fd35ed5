/*
 * Builds the common views from one key field, which also leads to the table to read; the edit and
 * search views extend the same sorted query.
 */
#include "schema/view_kinds.h"

namespace pdvex::db {

namespace {

Query inOrderOf(const Field& key) {
    return from(*key.table()).orderBy({key});
}

} // namespace

View listView(const QString& name, const Field& key) {
    return {name, inOrderOf(key)};
}

View editView(const QString& name, const Field& key) {
    return listView(name, key).updatable({key});
}

View searchView(const QString& name, const Field& key) {
    return listView(name, key).startingAt(key);
}

View searchView(const QString& name, const Field& key, Fields fields) {
    return View(name, inOrderOf(key).only(std::move(fields))).startingAt(key);
}

Fields fieldsBefore(const Field& field) {
    const Table& table = *field.table();
    // The range ends just before the given field, so the table's first field gives an empty list.
    return {table.fields().begin(), table.fields().begin() + table.shape()->find(field)};
}

} // namespace pdvex::db
