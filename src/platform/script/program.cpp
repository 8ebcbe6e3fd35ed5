#include "platform/script/program.h"

#include "platform/script/interpreter.h"

#include <QFile>

namespace pdvex {
namespace {

/// The program becomes a function, so it may `return`. Its first line stays line 1, and the closure that
/// it hands out is the only way to its declared variables.
QString asFunction(const QString& text) {
    return "(function () { with (this) return function () { arguments[0](function () { return "
           "eval(arguments[0]); }); " +
           text + "\n}; })";
}

} // namespace

void runProgram(const QString& path, Environment& environment) {
    Program(environment).run(path);
}

std::optional<ScriptError> checkSyntax(const QString& text, const QString& path) {
    // The whole text is parsed before the first statement ends the run.
    QJSEngine engine;
    const QJSValue outcome = engine.evaluate("throw 0; " + asFunction(text));
    if (!outcome.isError())
        return std::nullopt;
    const int lastLine = int(text.count('\n')) + !text.endsWith('\n');
    return ScriptError(path, std::min(outcome.property("lineNumber").toInt(), lastLine), outcome.toString());
}

Program::Program(Environment& environment) : interpreter_(std::make_unique<Interpreter>(environment)) {}

Program::~Program() = default;

void Program::run(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ScriptError(path, 0, "無法讀取程式檔");
    const QString text = QString::fromUtf8(file.readAll());
    const Interpreter::Source source{path, true};
    interpreter_->invoke("run", {interpreter_->load(asFunction(text), source), text}, source);
}

ScriptValue Program::get(const QString& name) {
    return interpreter_->invoke("find", {name.toLower()}, {name});
}

void Program::set(const QString& name, const ScriptValue& value) {
    interpreter_->invoke("assign", {name.toLower(), interpreter_->toScript(value)}, {name});
}

std::function<Value()> Program::compile(const QString& expression) {
    const Interpreter::Source source{QString("運算式「%1」").arg(expression)};
    const QJSValue function =
        interpreter_->load("(function () { with (this) return (" + expression + "\n); })", source);
    return [this, function, source] {
        const ScriptValue result = interpreter_->invoke("evaluate", {function}, source);
        if (!result.isUndefined() && !result.asValue())
            throw ScriptError(source.name, 0, "結果須為文字、數字、日期或邏輯值");
        return result.value();
    };
}

} // namespace pdvex
