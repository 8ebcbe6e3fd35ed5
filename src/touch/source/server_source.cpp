/*
 * Maps units of work onto the connection's manual mode. The outermost `begin` decides whether the
 * unit joins an open transaction, and the later `commit` and `rollback` rely on that choice.
 */
#include "touch/source/server_source.h"

namespace pdvex::touch {

// The base fetches the connection through the lambda, so the connection must outlive this source.
ServerSource::ServerSource(ServerConnection& connection)
    : ServerRowSource([&connection] { return &connection; }), connection_(connection) {}

void ServerSource::failed(const ServerError& error) const {
    throw SourceFailure(error.message());
}

void ServerSource::begin(int depth) {
    if (depth > 0) {
        ServerRowSource::begin(depth);
        return;
    }
    // This must be read before `setManual(true)`, or every unit would seem to be joined.
    joined_ = connection_.isManual();
    if (!joined_ && !connection_.setManual(true))
        throw SourceFailure("伺服器無法開始交易");
}

void ServerSource::commit(int depth) {
    if (depth > 0 || joined_)
        return;
    if (!connection_.commit())
        throw SourceFailure("伺服器未確認交易");
    // Reached only after a confirmed commit; a failed one throws with manual mode still on.
    connection_.setManual(false);
}

void ServerSource::rollback(int depth) noexcept {
    if (depth == 0 && joined_)
        return; // the one who opened the transaction ends it
    ServerRowSource::rollback(depth);
}

} // namespace pdvex::touch
