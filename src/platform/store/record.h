#pragma once

#include "platform/store/field.h"

#include <QHash>

#include <memory>
#include <vector>

namespace pdvex {

/// The hidden, increasing id of a stored row: its identity and its place in the stored order.
using RowId = qint64;

/// The columns that a set of records has in common.
class Shape {
public:
    /// `table` is the table whose rows the records are, if they are any table's.
    explicit Shape(const Fields& fields = {}, const Table* table = nullptr);

    const Fields& fields() const { return fields_; }
    const Table* table() const { return table_; }
    int size() const { return int(fields_.size()); }

    /// That very field, else the first of its name; -1 when there is none.
    int find(const Field& field) const;
    /// By "name" or "table.name", whatever the case; -1 when there is none.
    int find(const QString& name) const;

private:
    friend class Field;
    void add(const Field& field);

    Fields fields_;
    QHash<QString, int> firstByName_;
    const Table* table_;
};

using ShapePtr = std::shared_ptr<const Shape>;

/// One row, as a plain value: changing it changes nothing stored.
/// Asking for a field that its shape lacks throws Error.
class Record {
public:
    /// A new row with every field empty.
    explicit Record(ShapePtr shape);
    explicit Record(const Table& table);
    /// A row as the store read it.
    Record(ShapePtr shape, std::vector<Value> values, RowId id);

    QString operator[](const Text& field) const { return value(field).text(); }
    QString operator[](const Memo& field) const { return value(field).text(); }
    Decimal operator[](const Number& field) const { return value(field).number(); }
    int operator[](const Integer& field) const { return int(value(field).number().toInt()); }
    QDate operator[](const Date& field) const { return value(field).date(); }
    bool operator[](const Logical& field) const { return value(field).logical(); }

    const Value& value(const Field& field) const { return values_[indexOf(field)]; }
    const Value& at(int index) const { return values_[index]; }

    /// Rounds to the field's decimals; throws Refusal, and keeps the old value, when it is too wide.
    Record& set(const Field& field, const Value& value) { return setAt(indexOf(field), value); }
    Record& setIfEmpty(const Field& field, const Value& to) {
        return value(field).isEmpty() ? set(field, to) : *this;
    }
    Record& setAt(int index, const Value& value);
    Record& add(const Field& field, const Decimal& amount) {
        return set(field, value(field).number() + amount);
    }
    /// Takes every value of `source` for which it has a field of the same name and kind.
    Record& assign(const Record& source);
    Record& assign(const Record& source, const Fields& fields);

    /// 0 until the row is stored.
    RowId id() const { return id_; }
    void setId(RowId id) { id_ = id; }
    const Shape& shape() const { return *shape_; }
    const ShapePtr& sharedShape() const { return shape_; }

    bool operator==(const Record& other) const { return id_ == other.id_ && values_ == other.values_; }

private:
    int indexOf(const Field& field) const;

    ShapePtr shape_;
    std::vector<Value> values_;
    RowId id_ = 0;
};

} // namespace pdvex
