#pragma once

#include "platform/server/server_row_source.h"
#include "touch/source/source.h"

namespace pdvex::touch {

/// The server's twins over the server connection of server mode: their rows as every server table's,
/// through ServerTables in the connection's dialect, with what a touch needs of them besides. A statement
/// that the server refuses, or a server that is gone, is a SourceFailure. A unit of work (a Transaction) is
/// a manual transaction of the connection, and nothing of one that met a failure stays; one begun while
/// the host holds a transaction open on the connection is part of that, which the host ends.
class ServerSource : public ServerRowSource {
public:
    explicit ServerSource(ServerConnection& connection);

protected:
    void failed(const ServerError& error) const override;
    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) noexcept override;

private:
    ServerConnection& connection_;
    bool joined_ = false; ///< the outermost unit is part of the host's transaction
};

} // namespace pdvex::touch
