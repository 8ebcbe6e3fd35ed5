#pragma once

#include "framework/entry.h"
#include "framework/registry.h"
#include "platform/store/view.h"

/// The windows that list rows to choose one from. Each gives the first column's value of the chosen row,
/// a blank for OK without a row, and nothing when it is cancelled.
namespace pdvex {

class Settings;

struct ListWindow {
    QString name;
    QString caption;
    Entries columns;
    /// What a chosen row gives, when that is more than its first column.
    std::function<QString(const Record& row)> answer;
    /// The label of a browse window's quick search.
    QString quickSearch = "速        查";
};

/// A result list (`look…`). The rows are read a window at a time, so the order must be all ascending.
std::optional<QString> pickFrom(Workbench& bench, const ListWindow& window, const Query& rows);
std::optional<QString> pickFrom(Workbench& bench, const ListWindow& window, RowSet rows);

/// Registers a picker (`seek…`): the rows of a search view from the typed code onward.
void addPicker(Registry& registry, const QString& name, const QString& caption, const View& view,
               std::function<Entries(const Settings&)> columns);

/// One choice of a browse window's sort box.
struct SortChoice {
    QString caption;
    Field field;
};

/// Each of these columns, under its heading.
std::vector<SortChoice> sortChoices(const Entries& columns);

/// A browse window (`look…brs`): all rows, sorted by a chosen column, with a quick search.
/// Without `sorts`, every column is offered under its heading.
std::optional<QString> browse(Workbench& bench, const ListWindow& window, Query rows,
                              std::vector<SortChoice> sorts = {});
/// The same over rows that were read already.
std::optional<QString> browse(Workbench& bench, const ListWindow& window, RowSet rows,
                              std::vector<SortChoice> sorts);

} // namespace pdvex
