#pragma once

#include "platform/values/error.h"
#include "platform/values/mask.h"
#include "platform/values/value.h"

#include <QString>

#include <functional>
#include <vector>

namespace pdvex {

class Table;

/// The description of one column: of a table, or, without one, of a row set built at run time.
class Field {
public:
    enum class Type { Text, Number, Integer, Date, Logical, Memo };

    /// With a table, the field becomes that table's next column.
    Field(Table* table, QString name, Type type, int width = 0, int decimals = 0);

    const QString& name() const { return name_; }
    Type type() const { return type_; }
    Value::Kind kind() const;
    /// Texts: Big5 bytes. Numbers: sign, digits and point. Memos: 0, unlimited.
    int width() const { return width_; }
    int decimals() const { return decimals_; }
    Mask mask() const { return {width_, decimals_}; }
    const Table* table() const { return table_; }
    /// "table.field", for messages.
    QString fullName() const;

    /// The same column of the same table.
    bool is(const Field& other) const { return table_ == other.table_ && name_ == other.name_; }
    /// A free-standing field of the same type.
    Field renamed(const QString& name) const { return {nullptr, name, type_, width_, decimals_}; }

    Value emptyValue() const { return Value::empty(kind()); }
    /// The value as it is stored: a number rounded, a text without trailing blanks.
    /// Throws Refusal when it is too wide.
    Value conform(const Value& value) const;

private:
    const Table* table_;
    QString name_;
    Type type_;
    int width_;
    int decimals_;
};

using Fields = std::vector<Field>;

/// A value that a field cannot hold. Its text names the field by table and column, for a log or a site
/// programmer; a screen names it as its own label does instead.
class FieldRefusal : public Refusal {
public:
    /// `wording` gives the text with the field named as given, or not at all for an empty name.
    FieldRefusal(const Field& field, std::function<QString(const QString& name)> wording)
        : Refusal(wording(field.fullName())), field_(field), wording_(std::move(wording)) {}

    const Field& field() const { return field_; }
    /// The same refusal, with the field named so: a label, or nothing.
    Refusal naming(const QString& name) const { return Refusal(wording_(name)); }

private:
    Field field_;
    std::function<QString(const QString&)> wording_;
};

// The typed fields. They add only the C++ type that Record::operator[] gives.

struct Text : Field {
    Text(Table* table, const QString& name, int width) : Field(table, name, Type::Text, width) {}
    Text(const QString& name, int width) : Text(nullptr, name, width) {}
};

struct Number : Field {
    Number(Table* table, const QString& name, int width, int decimals = 0)
        : Field(table, name, Type::Number, width, decimals) {}
    Number(const QString& name, int width, int decimals = 0) : Number(nullptr, name, width, decimals) {}
};

struct Integer : Field {
    Integer(Table* table, const QString& name) : Field(table, name, Type::Integer, 11) {}
    explicit Integer(const QString& name) : Integer(nullptr, name) {}
};

struct Date : Field {
    Date(Table* table, const QString& name) : Field(table, name, Type::Date, 8) {}
    explicit Date(const QString& name) : Date(nullptr, name) {}
};

struct Logical : Field {
    Logical(Table* table, const QString& name) : Field(table, name, Type::Logical, 1) {}
    explicit Logical(const QString& name) : Logical(nullptr, name) {}
};

struct Memo : Field {
    Memo(Table* table, const QString& name) : Field(table, name, Type::Memo) {}
    explicit Memo(const QString& name) : Memo(nullptr, name) {}
};

} // namespace pdvex
