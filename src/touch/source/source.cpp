/*
 * Pairs the chosen rows with their side, so that table names always fit the rows.
 */
#include "touch/source/source.h"

namespace pdvex::touch {

Source Sources::current(bool serverMode) const {
    if (serverMode) {
        if (!server)
            throw SourceFailure("no server connection");
        return {*server, Side::Server};
    }
    // `local` must be set before this call, as only `server` is tested for null.
    return {*local, Side::Local};
}

} // namespace pdvex::touch
