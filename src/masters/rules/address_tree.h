#pragma once

#include "platform/store/row_set.h"

#include <functional>
#include <optional>

/// The tree of counties, towns and roads that addresses are composed from.
namespace pdvex {

class Store;

/// In the order of their serials. The counties are the children of a blank.
RowSet addressesUnder(Store& store, const QString& parent);

/// Writes the name, postal code and remark of each row into the node of its serial. A row that has no node
/// becomes a new child of `parent`. All or nothing.
void saveAddresses(Store& store, const RowSet& rows, const QString& parent);

/// The nodes for the rows of the national address file: all counties, then all towns, then all roads.
/// Nothing when a name is too long to be found again as a parent. Throws Refusal for a foreign layout.
std::optional<RowSet> addressTreeOf(const RowSet& national);

/// Puts these nodes in place of all, or changes nothing: `progress` may throw to stop it.
/// Throws Refusal for a foreign layout.
void replaceAddressTree(Store& store, const RowSet& nodes,
                        const std::function<void(int done, int total)>& progress);

} // namespace pdvex
