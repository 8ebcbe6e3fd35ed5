#pragma once

#include "platform/store/record.h"

#include <optional>

namespace pdvex {

class Workbench;

/// `seekcity1`: a node among the children of `parent`. It is blank after OK on an empty list.
std::optional<Record> pickAddress(Workbench& bench, const QString& parent);

/// `addrtran2`: makes the tree file from the national address file.
void convertNationalAddresses(Workbench& bench);

/// `addrtran`. True when the tree has been replaced.
bool importAddressTree(Workbench& bench);

} // namespace pdvex
