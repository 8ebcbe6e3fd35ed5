#pragma once

#include "platform/server/server_row_source.h"
#include "touch/source/source.h"

namespace pdvex::touch {

/// The server's twins over the server connection of server mode, read and written as the screens' server
/// tables are, through ServerTables in the connection's dialect. What differs is the policy: a statement
/// that the server refuses, or a server that is gone, is a SourceFailure, which the touch that met it
/// tells of; and a unit of work (a Transaction) begun while the host holds a transaction open on the
/// connection is part of that one, which the host ends. Otherwise a unit is a manual transaction of the
/// connection, and nothing of one that met a failure stays.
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
