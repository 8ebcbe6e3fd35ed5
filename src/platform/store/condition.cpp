/*
 * Builds tests as flat lists of pieces: SQL text, fields and values. Values stay separate pieces
 * and never become part of the SQL text. An empty list stands for "every row", and the operators
 * treat it apart, so that no dangling AND, OR or NOT arises.
 */
#include "platform/store/condition.h"

#include "platform/values/text.h"

namespace pdvex {
namespace {

using Pieces = std::vector<Condition::Piece>;

// Keeps only the pointer, so the text must outlive the condition, as a literal does. This goes for
// the sign given to compared() too.
Condition::Piece sql(const char* text) {
    return Condition::Piece(std::in_place_index<0>, text);
}

// Field::conform() trims texts in the same way, so "AB  " finds a stored "AB".
Condition::Piece bound(const Value& value) {
    return value.kind() == Value::Kind::Text ? Value(trimmedRight(value.text())) : value;
}

Condition never() {
    return Condition({sql("1 = 0")});
}

// The brackets keep the pair whole inside a larger test: (a || b) && c gives "((a OR b) AND c)".
Condition joined(const Condition& a, const char* word, const Condition& b) {
    Pieces pieces{sql("(")};
    pieces.insert(pieces.end(), a.pieces().begin(), a.pieces().end());
    pieces.push_back(sql(word));
    pieces.insert(pieces.end(), b.pieces().begin(), b.pieces().end());
    pieces.push_back(sql(")"));
    return Condition(std::move(pieces));
}

/// The pattern matches the field's start.
Condition like(const Field& field, const QString& pattern) {
    return Condition({field, sql(" LIKE "), Value(pattern + '%'), sql(" ESCAPE '!'")});
}

} // namespace

Condition operator&&(const Condition& a, const Condition& b) {
    return a.pieces_.empty() ? b : b.pieces_.empty() ? a : joined(a, " AND ", b);
}

// One side that holds for every row makes the whole hold for every row.
Condition operator||(const Condition& a, const Condition& b) {
    return a.pieces_.empty() || b.pieces_.empty() ? Condition() : joined(a, " OR ", b);
}

// Nested as a balanced tree, since a parser nests brackets only so deep.
Condition anyOf(std::span<const Condition> conditions) {
    if (conditions.empty())
        return never();
    if (conditions.size() == 1)
        return conditions.front();
    // Halving lets 1000 conditions nest about 10 deep instead of 999.
    const size_t half = conditions.size() / 2;
    return anyOf(conditions.first(half)) || anyOf(conditions.subspan(half));
}

Condition Condition::operator!() const {
    // The opposite of "every row" is no row. Otherwise the empty left side gives "(NOT ...)".
    return pieces_.empty() ? never() : joined({}, "NOT ", *this);
}

Condition compared(const Field& field, const char* sign, const Field& other) {
    return Condition({field, sql(sign), other});
}

Condition compared(const Field& field, const char* sign, const Value& value) {
    return Condition({field, sql(sign), bound(value)});
}

Condition between(const Field& field, const Value& first, const Value& last) {
    return field >= first && field <= last;
}

Condition oneOf(const Field& field, const std::vector<Value>& values) {
    if (values.empty())
        return never();
    Pieces pieces{field};
    for (const Value& value : values) {
        // Only the field is there before the first value, which therefore opens the list.
        pieces.push_back(sql(pieces.size() == 1 ? " IN (" : ", "));
        pieces.push_back(bound(value));
    }
    pieces.push_back(sql(")"));
    return Condition(std::move(pieces));
}

// In byte order, what begins with "AB" lies between "AB" and "AB" followed by the highest code
// point.
Condition beginsWith(const Field& field, const QString& start) {
    // A range, so that an index serves it.
    return between(field, start, trimmedRight(start) + QString::fromUcs4(U"\U0010FFFF"));
}

Condition contains(const Field& field, const QString& part) {
    // '!' is doubled first, or the marks set before '%' and '_' would be doubled as well: "5%!"
    // becomes "5!%!!".
    return like(field, '%' + QString(part).replace('!', "!!").replace('%', "!%").replace('_', "!_"));
}

Condition containsPattern(const Field& field, const QString& pattern) {
    return beginsWithPattern(field, '%' + pattern);
}

Condition beginsWithPattern(const Field& field, const QString& pattern) {
    // Only the escape sign is doubled, so "%" and "_" keep working as wildcards.
    return like(field, QString(pattern).replace('!', "!!"));
}

Condition equalsIfGiven(const Field& field, const Value& value) {
    return value.isEmpty() ? Condition() : field == value;
}

} // namespace pdvex
