/*
 * Checks numbers by a weighted digit sum that must be a multiple of 10. chkid() trims the number
 * and picks the test by kind; each test first matches the whole form, so the digit lookups after
 * it stay in range.
 */
#include "core/identity_numbers.h"

#include <QRegularExpression>

namespace pdvex {
namespace {

int digitAt(const QString& number, int index) {
    return number[index].digitValue();
}

bool isCompanyNumber(const QString& number) {
    static const QRegularExpression eightDigits("^[0-9]{8}$");
    if (!eightDigits.match(number).hasMatch())
        return false;
    constexpr int kWeights[] = {1, 2, 1, 2, 1, 2, 4, 1};
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int product = digitAt(number, i) * kWeights[i];
        // A product counts by its digits: 6 times 2 is 12 and adds 3. So 12345675 adds up to 39
        // and passes only through its seventh digit, 7.
        sum += product / 10 + product % 10;
    }
    // A 7 in the seventh place gives 28, which counts as 10 or as 1.
    return sum % 10 == 0 || (number[6] == u'7' && (sum + 1) % 10 == 0);
}

bool isPersonalNumber(const QString& number) {
    static const QRegularExpression letterAndNineDigits("^[A-Za-z][0-9]{9}$");
    if (!letterAndNineDigits.match(number).hasMatch())
        return false;
    // The codes of A to Z, in the order of the letters.
    constexpr int kCodes[] = {10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
                              22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};
    const int code = kCodes[number[0].toUpper().unicode() - u'A'];
    // The letter counts as two digits, weighted 1 and 9; the next eight weigh 8 down to 1.
    // A123456789 gives 1 + 120 + 9 = 130, which passes.
    int sum = code / 10 + code % 10 * 9;
    for (int i = 1; i <= 8; ++i)
        sum += digitAt(number, i) * (9 - i);
    sum += digitAt(number, 9);
    return sum % 10 == 0;
}

} // namespace

bool chkid(const QString& kind, const QString& number) {
    const QString trimmed = number.trimmed();
    if (kind == u"C")
        return isCompanyNumber(trimmed);
    if (kind == u"P")
        return isPersonalNumber(trimmed);
    return false;
}

} // namespace pdvex
