#pragma once

#include "framework/registry.h"
#include "platform/store/store.h"
#include "platform/store/view.h"
#include "support/scratch_server.h"

/// The tests' own screens of the server mode, which no menu of the program places, and their twins over
/// the store: a document screen over the documents of kind 1, a document-with-lines screen, and a grid of
/// stock rooms. Each pair is one screen class; only its rows' source differs. The tables are declared once
/// for both, as the store's database "pd" holds them and as the server holds them.
namespace pdvex::test {

/// Where a host's rows are.
enum class Rows { Local, Server };

/// Documents (`outp`), their lines (`outpi`) and stock rooms (`rooms`).
struct HostDocs : Table {
    HostDocs() : Table("pd", "outp") {}
    Text tradeno{this, "tradeno", 10};
    Text note{this, "note", 20};
    Number qty{this, "qty", 13, 3};
    Number kind{this, "kind", 3};
    Text dtgno{this, "dtgno", 10}; ///< data group
    Number delmark{this, "delmark", 1};
    Date deldate{this, "deldate"};
};
struct HostLines : Table {
    HostLines() : Table("pd", "outpi") {}
    Text tradeno{this, "tradeno", 10};
    Number line_no{this, "line_no", 3};
    Text goodno{this, "goodno", 20};
    Number qty{this, "qty", 13, 3}; ///< not on the screen
};
struct HostRooms : Table {
    HostRooms() : Table("pd", "rooms") {}
    Text stno{this, "stno", 10};
    Text stname{this, "stname", 20};
};
const HostDocs& hostDocs();
const HostLines& hostLines();
const HostRooms& hostRooms();
/// The views of the screens: the documents, their lines, and the stock rooms.
const View& hostDocsView();
const View& hostLinesView();
const View& hostRoomsView();

/// The screens "serverhost", "serverlines" (numbered by setting 241) and "serverrooms" on the server,
/// "storehost", "storelines" and "storerooms" on the store, and "querymode": the documents in the store's
/// local query mode, with the data-group filter, under those below C9.
void addServerHosts(Registry& registry);
/// The names of the screens over a source: "querymode" is only over the store.
QStringList hostNames(Rows rows);
/// The name of a host on either source: "host", "lines" or "rooms".
QString hostName(Rows rows, const QString& screen);

/// Makes the tables that the screens read, and the log of the server mode. With rows: the documents A1,
/// A2 and A3 of kind 1, lines of A3 and A1, and two stock rooms.
void makeServerHostTables(const ScratchServer& server, bool withRows = true);
/// The same tables and rows in the store.
void makeStoreHostTables(Store& store, bool withRows = true);

} // namespace pdvex::test
