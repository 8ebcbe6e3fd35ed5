#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace pdvex {

/// An exact decimal number, for all quantities and money. Rounding is half away from zero.
/// A result of more than 36 digits loses decimals; if that is not enough, Refusal is thrown.
class Decimal {
public:
    static constexpr int kMaxDecimals = 18;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T whole) : units_(whole) {}

    /// `units` × 10^-decimals.
    static Decimal fromUnits(qint64 units, int decimals);
    /// For the borders with scripts, spreadsheets and SQLite only.
    static Decimal fromDouble(double value, int decimals);
    /// Accepts blanks around it, a sign and one point; nothing for any other text.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that the text begins with, or 0.
    static Decimal leading(QStringView text);

    Decimal rounded(int decimals) const;
    Decimal truncated() const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }

    /// The whole part.
    qint64 toInt() const;
    double toDouble() const;
    /// Without trailing zeros: "12.5".
    QString toString() const;
    /// Rounded or filled to exactly these decimals: "12.500".
    QString toString(int decimals) const;

    Decimal operator-() const { return Decimal(-units_, scale_); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Rounded to kMaxDecimals. Throws Refusal when dividing by zero.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

    __extension__ using Units = __int128;

private:
    /// Normalises, so that equal numbers are equal member by member.
    Decimal(Units units, int scale);

    Units units_ = 0;
    int scale_ = 0;
};

/// 12.5_d
Decimal operator""_d(const char* digits);

} // namespace pdvex
