/*
 * Finds fields within a row and keeps the row's values fit for them. A Shape maps names to
 * positions and is shared by many records, while a Record holds its values in the same order.
 * Access by field goes through indexOf() to Shape::find(), and changes by field or position end in
 * setAt(), which conforms the value.
 */
#include "platform/store/record.h"

#include "platform/store/table.h"
#include "platform/values/error.h"

namespace pdvex {

Shape::Shape(const Fields& fields, const Table* table) : table_(table) {
    for (const Field& field : fields)
        add(field);
}

void Shape::add(const Field& field) {
    // size() is still the index that the new field is about to get. Of several fields with one
    // name, the first keeps the entry.
    if (const QString name = field.name().toLower(); !firstByName_.contains(name))
        firstByName_.insert(name, size());
    fields_.push_back(field);
}

int Shape::find(const Field& field) const {
    // The name is tried as given first, which spares toLower() when it is already in lower case.
    int first = firstByName_.value(field.name(), -1);
    if (first < 0)
        first = firstByName_.value(field.name().toLower(), -1);
    // With mop.goodno at 0 and goods.goodno at 1, asking for goods.goodno starts at 0 and finds 1;
    // a goodno of a third table, or of none, falls back to 0.
    if (first < 0 || !fields_[first].table())
        return first;
    for (int i = first; i < size(); ++i) {
        if (fields_[i].is(field))
            return i;
    }
    return first;
}

int Shape::find(const QString& name) const {
    if (!name.contains(u'.'))
        return firstByName_.value(name.toLower(), -1);
    for (int i = 0; i < size(); ++i) {
        if (fields_[i].fullName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Record::Record(ShapePtr shape) : shape_(std::move(shape)) {
    values_.reserve(shape_->fields().size());
    for (const Field& field : shape_->fields())
        values_.push_back(field.emptyValue());
}

Record::Record(const Table& table) : Record(table.shape()) {}

// The values must match the shape's fields in number and order; they are neither counted nor
// conformed here.
Record::Record(ShapePtr shape, std::vector<Value> values, RowId id)
    : shape_(std::move(shape)), values_(std::move(values)), id_(id) {}

Record& Record::setAt(int index, const Value& value) {
    values_[index] = shape_->fields()[index].conform(value);
    return *this;
}

Record& Record::assign(const Record& source) {
    for (int i = 0; i < shape_->size(); ++i) {
        // Fields that the source lacks keep their value, as does the id. If a value is too wide,
        // setAt() throws and the fields before it stay changed.
        const int from = source.shape().find(shape_->fields()[i]);
        if (from >= 0 && source.at(from).kind() == values_[i].kind())
            setAt(i, source.at(from));
    }
    return *this;
}

Record& Record::assign(const Record& source, const Fields& fields) {
    // Unlike the assign() above, a field missing on either side throws Error.
    for (const Field& field : fields)
        set(field, source.value(field));
    return *this;
}

int Record::indexOf(const Field& field) const {
    const int index = shape_->find(field);
    // Stops the -1 of find() from being used as an index into values_.
    if (index < 0)
        throw Error(QString("資料中沒有欄位 %1").arg(field.fullName()));
    return index;
}

} // namespace pdvex
