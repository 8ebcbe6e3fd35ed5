#pragma once

#include "framework/layout.h"

/// Fields that the windows about goods have alike.
namespace pdvex {

class Store;

/// A blank and every kind, each with the value that goods store for it.
std::vector<Option> kindOptions(Store& store);
/// A drop-down list of them.
Entry kindField(Store& store, const Field& of, const QString& caption);

/// How user-defined fields are arranged.
Item threeAbreast(const Entries& fields);

} // namespace pdvex
