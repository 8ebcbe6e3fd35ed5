/*
 * Keeps variables in a map keyed by the lower-case name, with the spelling stored beside the
 * value. Every addition goes through set(), so the same rule for duplicates holds for lists, rows
 * and merged scopes.
 */
#include "platform/script/scope.h"

#include "platform/store/record.h"

namespace pdvex {
namespace {

// Text has no case of its own and falls through to `c`.
QChar typeLetter(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Number:
        return 'n';
    case Value::Kind::Date:
        return 'd';
    case Value::Kind::Logical:
        return 'l';
    case Value::Kind::Text:
        break;
    }
    return 'c';
}

} // namespace

Scope::Scope(std::initializer_list<std::pair<QString, Value>> variables) {
    for (const auto& [name, value] : variables)
        set(name, value);
}

Scope& Scope::set(const QString& name, const Value& value) {
    Variable& variable = byLowerName_[name.toLower()];
    // The map has just inserted a blank entry if the name is still empty. After `cName` and then
    // `CNAME` there is one variable, still spelt `cName`, with the second value.
    if (variable.name.isEmpty())
        variable.name = name;
    variable.value = value;
    return *this;
}

Scope& Scope::setFields(const Record& row) {
    // Backwards, so that of two fields with one name the first holds, as it does in the record.
    for (int index = row.shape().size() - 1; index >= 0; --index)
        set(nameOf(row.shape().fields()[index]), row.at(index));
    return *this;
}

QString Scope::nameOf(const Field& field) {
    // Only the first letter is raised and the rest stays: a number field `unitPrice` becomes
    // `nUnitPrice`.
    return typeLetter(field.kind()) + field.name().left(1).toUpper() + field.name().mid(1);
}

Scope& Scope::merge(const Scope& other) {
    // Values of `other` replace those here, but a name known to both keeps the spelling it has
    // here.
    for (const Variable& variable : other.byLowerName_)
        set(variable.name, variable.value);
    return *this;
}

const Value* Scope::find(const QString& name) const {
    const auto found = byLowerName_.constFind(name.toLower());
    return found == byLowerName_.cend() ? nullptr : &found->value;
}

QStringList Scope::names() const {
    QStringList names;
    // The map is ordered by the lower-case key, so capitals do not affect the order.
    for (const Variable& variable : byLowerName_)
        names << variable.name;
    return names;
}

} // namespace pdvex
