#pragma once

#include "platform/store/field.h"

#include <concepts>
#include <span>
#include <variant>
#include <vector>

namespace pdvex {

/// A test on stored rows, written with fields and values:
///
///     between(mop.datadate, first, last) && mop.tradeno == order
///
/// Values are always bound. Texts compare by bytes, with case, and without their trailing blanks.
class Condition {
public:
    /// SQL that every engine reads alike, a column, or a value to bind.
    using Piece = std::variant<const char*, Field, Value>;

    /// Holds for every row, and vanishes when joined with `&&`.
    Condition() = default;
    explicit Condition(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    const std::vector<Piece>& pieces() const { return pieces_; }

    friend Condition operator&&(const Condition& a, const Condition& b);
    friend Condition operator||(const Condition& a, const Condition& b);
    Condition operator!() const;

private:
    std::vector<Piece> pieces_;
};

/// Holds where any of them holds, and nowhere when there are none.
Condition anyOf(std::span<const Condition> conditions);

Condition compared(const Field& field, const char* sign, const Field& other);
Condition compared(const Field& field, const char* sign, const Value& value);

template <class T>
concept AnyField = std::derived_from<T, Field>;

Condition operator==(const AnyField auto& field, const auto& other) {
    return compared(field, " = ", other);
}
Condition operator!=(const AnyField auto& field, const auto& other) {
    return compared(field, " <> ", other);
}
Condition operator<(const AnyField auto& field, const auto& other) {
    return compared(field, " < ", other);
}
Condition operator<=(const AnyField auto& field, const auto& other) {
    return compared(field, " <= ", other);
}
Condition operator>(const AnyField auto& field, const auto& other) {
    return compared(field, " > ", other);
}
Condition operator>=(const AnyField auto& field, const auto& other) {
    return compared(field, " >= ", other);
}

/// Both ends included.
Condition between(const Field& field, const Value& first, const Value& last);
Condition oneOf(const Field& field, const std::vector<Value>& values);
Condition beginsWith(const Field& field, const QString& start);
/// Every character stands for itself.
Condition contains(const Field& field, const QString& part);
/// As contains(), but "%" stands for any run of characters and "_" for any one.
Condition containsPattern(const Field& field, const QString& pattern);
/// As beginsWith(), with the same wildcards.
Condition beginsWithPattern(const Field& field, const QString& pattern);
/// The test of an optional criterion: an empty value asks for nothing.
Condition equalsIfGiven(const Field& field, const Value& value);

} // namespace pdvex
