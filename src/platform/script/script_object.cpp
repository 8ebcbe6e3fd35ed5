#include "platform/script/script_object.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"

namespace pdvex {

ScriptObjectPtr ScriptValue::asObject() const {
    const auto* object = std::get_if<ScriptObjectPtr>(&held_);
    return object ? *object : nullptr;
}

Value ScriptValue::value() const {
    if (isUndefined())
        return {};
    if (!asValue())
        throw Error("此處須為文字、數字、日期或邏輯值");
    return *asValue();
}

Value ScriptValue::value(Value::Kind kind) const {
    switch (kind) {
    case Value::Kind::Number:
        return number();
    case Value::Kind::Date:
        return date();
    case Value::Kind::Logical:
        return logical();
    case Value::Kind::Text:
        break;
    }
    return text();
}

Decimal ScriptValue::number() const {
    const Value held = value();
    if (held.kind() == Value::Kind::Number || held.isEmpty())
        return held.number();
    if (const auto number = Decimal::parse(held.text()))
        return *number;
    throw Error(QString("「%1」不是數字").arg(held.toString()));
}

QDate ScriptValue::date() const {
    const Value held = value();
    if (held.kind() == Value::Kind::Date)
        return held.date();
    if (const auto date = parseDate(held.toString()))
        return *date;
    throw Error(QString("「%1」不是日期").arg(held.toString()));
}

bool ScriptValue::logical() const {
    return !value().isEmpty();
}

const ScriptValue& ScriptArguments::operator[](int index) const {
    static const ScriptValue undefined;
    return index < size() ? values_[index] : undefined;
}

bool ScriptObject::set(const QString&, const ScriptValue&) {
    return false;
}

ScriptValue ScriptObject::call(const QString& name, const ScriptArguments& arguments) {
    const ScriptValue member = get(name);
    if (!member.asFunction())
        throw Error(QString("%1 不是函數").arg(name));
    return (*member.asFunction())(arguments);
}

} // namespace pdvex
