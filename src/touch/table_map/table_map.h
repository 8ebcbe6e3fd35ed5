#pragma once

#include "touch/host/common.h"

/// The table map: a touch on a table does what the host's command says: ordering, clearing, reserving,
/// changing, merging or splitting. The commands that write do so as one unit, or not at all.
namespace pdvex::touch {

/// A touch on the button of the table with this key in the shown area.
void touchTable(Host& host, int pkno);

/// A touch on a button of the lighter table map, which orders, clears and changes tables only.
void touchLightTable(Host& host, int pkno);
/// A touch on the lighter button's own surface: a paid table's state text turns green.
void pressLightTableSurface(Host& host, int pkno);

/// The colour of a table's body in a state.
int stateColour(const Host& host, const QString& state, int ownColour);
/// The diners and the amount, with the service charge when the settings show one.
QString amountText(const Host& host, const Decimal& people, const Decimal& amount, const QString& state);
/// The share of the allowed time used, and the bar and lights that follow; nothing without allowed minutes.
void drawTimeBar(Host& host, TableButton& button, const QString& intime, const Decimal& allowed);
/// Shows the state of a table from its row, and of its merge group when it leads one.
void showTableState(Host& host, TableButton& button);
/// A button as a row of the table layout draws it.
TableButton buttonOf(const Host& host, const DiningTables& t, const Record& row);

} // namespace pdvex::touch
