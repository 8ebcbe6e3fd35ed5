#pragma once

#include "touch/host/common.h"
#include "touch/table_map/table_map_host.h"

#include <functional>

/// The rules that both table maps share: the states of a table, the command in hand and its writes.
namespace pdvex::touch::tablemap {

/// The states of a table.
inline const QString kReserved = "保留中";
inline const QString kDining = "用餐中";
inline const QString kAwaiting = "待結帳";
inline const QString kPaid = "已結帳";

/// A touch that ends the command and lets the map's timer run again.
void endCommand(TableMapHost& host);

/// Whether the comma list of table keys holds the key; adds one to the host's list of picked tables.
bool inList(const QString& list, int pkno);
void appendToList(TableMapHost& host, int pkno);

/// The button of the table with this key; none when the map has no such button.
TableButton* buttonFor(TableMapHost& host, int pkno);

/// The button that a touch on the map meets; none when a paid table must be cleared first, which is said.
TableButton* touchedButton(TableMapHost& host, int pkno);

/// Runs the command of a touch with the map's timer stopped; a server that fails it is said.
void runCommand(TableMapHost& host, const std::function<void()>& command);

/// The first touch of a change of table: the table whose order moves is picked out, unless the touch is
/// refused, which is said and ends the command.
void pickTableToMove(TableMapHost& host, TableButton& button, const QString& refusal,
                     const std::optional<Record>& order);

/// Moves the open order to another table.
void moveOrder(const Source& source, const QString& tradeNo, const QString& tableNo);

/// Runs the writes of a command as one unit; a failure takes them all back and is shown.
bool atomically(TableMapHost& host, const std::function<void()>& work);

} // namespace pdvex::touch::tablemap
