/*
 * Pins down the value types on which fields rest: exact decimals, number pictures, text measured
 * and ordered as Big5, and dates in four forms. The tests call plain functions with literals and
 * need no store or fixture. Many cases sit right at a boundary, where a binary fraction, a half or
 * a split character would show.
 */
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/mask.h"
#include "platform/values/text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace pdvex {
namespace {

TEST(Decimal, ComputesExactly) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(1.10_d, 1.1_d);
    // Nine decimals survive: a thousand times the left side less a millionth of it is 999999999999
    // - 999.999999999.
    EXPECT_EQ(999999999.999_d * 999.999999_d, 999999998999.000000001_d);
    EXPECT_EQ(22 * (3 + 3 * 5_d / 100), 69.3_d);
    // A quotient that does not end is kept to 18 decimals, the last one rounded from 6 to 7.
    EXPECT_EQ((2_d / -3).toString(), "-0.666666666666666667");
    EXPECT_EQ(5 / 0.002_d, 2500);
    EXPECT_LT(-1.5_d, -1.25_d);
    EXPECT_GT(2, 1.999999_d);
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    const std::tuple<Decimal, int, QString> cases[] = {
        {2.5_d, 0, "3"},       {-2.5_d, 0, "-3"}, {1.005_d, 2, "1.01"}, {1.0049_d, 2, "1.00"},
        {-0.004_d, 2, "0.00"}, {7, 3, "7.000"},   {0.05_d, 3, "0.050"}, {9.9995_d, 3, "10.000"}};
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(number.toString(decimals), text);
    // The double nearest to 1.005 lies slightly below it, so rounding its binary value would give
    // 1.00.
    EXPECT_EQ(Decimal::fromDouble(1.005, 2), 1.01_d);
    EXPECT_EQ(Decimal::fromDouble(-9999999999.9999, 4), -9999999999.9999_d);
}

TEST(Decimal, GivesUpDecimalsBeforeItRefuses) {
    const Decimal third = 1_d / 3;
    // Each factor is 999999.999999999999, whose exact square needs 24 decimals. Some may be
    // dropped, but the value must still round to 10 to the 12th.
    EXPECT_EQ((third * 3000000 * (third * 3000000)).rounded(3), 1000000000000);
    // The product is 10 to the 40th; whole numbers have no decimals to give up, so it is refused.
    EXPECT_THROW(100000000000000000000_d * 100000000000000000000_d, Refusal);
    EXPECT_THROW(third / 0, Refusal);
}

TEST(Decimal, ReadsText) {
    EXPECT_EQ(Decimal::parse(u" -.50 "), -0.5_d);
    // The last one is a full-width digit, which does not count as a number.
    for (const char16_t* bad : {u"", u"-", u".", u"1.2.3", u"1e3", u"1,000", u"１"})
        EXPECT_FALSE(Decimal::parse(bad));
    EXPECT_EQ(Decimal::leading(u"  12.5kg"), 12.5_d);
    EXPECT_EQ(Decimal::leading(u"kg"), 0);
}

TEST(Mask, CountsSignAndPointButNoCommas) {
    const Mask mask = Mask::fromPicture(u"9,999.99");
    // The value is rounded before it is measured: 9999.994 becomes 9999.99 and fits, while
    // 9999.995 becomes 10000.00.
    EXPECT_TRUE(mask.fits(9999.994_d));
    EXPECT_FALSE(mask.fits(9999.995_d));
    // The sign takes a place, so -1000.00 is one longer than 9999.99. Format() still shows a
    // number that does not fit.
    EXPECT_FALSE(mask.fits(-1000));
    EXPECT_EQ(mask.format(-123456.789_d), "-123,456.79");
}

TEST(Text, CountsWidthsAsBig5AndNeverSplitsACharacter) {
    EXPECT_EQ(textWidth(u"A線𠀋"), 5);
    // A and 生 take 3 columns and 產 would make 5, so the cut stops at 3; padToWidth fills the
    // fourth with a blank.
    EXPECT_EQ(cutToWidth(u"A生產", 4), "A生");
    EXPECT_EQ(cutToWidth(u"𠀋𠀋", 3), "𠀋");
    EXPECT_EQ(padToWidth(u"A生產", 4), "A生 ");
    EXPECT_EQ(trimmedRight(u" A  "), " A");
}

TEST(Text, OrdersListsByStrokesAndKeysByBytes) {
    EXPECT_TRUE(compareBig5(u"乙", u"丁") < 0);
    EXPECT_TRUE(compareBytes(u"乙", u"丁") > 0);
    // A character that Big5 lacks sorts after those it has.
    EXPECT_TRUE(compareBig5(u"龜", u"简") < 0);
    // The second character is a surrogate pair in UTF-16, whose units are lower than that of ！;
    // comparing code units would reverse the order.
    EXPECT_TRUE(compareBytes(u"！", u"𠀋") < 0);
    // The second byte of 許 is also the ASCII backslash, and a character outside Big5 becomes a
    // question mark.
    EXPECT_EQ(toBig5(u"A許简"), QByteArray("A\xB3\x5C?"));
    EXPECT_EQ(fromBig5("A\xB3\x5C"), "A許");
}

TEST(Dates, ReadBackInEveryForm) {
    const QDate date(2024, 1, 5);
    const std::tuple<DateForm, QString, QString> cases[] = {
        {DateForm::Taiwan, "113.01.05", "1130105"},
        {DateForm::MonthDayYear, "01/05/2024", "01052024"},
        {DateForm::YearMonthDay, "2024/01/05", "24-1-5"},
        {DateForm::DayMonthYear, "05/01/2024", "050124"}};
    for (const auto& [form, shown, typed] : cases) {
        EXPECT_EQ(formatDate(date, form), shown);
        EXPECT_EQ(parseDate(shown, form), date);
        EXPECT_EQ(parseDate(typed, form), date);
    }
}

TEST(Dates, TellTheEmptyDateFromAnImpossibleOne) {
    // Blanks between the points give a result that holds the null date, whereas impossible input
    // gives no result. 112.02.29 is among the latter, as 2023 was no leap year.
    EXPECT_EQ(parseDate(u"   .  .  ", DateForm::Taiwan), QDate());
    for (const char16_t* bad : {u"112.02.29", u"113.13.01", u"113.01", u"0.1.1", u"abc"})
        EXPECT_FALSE(parseDate(bad, DateForm::Taiwan));
    EXPECT_TRUE(compareAsKeys(QDate(), QDate(1000, 1, 1)) < 0);
}

} // namespace
} // namespace pdvex
