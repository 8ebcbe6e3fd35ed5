#pragma once

#include "platform/script/environment.h"
#include "platform/script/script_error.h"

#include <memory>
#include <optional>

namespace pdvex {

/// The JavaScript engine behind a Program. It is a module of its own, loaded at the first program or syntax
/// check, so that starting the program does not pay for loading the engine's libraries.
class ProgramEngine {
public:
    virtual ~ProgramEngine() = default;

    virtual void run(const QString& path) = 0;
    virtual ScriptValue get(const QString& name) = 0;
    virtual void set(const QString& name, const ScriptValue& value) = 0;
    virtual std::function<Value()> compile(const QString& expression) = 0;
};

/// What the module offers. Its one exported function, named kEngineEntry, gives it.
struct EngineModule {
    std::unique_ptr<ProgramEngine> (*start)(Environment& environment);
    std::optional<ScriptError> (*checkSyntax)(const QString& text, const QString& path);
};

inline constexpr char kEngineEntry[] = "pdvexScriptEngine";
using EngineEntry = const EngineModule* (*)();

} // namespace pdvex
