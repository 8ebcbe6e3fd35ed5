/*
 * Checks the two ways of writing an amount as text, a secret cost code and Chinese capital
 * numerals, against tables of worked cases.
 */
#include "core/amount_texts.h"
#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

TEST(AmountTexts, ACostCodeReplacesEachSymbolOnce) {
    // The code lists the signs for 0 to 9, then point, plus and minus: 1234.50 gives BCDE, K, FA.
    // Amounts are rounded first, and a symbol beyond a short code becomes a blank.
    const std::tuple<Decimal, const char*, int, const char*> cases[] = {
        {1234.5_d, "ABCDEFGHIJKLM", 2, "BCDEKFA"}, {-12.345_d, "ABCDEFGHIJKLM", 2, "MBCKDF"},
        {105, "1234567890.+-", 0, "216"}, // a code character that is a digit stays as it is
        {99.5_d, "ABCDEFGHIJKLM", 0, "BAA"},       {-7, "ABCDEFG", 1, "   A"},
    };
    for (const auto& [amount, code, decimals, coded] : cases)
        EXPECT_EQ(ntop(amount, code, decimals), coded) << amount.toString().toStdString() << ' ' << code;
}

TEST(AmountTexts, CapitalNumeralsWriteNothingForAZero) {
    const std::pair<Decimal, const char*> cases[] = {
        {1230, "壹仟貳佰參拾圓整"},
        {10005, "壹萬伍圓整"},
        {1000000, "壹佰萬圓整"},
        {20000000, "貳仟萬圓整"},
        {99999999, "玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖圓整"},
        {12.5_d, "壹拾參圓整"},
        {-15, "＜負＞壹拾伍圓整"},
        {0, "圓整"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(capprice(amount), text) << amount.toString().toStdString();
    // One hundred million is the first amount refused.
    EXPECT_THROW(capprice(100000000), Error);
}

} // namespace
} // namespace pdvex::test
