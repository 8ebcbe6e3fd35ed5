#pragma once

#include "framework/entry.h"

namespace pdvex {

class Store;
class Workbench;

// The browse windows. Each gives a code, or nothing when it is cancelled.
std::optional<QString> browseCustomers(Workbench& bench);
std::optional<QString> browseSuppliers(Workbench& bench);

// What a combo box lists.
std::function<std::vector<Option>()> customerKinds(Store& store);
std::function<std::vector<Option>()> codesWithNames(Store& store, const Text& code, const Text& name);

} // namespace pdvex
