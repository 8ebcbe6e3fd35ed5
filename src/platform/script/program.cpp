#include "platform/script/program.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/script/engine.h"
#include "platform/values/dates.h"
#include "platform/values/decimal.h"

#include <QLibrary>

namespace pdvex {
namespace {

/// The engine module calls these functions of the program, which exports them for it (engine/host.list).
/// Naming them here keeps them in every program that can run a site program.
[[gnu::used]] Decimal (*const kFromDouble)(double, int) = &Decimal::fromDouble;
[[gnu::used]] double (Decimal::*const kToDouble)() const = &Decimal::toDouble;
[[gnu::used]] ScriptValue (ScriptObject::*const kCall)(const QString&,
                                                       const ScriptArguments&) = &ScriptObject::call;
[[gnu::used]] ScriptObjectPtr (ScriptValue::*const kAsObject)() const = &ScriptValue::asObject;
[[gnu::used]] Value (ScriptValue::*const kValue)() const = &ScriptValue::value;
[[gnu::used]] DateForm (*const kDateForm)() = &dateForm;
[[gnu::used]] QString (*const kFormatDate)(QDate, DateForm) = &formatDate;
[[gnu::used]] ScriptObjectPtr (*const kPlainObject)(ScriptMembers) = &plainObject;

/// Loaded once, and never unloaded: the functions that it hands out stay in use.
const EngineModule& engine() {
    static const EngineModule* const module = [] {
        static QLibrary library(programModule(SCRIPT_ENGINE_FILE));
        // At once, so that a missing function fails here rather than in the middle of a program.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto entry = reinterpret_cast<EngineEntry>(library.resolve(kEngineEntry));
        if (!entry)
            throw Error(QString("無法載入程式庫 %1\n%2").arg(library.fileName(), library.errorString()));
        return entry();
    }();
    return *module;
}

} // namespace

void runProgram(const QString& path, Environment& environment) {
    Program(environment).run(path);
}

std::optional<ScriptError> checkSyntax(const QString& text, const QString& path) {
    return engine().checkSyntax(text, path);
}

Program::Program(Environment& environment) : engine_(engine().start(environment)) {}

Program::~Program() = default;

void Program::run(const QString& path) {
    engine_->run(path);
}

ScriptValue Program::get(const QString& name) {
    return engine_->get(name);
}

void Program::set(const QString& name, const ScriptValue& value) {
    engine_->set(name, value);
}

std::function<Value()> Program::compile(const QString& expression) {
    return engine_->compile(expression);
}

} // namespace pdvex
