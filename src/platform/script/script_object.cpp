/*
 * Converts what a program passes to C++ into the types wanted there, and supplies the objects that
 * C++ hands to a program. The conversions all go through value(), which settles what undefined
 * means and refuses whatever is not a simple value. The objects need only answer get(): calling a
 * method is reading a member and then running the function it holds.
 */
#include "platform/script/script_object.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"

#include <QMap>

namespace pdvex {
namespace {

// Its members are fixed once built: set() is inherited and refuses. Names are matched exactly, and
// an unknown one is undefined.
struct PlainObject : ScriptObject {
    ScriptValue get(const QString& name) override { return members.value(name); }
    QStringList names() override { return members.keys(); }

    QMap<QString, ScriptValue> members;
};

struct ComputedObject : ScriptObject {
    ScriptValue get(const QString& name) override { return read(name); }
    // Without a writer the object is read-only and the assignment is refused.
    bool set(const QString& name, const ScriptValue& value) override { return write && write(name, value); }

    std::function<ScriptValue(const QString&)> read;
    std::function<bool(const QString&, const ScriptValue&)> write;
};

} // namespace

ScriptObjectPtr ScriptValue::asObject() const {
    const auto* object = std::get_if<ScriptObjectPtr>(&held_);
    return object ? *object : nullptr;
}

Value ScriptValue::value() const {
    // A missing argument thus acts as an empty value, while an object, a list or a function is an
    // error.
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
    // An empty value of any kind skips the parsing, so a blank text does not raise the error
    // below.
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
    // Anything but a date is read through its text, which must parse as a date.
    if (const auto date = parseDate(held.toString()))
        return *date;
    throw Error(QString("「%1」不是日期").arg(held.toString()));
}

bool ScriptValue::logical() const {
    // Follows emptiness, so the number 0 and the empty date count as false, like a blank text.
    return !value().isEmpty();
}

const ScriptValue& ScriptArguments::operator[](int index) const {
    // Reading past the end gives this shared undefined, so functions can read optional arguments
    // without checking the size. It is static because a reference to it is returned.
    static const ScriptValue undefined;
    return index < size() ? values_[index] : undefined;
}

void ScriptArguments::fill(int index, ScriptList values, bool resize) const {
    // Only an argument that came in as an array can be filled. The message counts from 1, so index
    // 0 is reported as the first.
    if (!(*this)[index].asList())
        throw Error(QString("第 %1 個參數須為陣列").arg(index + 1));
    // Recorded beside the arguments, whose own values stay as they were; a second fill of the same
    // index replaces the first.
    filled_[index] = {std::move(values), resize};
}

bool ScriptObject::set(const QString&, const ScriptValue&) {
    // Refusing is the default, and Environment::set() relies on it to move on to the next opened
    // object.
    return false;
}

ScriptValue ScriptObject::call(const QString& name, const ScriptArguments& arguments) {
    const ScriptValue member = get(name);
    // A name that is missing altogether ends here too, since undefined holds no function.
    if (!member.asFunction())
        throw Error(QString("%1 不是函數").arg(name));
    return (*member.asFunction())(arguments);
}

ScriptObjectPtr plainObject(ScriptMembers members) {
    auto object = std::make_shared<PlainObject>();
    object->members = QMap(std::move(members));
    return object;
}

ScriptObjectPtr computedObject(std::function<ScriptValue(const QString&)> get,
                               std::function<bool(const QString&, const ScriptValue&)> set) {
    auto object = std::make_shared<ComputedObject>();
    object->read = std::move(get);
    object->write = std::move(set);
    return object;
}

} // namespace pdvex
