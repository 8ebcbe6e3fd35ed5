#pragma once

#include "platform/values/value.h"

#include <QMap>
#include <QStringList>

namespace pdvex {

class Field;
class Record;

/// The variables that layouts and site programs find by name, whatever the case.
class Scope {
public:
    Scope() = default;
    Scope(std::initializer_list<std::pair<QString, Value>> variables);

    Scope& set(const QString& name, const Value& value);
    /// Adds each field under its type letter (c, n, d or l) and its name, as in `cTradeno`.
    Scope& setFields(const Record& row);
    /// The name that setFields() gives the field.
    static QString nameOf(const Field& field);
    /// Takes every variable of `other`; where both have one, that of `other` holds.
    Scope& merge(const Scope& other);

    /// Null when there is none. The pointer lasts until the scope is changed.
    const Value* find(const QString& name) const;
    /// As they were first spelt, in alphabetical order.
    QStringList names() const;

private:
    struct Variable {
        QString name;
        Value value;
    };

    QMap<QString, Variable> byLowerName_;
};

} // namespace pdvex
