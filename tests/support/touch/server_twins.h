#pragma once

#include "support/scratch_server.h"
#include "touch/source/server_source.h"

/// The server's twins of a test's host: tables of a new database on the PostgreSQL of ./test, reached
/// through its ODBC driver as a host in server mode reaches its server.
namespace pdvex::touch::test {

class ServerTwins {
public:
    /// Whether the tests have a server to make the twins on.
    static bool configured();
    /// Skips the running test, saying that the tests have no server.
    static void skipTest();

    /// Makes the tables of the databases. A table that more than one declares, each with the fields it
    /// reads, is made once with the fields of all of them.
    explicit ServerTwins(const std::vector<Database>& databases);

    /// The host's source on its connection.
    ServerSource& source() { return *source_; }
    /// The server ends the host's connection, as a server that stops answering would.
    void down();
    /// The host connects again; its source before this one is gone.
    ServerSource& back();
    /// A connection of another terminal of its own.
    std::unique_ptr<ServerConnection> connect() const;

private:
    pdvex::test::ScratchServer scratch_;
    std::unique_ptr<ServerConnection> connection_;
    std::unique_ptr<ServerSource> source_;
};

} // namespace pdvex::touch::test
