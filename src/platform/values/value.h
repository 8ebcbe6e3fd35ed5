#pragma once

#include "platform/values/decimal.h"

#include <QDate>
#include <QString>

#include <compare>
#include <variant>

namespace pdvex {

/// What a field or a variable holds: a text, a number, a date or a logical. There is no null.
class Value {
public:
    enum class Kind { Text, Number, Date, Logical };

    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(Decimal number) : held_(number) {}
    Value(QDate date) : held_(date) {}
    Value(std::same_as<bool> auto logical) : held_(logical) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number) : held_(Decimal(number)) {}

    /// No text, 0, the empty date or false.
    static Value empty(Kind kind);

    Kind kind() const { return Kind(held_.index()); }
    bool isEmpty() const;

    /// Each gives its own empty value when another kind is held.
    QString text() const { return as<QString>(); }
    Decimal number() const { return as<Decimal>(); }
    QDate date() const { return as<QDate>(); }
    bool logical() const { return as<bool>(); }

    /// Any kind as people read it: dates in the current form, logicals as "T" and "F".
    QString toString() const;

    bool operator==(const Value&) const = default;

private:
    template <class T>
    T as() const {
        const T* held = std::get_if<T>(&held_);
        return held ? *held : T();
    }

    std::variant<QString, Decimal, QDate, bool> held_;
};

/// As the store orders keys: texts by plain bytes.
std::strong_ordering compareAsKeys(const Value& a, const Value& b);
/// As lists are shown to people: texts as in Big5.
std::strong_ordering compareForLists(const Value& a, const Value& b);

} // namespace pdvex
