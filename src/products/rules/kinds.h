#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

class Store;

/// What a goods stores of its kind's name, which may be longer than `goods.kindno`.
QString asStoredByGoods(const QString& kindName);

/// The values that the kinds have in this field: each once, in order, without the blank.
RowSet valuesInUse(Store& store, const Text& level);

/// Writes 1, 2, 3... into `sortno` in the order of this field. Kinds that share a serial all get the number
/// of the last of them.
void renumberKinds(Store& store, const Field& by);

} // namespace pdvex
