#pragma once

#include "platform/script/scope.h"
#include "platform/script/script_object.h"

#include <QHash>

#include <chrono>

namespace pdvex {

/// All that a program finds by name, whatever the case. A name is looked for among the variables, then
/// among what was offered, then in the opened objects, and last among the helpers of every program.
class Environment : public ScriptObject {
public:
    /// A program reads and changes these. Those that it makes itself are not added.
    Scope variables;

    /// Asked on the program's own thread whenever it has run for `patience`; false or no handler stops it.
    /// Waiting inside an offered function does not count. A loop that uses nothing of the environment
    /// leaves no moment to ask in, and is stopped after twice that time.
    std::function<bool()> askToGoOn;
    std::chrono::milliseconds patience{5000};

    /// Names an object, a function or a constant.
    Environment& offer(const QString& name, ScriptValue value);
    /// Makes the members of an object known by their bare names. The last one opened is asked first.
    Environment& open(ScriptObjectPtr object);

    ScriptValue get(const QString& name) override;
    bool set(const QString& name, const ScriptValue& value) override;

private:
    QHash<QString, ScriptValue> offered_;
    std::vector<ScriptObjectPtr> opened_;
};

} // namespace pdvex
