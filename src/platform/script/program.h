#pragma once

#include "platform/script/environment.h"
#include "platform/script/script_error.h"

#include <optional>

namespace pdvex {

class ProgramEngine;

/// Runs a `.prg` file: JavaScript in UTF-8. Throws ScriptError; what it changed until then stays.
void runProgram(const QString& path, Environment& environment);

/// The first syntax error of a program's text. Nothing is run.
std::optional<ScriptError> checkSyntax(const QString& text, const QString& path);

/// One run of a program, for offered functions that reach back into the program that calls them.
/// Every failure is a ScriptError.
class Program {
public:
    explicit Program(Environment& environment);
    ~Program();

    /// Called while a program runs, it runs the file with that program's variables.
    void run(const QString& path);

    /// A variable or a function as the running program sees it, whatever the case and however it was
    /// declared. Undefined when there is none.
    ScriptValue get(const QString& name);
    /// Makes the variable when there is none.
    void set(const QString& name, const ScriptValue& value);

    /// A function that evaluates the expression among the running program's variables.
    std::function<Value()> compile(const QString& expression);

private:
    std::unique_ptr<ProgramEngine> engine_;
};

} // namespace pdvex
