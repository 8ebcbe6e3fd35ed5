#pragma once

#include "platform/store/row_source.h"
#include "platform/values/error.h"
#include "touch/source/tables.h"

namespace pdvex::touch {

/// The server did not answer or refused a statement. The press that met it says so and ends.
class SourceFailure : public Error {
public:
    using Error::Error;
};

/// Where the controls read and write their tables, and which tables those are. The rows are the host's
/// local databases (a store of this program's own kind), or in server mode the server's twins over the
/// host's connection (a ServerSource). The statements are the same on both; `tables()` names them. A unit
/// of work is a Transaction of the rows: when any of it throws, none of its writes stays.
struct Source {
    RowSource& rows;
    Side side = Side::Local;

    bool isServer() const { return side == Side::Server; }
    const Tables& tables() const { return isServer() ? serverTables() : localTables(); }
};

/// The rows of a host: its local databases, and its server's twins when it has a server.
struct Sources {
    RowSource* local = nullptr;
    RowSource* server = nullptr;

    /// Where the tables are read from now: the server's twins in server mode. Throws SourceFailure in
    /// server mode when the host has no server.
    Source current(bool serverMode) const;
};

} // namespace pdvex::touch
