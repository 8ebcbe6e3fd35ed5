/*
 * Keeps a number as a 128-bit count of units and a number of decimals, and calculates on these
 * integers. Computed results pass through the private constructor, which drops excess decimals,
 * checks the size and strips trailing zeros. Addition and multiplication give up decimals when the
 * integers overflow.
 */
#include "platform/values/decimal.h"

#include "platform/values/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pdvex {
namespace {

using Units = Decimal::Units;

// Leaves room below the 128-bit limit of about 1.7 × 10^38: two numbers of this size with equal
// scales still add without overflow.
constexpr int kMaxDigits = 36;

// 10^0 to 10^38, the highest power of ten that fits in Units. An index must stay within 0 to 38.
constexpr auto kPowers = [] {
    std::array<Units, 39> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

[[noreturn]] void overflow() {
    throw Refusal("數值太大,無法計算");
}

Units magnitude(Units units) {
    return units < 0 ? -units : units;
}

// Rounds on the magnitude because integer division cuts toward zero: 125 less one digit gives 13,
// and -125 gives -13.
Units dropDigits(Units units, int digits) {
    const Units quotient = (magnitude(units) + kPowers[digits] / 2) / kPowers[digits];
    return units < 0 ? -quotient : quotient;
}

/// How many characters at the start of the text read as a number.
qsizetype numberLength(QStringView text) {
    qsizetype length = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    bool point = false;
    bool digits = false;
    for (; length < text.size(); ++length) {
        if (text[length] >= u'0' && text[length] <= u'9')
            digits = true;
        else if (text[length] != u'.' || std::exchange(point, true))
            break;
    }
    // A sign or point without a digit is no number, so "-." gives 0. "5." and ".5" count whole,
    // and "12.5.3" stops before its second point.
    return digits ? length : 0;
}

} // namespace

Decimal::Decimal(Units units, int scale) : units_(units), scale_(scale) {
    // First counts what must go, then drops it in one step, since rounding twice could carry 1.49
    // to 1.5 and then to 2. Whole digits cannot be dropped, hence the bound by scale_.
    int excess = std::max(0, scale_ - kMaxDecimals);
    while (excess < scale_ && magnitude(units_) / kPowers[excess] >= kPowers[kMaxDigits])
        ++excess;
    if (excess > 0) {
        units_ = dropDigits(units_, excess);
        scale_ -= excess;
    }
    // Exactly 10^36 passes; rounding up a row of nines can reach it.
    if (magnitude(units_) > kPowers[kMaxDigits])
        overflow();
    // 12.50 becomes 125 units with one decimal. Zero ends with scale 0 whatever scale it came
    // with.
    for (; scale_ > 0 && units_ % 10 == 0; --scale_)
        units_ /= 10;
}

Decimal Decimal::fromUnits(qint64 units, int decimals) {
    return Decimal(units, decimals);
}

Decimal Decimal::fromDouble(double value, int decimals) {
    if (!std::isfinite(value) || std::abs(value) >= 1e30)
        overflow();
    // Going through the 15 digits that a double holds makes 1.005 round as it is written.
    const int wholeDigits = std::abs(value) < 1 ? 0 : int(std::log10(std::abs(value))) + 1;
    // 1.005 has one whole digit, so it is read to 14 decimals as 1005 × 10^11 units and then
    // rounds to 1.01 at two decimals.
    const int scale = std::max(0, 15 - wholeDigits);
    return Decimal(Units(std::round(value * double(kPowers[scale]))), scale).rounded(decimals);
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty() || numberLength(text) != text.size())
        return std::nullopt;

    Units units = 0;
    int scale = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.')
            point = true;
        if (!c.isDigit())
            continue;
        // Stops at 36 significant digits or at 19 decimals, one more than is kept, so that the
        // constructor can round by it. Past the point the remaining digits are ignored; before it
        // they would change the size of the number, so the text is refused.
        if (units >= kPowers[kMaxDigits - 1] || scale > kMaxDecimals) {
            if (!point)
                return std::nullopt;
            break;
        }
        units = units * 10 + c.digitValue();
        scale += point;
    }
    return Decimal(text.startsWith(u'-') ? -units : units, scale);
}

// "12.5kg" gives 12.5. Without a number the piece handed to parse is empty and its refusal becomes
// 0, as does that of a whole part too long to hold.
Decimal Decimal::leading(QStringView text) {
    text = text.trimmed();
    return parse(text.first(numberLength(text))).value_or(0);
}

