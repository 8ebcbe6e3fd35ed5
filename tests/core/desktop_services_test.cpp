/*
 * Sets up a fake desktop for each case and compares the name getOS builds from version, server
 * edition and bitness.
 */
#include "core/desktop_services.h"
#include "support/fake_desktop.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

TEST(DesktopServices, TheSystemIsNamedWithItsBitness) {
    // One version can have two names: 6.01 is WIN7 or, with the server edition, WIN2008R2. 6.02
    // has a name only without that edition. An unknown system still reports its bitness.
    const std::tuple<const char*, bool, bool, const char*> cases[] = {
        {"Windows 6.01", false, true, "WIN7 (64-bit)"},
        {"Windows 6.01", true, true, "WIN2008R2 (64-bit)"},
        {"Windows 6.02", true, false, "(Unknown) (32-bit)"},
        {"Windows 6.02", false, false, "WIN8 (32-bit)"},
        {"Windows 6.00", true, false, "WIN2008 (32-bit)"},
        {"Windows 5.01", false, false, "WINXP (32-bit)"},
        {"Windows 10.00", false, true, "(Unknown) (64-bit)"},
        {"Linux 4.19.0-amd64", false, true, "(Unknown) (64-bit)"},
    };
    for (const auto& [system, server, bits64, name] : cases) {
        FakeDesktop desktop;
        desktop.system = system;
        desktop.serverEdition = server;
        desktop.bits64 = bits64;
        EXPECT_EQ(getOS(desktop), name) << system;
    }
}

} // namespace
} // namespace pdvex::test
