// The module's side of Program: a program's text becomes a function that the interpreter runs.

#include "platform/script/engine.h"
#include "platform/script/engine/interpreter.h"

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

class JavaScriptEngine final : public ProgramEngine {
public:
    explicit JavaScriptEngine(Environment& environment) : interpreter_(environment) {}

    void run(const QString& path) override {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ScriptError(path, 0, "無法讀取程式檔");
        const QString text = QString::fromUtf8(file.readAll());
        const Interpreter::Source source{path, true};
        interpreter_.invoke("run", {interpreter_.load(asFunction(text), source), text}, source);
    }

    ScriptValue get(const QString& name) override {
        return interpreter_.invoke("find", {name.toLower()}, {name});
    }

    void set(const QString& name, const ScriptValue& value) override {
        interpreter_.invoke("assign", {name.toLower(), interpreter_.toScript(value)}, {name});
    }

    std::function<Value()> compile(const QString& expression) override {
        const Interpreter::Source source{QString("運算式「%1」").arg(expression)};
        const QJSValue function =
            interpreter_.load("(function () { with (this) return (" + expression + "\n); })", source);
        return [this, function, source] {
            const ScriptValue result = interpreter_.invoke("evaluate", {function}, source);
            if (!result.isUndefined() && !result.asValue())
                throw ScriptError(source.name, 0, "結果須為文字、數字、日期或邏輯值");
            return result.value();
        };
    }

private:
    Interpreter interpreter_;
};

std::unique_ptr<ProgramEngine> start(Environment& environment) {
    return std::make_unique<JavaScriptEngine>(environment);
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

constexpr EngineModule kModule{start, checkSyntax};

} // namespace
} // namespace pdvex

extern "C" Q_DECL_EXPORT const pdvex::EngineModule* pdvexScriptEngine() {
    return &pdvex::kModule;
}