Decimal Decimal::rounded(int decimals) const {
    decimals = std::max(0, decimals);
    return decimals >= scale_ ? *this : Decimal(dropDigits(units_, scale_ - decimals), decimals);
}

Decimal Decimal::truncated() const {
    return Decimal(units_ / kPowers[scale_], 0);
}

qint64 Decimal::toInt() const {
    const Units whole = units_ / kPowers[scale_];
    // The range is symmetrical, so the lowest qint64 is refused as well.
    if (magnitude(whole) > std::numeric_limits<qint64>::max())
        overflow();
    return qint64(whole);
}

double Decimal::toDouble() const {
    return double(units_) / double(kPowers[scale_]);
}

QString Decimal::toString() const {
    std::array<char, 48> buffer;
    auto first = buffer.end();
    Units rest = magnitude(units_);
    // Writes from the right. Going on while digits <= scale_ puts a zero before the point: 5 units
    // with two decimals give "0.05", and zero gives "0".
    for (int digits = 0; rest > 0 || digits <= scale_; ++digits, rest /= 10) {
        if (digits == scale_ && digits > 0)
            *--first = '.';
        *--first = char('0' + int(rest % 10));
    }
    if (units_ < 0)
        *--first = '-';
    return QString::fromLatin1(&*first, buffer.end() - first);
}

QString Decimal::toString(int decimals) const {
    const Decimal shown = rounded(decimals);
    QString text = shown.toString();
    // A whole number has no point yet: 12 with three decimals becomes "12." and then "12.000".
    if (shown.scale_ == 0 && decimals > 0)
        text += u'.';
    text.resize(text.size() + std::max(0, decimals - shown.scale_), u'0');
    return text;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.scale_ < b.scale_)
        return b + a;
    Units sum = 0;
    // Brings b to the finer scale of a. If that overflows, a gives up one decimal and the addition
    // starts again, at the latest until the scales are equal.
    if (__builtin_mul_overflow(b.units_, kPowers[a.scale_ - b.scale_], &sum) ||
        __builtin_add_overflow(sum, a.units_, &sum))
        return a.rounded(a.scale_ - 1) + b;
    return Decimal(sum, a.scale_);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.scale_ < b.scale_)
        return b * a;
    Units product = 0;
    if (!__builtin_mul_overflow(a.units_, b.units_, &product))
        return Decimal(product, a.scale_ + b.scale_);
    // With both factors whole there are no decimals left to give up. Otherwise the factor with
    // more decimals loses one and the product is tried again.
    if (a.scale_ == 0)
        overflow();
    return a.rounded(a.scale_ - 1) * b;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.isZero())
        throw Refusal("除數為零,無法計算");
    // Long division, to one digit more than is kept so that the constructor rounds.
    const Units divisor = magnitude(b.units_);
    Units quotient = magnitude(a.units_) / divisor;
    Units rest = magnitude(a.units_) % divisor;
    int scale = a.scale_ - b.scale_;
    // A negative scale must be worked up to 0 even without a remainder: 6 / 0.5 starts as 6 / 5 =
    // 1 rest 1 at scale -1, and one step gives 12 at scale 0.
    for (; scale < 0 || (rest != 0 && scale <= Decimal::kMaxDecimals); ++scale) {
        if (quotient >= kPowers[kMaxDigits]) {
            if (scale < 0)
                overflow();
            break;
        }
        quotient = quotient * 10 + rest * 10 / divisor;
        rest = rest * 10 % divisor;
    }
    return Decimal((a.units_ < 0) != (b.units_ < 0) ? -quotient : quotient, scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.scale_ == b.scale_)
        return a.units_ <=> b.units_;
    // Compares whole parts, then fractions brought to 18 decimals, as scaling the full units could
    // overflow. Both parts carry the sign, so negative numbers order correctly.
    const auto split = [](const Decimal& d) {
        return std::pair(d.units_ / kPowers[d.scale_],
                         d.units_ % kPowers[d.scale_] * kPowers[Decimal::kMaxDecimals - d.scale_]);
    };
    return split(a) <=> split(b);
}

// Digit separators are removed before parsing. A literal that parse refuses, such as one with an
// exponent, throws from value().
Decimal operator""_d(const char* digits) {
    return Decimal::parse(QString::fromLatin1(digits).remove(u'\'')).value();
}

} // namespace pdvex
