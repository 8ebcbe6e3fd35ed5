#pragma once

#include <memory>

namespace pdvex {

class Environment;
class OpenTables;
class ServerMode;

/// The server mode, on the connection that the program's `_xconnectionid` names.
ServerMode& useProgramsConnection(const Environment& environment, ServerMode& server);

/// The connection procedures, the look-ups and the settings of the server. They work on the connection
/// that the program's `_xconnectionid` names, which stays in use after the program ends. A value left
/// out is a null.
void offerServerProcedures(Environment& environment, ServerMode& server,
                           const std::weak_ptr<OpenTables>& open);

} // namespace pdvex
