/*
 * Resolves the names of a program by asking its sources in a fixed order, where the first that
 * knows the name wins.
 */
#include "platform/script/environment.h"

#include "platform/script/helpers.h"

#include <algorithm>

namespace pdvex {

Environment& Environment::offer(const QString& name, ScriptValue value) {
    offered_.insert(name.toLower(), std::move(value));
    return *this;
}

Environment& Environment::open(ScriptObjectPtr object) {
    // Goes in at the front because get() and set() walk from the start, so a later object hides
    // members of an earlier one.
    opened_.insert(opened_.begin(), std::move(object));
    return *this;
}

ScriptValue Environment::get(const QString& name) {
    if (const Value* variable = variables.find(name))
        return *variable;
    // Unlike Scope::find(), this lookup does not fold case, so the name must arrive in lower case,
    // as offer() stores it.
    if (const auto offered = offered_.constFind(name); offered != offered_.cend())
        return *offered;
    for (const ScriptObjectPtr& object : opened_) {
        if (ScriptValue member = object->get(name); !member.isUndefined())
            return member;
    }
    return scriptHelper(name);
}

bool Environment::set(const QString& name, const ScriptValue& value) {
    // Scope::set() would create a missing variable, so it is called only for one that exists.
    if (variables.find(name)) {
        variables.set(name, value.value());
        return true;
    }
    return std::ranges::any_of(opened_,
                               [&](const ScriptObjectPtr& object) { return object->set(name, value); });
}

} // namespace pdvex
