#pragma once

#include "core/draft.h"

namespace pdvex {

/// Adds its components to a draft over `bom_v`.
Lines& addBillLines(Draft& draft);

/// Adds its phrases to a draft over `phmst_v`.
Lines& addPhraseLines(Draft& draft);

} // namespace pdvex
