#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

class Paths;
class Settings;

/// The rows of one of the purchase-and-sales program's own tables: the `.dbf` file of that name in its data
/// folder, which is only ever read. Throws an Error that names the file when the settings give no folder, or
/// the file is missing, damaged or without one of the `needed` fields.
RowSet readInventoryTable(const Paths& paths, const Settings& settings, const QString& table,
                          const Fields& needed);

} // namespace pdvex
