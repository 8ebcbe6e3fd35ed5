#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

/// How C++ offers objects and functions to site programs without seeing JavaScript.
namespace pdvex {

class ScriptArguments;
class ScriptObject;
class ScriptValue;

using ScriptList = std::vector<ScriptValue>;
using ScriptObjectPtr = std::shared_ptr<ScriptObject>;
/// An exception that it throws becomes an error of the program, at the line of the call.
using ScriptFunction = std::function<ScriptValue(const ScriptArguments&)>;

/// Whatever passes between C++ and a program: undefined, a Value, a list, an object or a function.
/// An object or a function that came from a program works only while that Program lives.
class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(std::convertible_to<Value> auto value) : held_(Value(std::move(value))) {}
    ScriptValue(ScriptList list) : held_(std::move(list)) {}
    /// A null pointer is undefined.
    template <class T>
    ScriptValue(std::shared_ptr<T> object) {
        if (object)
            held_ = ScriptObjectPtr(std::move(object));
    }
    /// Any callable that takes ScriptArguments; it need not return anything.
    template <std::invocable<const ScriptArguments&> F>
    ScriptValue(F function) {
        if constexpr (std::is_void_v<std::invoke_result_t<F, const ScriptArguments&>>) {
            held_ = ScriptFunction([function = std::move(function)](const ScriptArguments& arguments) {
                function(arguments);
                return ScriptValue();
            });
        } else {
            held_ = ScriptFunction(std::move(function));
        }
    }

    bool isUndefined() const { return held_.index() == 0; }

    // Each is null when something else is held.
    const Value* asValue() const { return std::get_if<Value>(&held_); }
    const ScriptList* asList() const { return std::get_if<ScriptList>(&held_); }
    const ScriptFunction* asFunction() const { return std::get_if<ScriptFunction>(&held_); }
    ScriptObjectPtr asObject() const;

    // Each reads undefined as empty and converts what plainly can be, such as "12" to a number.
    // Anything else throws Error.
    Value value() const;
    Value value(Value::Kind kind) const;
    QString text() const { return value().toString(); }
    Decimal number() const;
    int integer() const { return int(number().toInt()); }
    QDate date() const;
    bool logical() const;

private:
    std::variant<std::monostate, Value, ScriptList, ScriptObjectPtr, ScriptFunction> held_;
};

/// The arguments of a call. One that was left out is undefined.
class ScriptArguments {
public:
    explicit ScriptArguments(ScriptList values = {}) : values_(std::move(values)) {}

    const ScriptValue& operator[](int index) const;
    int size() const { return int(values_.size()); }
    const ScriptList& all() const { return values_; }

    /// Puts these values into the array that the program passed at `index`, as into an array passed by
    /// reference: the program sees them there once the call returns. The array keeps its length, unless
    /// `resize` makes it exactly as long as the values. Throws Error when no array was passed.
    void fill(int index, ScriptList values, bool resize = false) const;
    struct Filled {
        ScriptList values;
        bool resize = false;
    };
    /// What `fill` put into each array, by the index of the argument.
    const std::map<int, Filled>& filled() const { return filled_; }

private:
    ScriptList values_;
    mutable std::map<int, Filled> filled_;
};

/// An object with named members. Programs may spell a name in any case; it arrives here in lower case.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    /// Undefined when there is no such member. A method is a member that holds a function.
    virtual ScriptValue get(const QString& name) = 0;
    /// False when there is no such member, or it cannot be changed.
    virtual bool set(const QString& name, const ScriptValue& value);
    /// The members that hold data, for an object that can be copied from.
    virtual QStringList names() { return {}; }

    /// Throws Error when the member is no function.
    ScriptValue call(const QString& name, const ScriptArguments& arguments);
};

/// By lower-case name.
using ScriptMembers = std::map<QString, ScriptValue>;

/// An object with these members, which cannot be changed. An object that a program made arrives as one.
ScriptObjectPtr plainObject(ScriptMembers members);

/// An object whose members two functions read and change.
ScriptObjectPtr computedObject(std::function<ScriptValue(const QString& name)> get,
                               std::function<bool(const QString& name, const ScriptValue&)> set = {});

} // namespace pdvex
