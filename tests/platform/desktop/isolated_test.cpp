#include "platform/desktop/isolated.h"

#include <gmock/gmock.h>

#include <csignal>
#include <stdexcept>

namespace pdvex {
namespace {

TEST(Isolated, GivesWhatTheWorkReturnedAndNothingWhenItFailedOrDied) {
    EXPECT_EQ(runIsolated([](const char*) { return QByteArray(200'000, 'x'); }), QByteArray(200'000, 'x'));
    EXPECT_EQ(runIsolated([](const char*) { return QByteArray(); }), QByteArray());
    EXPECT_EQ(runIsolated([](const char*) -> QByteArray { throw std::runtime_error("broken"); }),
              std::nullopt);
    EXPECT_EQ(runIsolated([](const char*) -> QByteArray {
                  std::raise(SIGSEGV);
                  return "survived";
              }),
              std::nullopt);
    int changed = 0;
    runIsolated([&changed](const char*) {
        changed = 1;
        return QByteArray();
    });
    EXPECT_EQ(changed, 0) << "the work runs in a copy of the program";
}

} // namespace
} // namespace pdvex
