/*
 * Pins the exact text of pictures, comma-grouped numbers and dates, with their edge cases.
 */
#include "core/formats.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

TEST(Formats, Pictures) {
    EXPECT_EQ(getimk(14, "4"), "999999999.9999");
    EXPECT_EQ(getimk(5, "0"), "99999");
    EXPECT_EQ(getimk(5, " "), "99999");
    EXPECT_EQ(getimk(5, "x"), "9999.");
    EXPECT_EQ(getpiccomma(15, 2), "9,999,999,999.99");
    EXPECT_EQ(getpiccomma(10, 2), "999,999.99");
    EXPECT_EQ(getpiccomma(12, 0), "9,999,999,999");
}

TEST(Formats, GetcommaAlignsAndNeverCutsDigitsOrTheSign) {
    // The commas that the integer places need come on top of width: 12 with 2 decimals leaves nine
    // places, so two commas make 14 characters. A number that is too long sheds decimals by
    // rounding, as 123456.5 becomes 123457, and may still end up wider than asked.
    const struct {
        Decimal value;
        int width, decimals;
        const char* text;
    } cases[] = {
        {9876543.256_d, 12, 2, "  9,876,543.26"},
        {-5678.5_d, 10, 2, "   -5,678.50"},
        {-0.004_d, 8, 2, "     0.00"},
        {0.5_d, 6, 2, "  0.50"},
        {-123456789, 6, 0, "-123,456,789"},
        {-1234.56_d, 6, 2, "-1,234.6"},
        {123456.5_d, 6, 2, "123457"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(getcomma(expected.value, expected.width, expected.decimals), expected.text);
}

TEST(Formats, Dates) {
    EXPECT_EQ(capdate(QDate(2023, 12, 31)), "DEC. 31 ,2023");
    EXPECT_EQ(capdate(QDate(2024, 5, 1)), "MAY 1 ,2024");
    EXPECT_EQ(capdate(QDate()), "");
    EXPECT_EQ(GetMmaxday(2024, 2), 29);
    EXPECT_EQ(GetMmaxday(2023, 2), 28);
    EXPECT_EQ(GetMmaxday(2023, 12), 31);
    // Month 13 gives 0 instead of rolling into the next year.
    EXPECT_EQ(GetMmaxday(2023, 13), 0);
}

} // namespace
} // namespace pdvex::test
