#pragma once

#include "core/ranges.h"
#include "core/user_field.h"
#include "platform/store/query.h"

namespace pdvex {

/// The goods of a code range in code order; only those of one kind unless `kind` is blank.
Query goodsBetween(const Codes& codes, const QString& kind = {});

/// The user-defined fields that goods can be picked by.
UserFields pickableUserFields();

/// The goods of a code range that are like `sample`, a row of `goods` whose blank fields ask for nothing.
/// Name and specification must contain its texts, and user-defined fields begin with them; supplier, part
/// number and barcode must be the same. `kinds` counts only when it has an end.
Query goodsLike(const Record& sample, const Codes& codes, const Codes& kinds);

} // namespace pdvex
