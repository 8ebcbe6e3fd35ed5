#pragma once

#include "platform/store/row_set.h"

/// A user's rights rows (`useritem`): one for each function of the catalogue, with ten ticks.
namespace pdvex {

/// `ok0` to `ok9`, in the order of the rights string.
Fields rightsTicks();
QString rightsString(const Record& row);

/// For when the first tick has changed: without it there are no others, and with it alone there are all.
void followFirstTick(Record& row);

/// Whether every function of the catalogue has its row, under its present name.
bool coversCatalogue(const RowSet& rows, const RowSet& catalogue);
/// A row for each function, with the ticks of the `earlier` row of its name, or else with all of them.
RowSet rightsRowsFor(const RowSet& catalogue, const RowSet& earlier = RowSet());

} // namespace pdvex
