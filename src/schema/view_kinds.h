#pragma once

#include "platform/store/view.h"

// The views that most tables have. Each reads the table of `key`, in the order of `key`.

namespace pdvex::db {

/// Every row, read-only.
View listView(const QString& name, const Field& key);
/// Every row; changes are written back.
View editView(const QString& name, const Field& key);
/// A picker's list: the rows from the typed key on, read-only.
View searchView(const QString& name, const Field& key);
View searchView(const QString& name, const Field& key, Fields fields);

/// The fields that precede this one in its table.
Fields fieldsBefore(const Field& field);

} // namespace pdvex::db
