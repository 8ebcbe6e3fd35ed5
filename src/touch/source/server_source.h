#pragma once

#include "platform/server/server_tables.h"
#include "touch/source/source.h"

namespace pdvex::touch {

/// The server's twins over the server connection of server mode. Each query and condition of the rules
/// becomes one statement in the connection's dialect, its values bound and its names quoted; a run as one
/// unit is a manual transaction of the connection. A failure of the server, or a statement it refuses, is
/// a SourceFailure, and nothing of a unit that met one stays. A server keeps no stored order: rows come in
/// the query's order, and in the server's own where it gives none.
class ServerSource : public Source {
public:
    explicit ServerSource(ServerConnection& connection) : connection_(connection), tables_(connection) {}

    Side side() const override { return Side::Server; }
    RowSet select(const Query& query) override;
    qint64 count(const Table& table, const Condition& where) override;
    void insert(const Record& row) override;
    void updateWhere(const Table& table, const Condition& where, const Record& values,
                     const Fields& changed) override;
    void removeWhere(const Table& table, const Condition& where) override;
    void atomically(const std::function<void()>& work) override;

private:
    ServerConnection& connection_;
    ServerTables tables_;
    int depth_ = 0; ///< units running inside a unit
};

} // namespace pdvex::touch
