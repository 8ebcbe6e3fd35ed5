#pragma once

#include "framework/registry.h"
#include "support/scratch_server.h"

/// The tests' own screens of the server mode, which no menu of the program places: a document screen and a
/// document-with-lines screen over the server's documents of kind 1, and a grid of the server's stock rooms.
namespace pdvex::test {

/// The screens "serverhost", "serverlines" and "serverrooms".
void addServerHosts(Registry& registry);
/// The names of those screens.
QStringList serverHostNames();

/// Makes the tables that the screens read, and the log of the server mode. With rows: the documents A1
/// and A2 of kind 1 and A3 of kind 2, lines of A3 and A1, and two stock rooms.
void makeServerHostTables(const ScratchServer& server, bool withRows = true);

} // namespace pdvex::test
