/*
 * Describes one column and checks the values meant for it. conform() is the gate: it gives back
 * the value in the form to be stored, rounded or trimmed, or throws. A wrong kind is a plain
 * Error, while a value that does not fit is a FieldRefusal.
 */
#include "platform/store/field.h"

#include "platform/store/table.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <limits>

namespace pdvex {
namespace {

/// A name between blanks, or a single blank without one.
QString spaced(const QString& name) {
    return name.isEmpty() ? QString() : ' ' + name + ' ';
}

} // namespace

Field::Field(Table* table, QString name, Type type, int width, int decimals)
    : table_(table), name_(std::move(name)), type_(type), width_(width), decimals_(decimals) {
    // Adds a finished field to its table's shape, which must therefore be constructed before the
    // table's fields.
    if (table)
        table->shape_->add(*this);
}

Value::Kind Field::kind() const {
    switch (type_) {
    case Type::Number:
    case Type::Integer:
        return Value::Kind::Number;
    case Type::Date:
        return Value::Kind::Date;
    case Type::Logical:
        return Value::Kind::Logical;
    case Type::Text:
    case Type::Memo:
        break;
    }
    return Value::Kind::Text;
}

QString Field::fullName() const {
    return table_ ? table_->tableName() + '.' + name_ : name_;
}

Value Field::conform(const Value& value) const {
    if (value.kind() != kind())
        throw Error(QString("欄位 %1 的資料型態不符:%2").arg(fullName(), value.toString()));

    if (kind() == Value::Kind::Number) {
        // Rounded before the test, so surplus decimals alone do not cause a refusal.
        const Decimal number = value.number().rounded(decimals_);
        // An integer may go from -2147483647 to 2147483647; other numbers must fit the field's
        // mask.
        if (type_ == Type::Integer ? number.abs() > std::numeric_limits<qint32>::max() : !mask().fits(number))
            throw FieldRefusal(*this, [number](const QString& name) {
                // The message is built later, from the name passed in, so the function holds
                // copies and no references.
                return QString("數值 %1 超過欄位%2的寬度").arg(number.toString(), spaced(name));
            });
        return number;
    }
    if (kind() == Value::Kind::Text) {
        if (value.text().contains(QChar::Null))
            throw FieldRefusal(*this, [](const QString& name) {
                return QString("欄位%1含有無法儲存的字元").arg(spaced(name));
            });
        const QString text = trimmedRight(value.text());
        // Measured after trimming, so trailing blanks do not count. A memo has no limit here.
        if (type_ == Type::Text && textWidth(text) > width_)
            throw FieldRefusal(*this, [text, width = width_](const QString& name) {
                return QString("「%1」超過欄位%2的寬度 %3").arg(text, spaced(name), QString::number(width));
            });
        return text;
    }
    return value;
}

} // namespace pdvex
