#pragma once

#include <QtGlobal>

namespace pdvex::test {

/// The usual run is short. PDVEX_ABUSE makes it that many times longer, best under the sanitizers.
inline int rounds(int usual) {
    return usual * qMax(1, qEnvironmentVariableIntValue("PDVEX_ABUSE"));
}

} // namespace pdvex::test
