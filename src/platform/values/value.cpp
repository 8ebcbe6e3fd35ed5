/*
 * Orders, empties and prints values according to their kind. The two public orders share one
 * routine and differ in the function that compares texts.
 */
#include "platform/values/value.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace pdvex {
namespace {

std::strong_ordering compare(const Value& a, const Value& b, decltype(compareBytes)* compareTexts) {
    // Kinds are compared first, in the order of the enum, because an accessor for another kind
    // would give an empty value and make unlike values look equal.
    if (a.kind() != b.kind())
        return a.kind() <=> b.kind();
    switch (a.kind()) {
    case Value::Kind::Text:
        return compareTexts(a.text(), b.text());
    case Value::Kind::Number:
        return a.number() <=> b.number();
    case Value::Kind::Date:
        // The empty date has the lowest possible day number, so it sorts first.
        return a.date().toJulianDay() <=> b.date().toJulianDay();
    case Value::Kind::Logical:
        break;
    }
    return a.logical() <=> b.logical();
}

} // namespace

Value Value::empty(Kind kind) {
    switch (kind) {
    case Kind::Number:
        return Decimal();
    case Kind::Date:
        return QDate();
    case Kind::Logical:
        return false;
    case Kind::Text:
        break;
    }
    // A default Value holds the variant's first alternative, an empty text.
    return {};
}

bool Value::isEmpty() const {
    // A text of blanks counts as empty here, although it does not equal the empty text.
    return kind() == Kind::Text ? isBlank(text()) : *this == empty(kind());
}

QString Value::toString() const {
    switch (kind()) {
    case Kind::Number:
        return number().toString();
    case Kind::Date:
        return formatDate(date());
    case Kind::Logical:
        return logical() ? "T" : "F";
    case Kind::Text:
        break;
    }
    return text();
}

std::strong_ordering compareAsKeys(const Value& a, const Value& b) {
    return compare(a, b, compareBytes);
}

std::strong_ordering compareForLists(const Value& a, const Value& b) {
    return compare(a, b, compareBig5);
}

} // namespace pdvex
