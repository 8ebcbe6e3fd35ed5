#include "core/identity_numbers.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

TEST(IdentityNumbers, TheCheckDigitOfCompanyAndPersonalNumbers) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"C", "22099131", true},     {"C", " 04595257 ", true},
        {"C", "22099130", false}, // one short of ten, and no 7 in the seventh place
        {"C", "12345675", true},  // one short of forty, with a 7 there
        {"C", "2209913", false},     {"C", "220991310", false},
        {"C", "2209913A", false}, // no letter stands for a 0
        {"C", "00000000", true},     {"P", "A123456789", true},
        {"P", "a123456789", true},   {"P", "A123456788", false},
        {"P", "1123456789", false},  {"P", "A12345678", false}, // nine characters
        {"P", "A1234567899", false}, {"P", "A12345678X", false},
        {"p", "A123456789", false},  {"X", "22099131", false},
    };
    for (const auto& [kind, number, passes] : cases)
        EXPECT_EQ(chkid(kind, number), passes) << kind << ' ' << number;
}

} // namespace
} // namespace pdvex::test
