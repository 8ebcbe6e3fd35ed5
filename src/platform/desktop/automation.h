#pragma once

#include "platform/values/value.h"

#include <memory>
#include <vector>

namespace pdvex {

/// An object of another program, worked through Windows automation. A failure is an Error.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;

    /// Calls a method. Numbers are passed as whole ones.
    virtual void call(const QString& method, const std::vector<Value>& arguments) = 0;
    /// The object that a property or a method gives.
    virtual std::unique_ptr<AutomationObject> object(const QString& member,
                                                     const std::vector<Value>& arguments) = 0;
    virtual void set(const QString& property, const Value& value) = 0;
};

/// Throws an Error that names the class when it is not installed, as on any system but Windows.
std::unique_ptr<AutomationObject> createAutomationObject(const QString& className);

} // namespace pdvex
