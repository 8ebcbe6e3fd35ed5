#pragma once

#include "framework/entry.h"
#include "platform/store/row_set.h"

namespace pdvex {

class Workbench;

/// The window in which the user changes, adds and removes the rows of labels before they are printed.
struct ConfirmGrid {
    QString name;
    QString caption;
    Entries columns;
    /// Rows without it are dropped.
    Field code;
    bool withCopyButton = false;
    /// Makes what is printed of the confirmed rows. When it throws, the window stays open.
    std::function<RowSet(const RowSet&)> finish;
};

/// Nothing when it is cancelled.
std::optional<RowSet> confirmLabels(Workbench& bench, const ConfirmGrid& description, const RowSet& rows);

} // namespace pdvex
