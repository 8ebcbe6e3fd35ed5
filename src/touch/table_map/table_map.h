#pragma once

#include "touch/host/common.h"
#include "touch/table_map/table_map_host.h"

/// The table map: a touch on a table does what the host's command says: ordering, clearing, reserving,
/// changing, merging or splitting. The commands that write do so as one unit, or not at all.
namespace pdvex::touch {

/// A touch on the button of the table with this key in the shown area.
void touchTable(TableMapHost& host, int pkno);

/// A touch on a button of the lighter table map, which orders, clears and changes tables only.
void touchLightTable(TableMapHost& host, int pkno);
/// A touch on the lighter button's own surface: a paid table's state text turns green.
void pressLightTableSurface(TableMapHost& host, int pkno);

/// The colour of a table's body in a state.
int stateColour(const TableMapHost& host, const QString& state, int ownColour);
/// The diners and the amount, with the service charge when the settings show one.
QString amountText(const TableMapHost& host, const Decimal& people, const Decimal& amount,
                   const QString& state);
/// The share of the allowed time used, and the bar and lights that follow; nothing without allowed minutes.
void drawTimeBar(TableMapHost& host, TableButton& button, const QString& intime, const Decimal& allowed);
/// Shows the state of a table from its row, and of its merge group when it leads one.
void showTableState(TableMapHost& host, TableButton& button);
/// A button as a row of the table layout draws it.
TableButton buttonOf(const TableMapHost& host, const DiningTables& t, const Record& row);

} // namespace pdvex::touch
