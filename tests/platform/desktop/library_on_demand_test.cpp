#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace pdvex {
namespace {

using testing::HasSubstr;

TEST(LibraryOnDemand, CallsAFunctionOfALibraryLoadedAtItsFirstCall) {
    EXPECT_STREQ(PDVEX_ON_DEMAND("libz.so.1", zlibVersion)(), ZLIB_VERSION);
    EXPECT_EQ(PDVEX_ON_DEMAND("libz.so.1", crc32)(0, reinterpret_cast<const Bytef*>("abc"), 3), 0x352441c2u);
}

TEST(LibraryOnDemand, NamesTheLibraryOrTheFunctionThatIsMissing) {
    LibraryOnDemand missing("libpdvex-absent.so.1");
    try {
        missing.resolve("anything");
        FAIL() << "an absent library loaded";
    } catch (const Error& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("無法載入程式庫 libpdvex-absent.so.1"));
    }
    try {
        LibraryOnDemand::named("libz.so.1").resolve("pdvex_absent_function");
        FAIL() << "an absent function was found";
    } catch (const Error& error) {
        EXPECT_THAT(error.message().toStdString(),
                    HasSubstr("程式庫 libz.so.1 沒有函數 pdvex_absent_function"));
    }
    EXPECT_NE(LibraryOnDemand::named("libz.so.1").resolve("zlibVersion"), nullptr)
        << "a function asked for in vain leaves the library usable";
}

} // namespace
} // namespace pdvex
