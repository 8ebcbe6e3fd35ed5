/*
 * Reads the list's settings from script variables and turns the texts in them into values, columns
 * or calls. Texts with a prefix are converted directly; others are looked up as a field of the
 * current table and only then compiled as script. The current table is therefore shared state, and
 * a hook's change to it is undone before the list goes on.
 */
#include "core/language.h"
#include "core/session.h"
#include "output/lists/list_engine.h"
#include "platform/desktop/paths.h"

namespace pdvex {

ScriptValue ListEngine::required(const QString& name) {
    ScriptValue variable = program_.get(name);
    if (variable.isUndefined())
        throw Error("尚未設定變數 " + name);
    return variable;
}

QString ListEngine::optionalText(const QString& name) {
    const ScriptValue variable = program_.get(name);
    return variable.asValue() ? variable.asValue()->text() : QString();
}

void ListEngine::raise(const QString& counter) {
    program_.set(counter, required(counter).number() + 1);
}

bool ListEngine::runHook(const QString& variable, const QString& builtIn) {
    // The variable may hold a function itself or the name of one. A name is tried as a script
    // function first, then as a .prg file; with neither a name nor a function there is no hook,
    // and the result is false.
    ScriptValue hook = program_.get(variable);
    const QString name = hook.asValue() ? hook.asValue()->text().trimmed() : QString();
    if (!name.isEmpty())
        hook = program_.get(name == u"*" ? builtIn : name);
    else if (!hook.asFunction())
        return false;

    // The list goes on with its own table, whatever the hook opens.
    const OpenTables::TablePtr listed = site_.tables().current();
    if (const ScriptFunction* function = hook.asFunction())
        (*function)(ScriptArguments());
    else if (const auto path = site_.session().paths().find(name + ".prg"))
        program_.run(*path);
    else
        throw Error(QString("找不到 %1 指定的程式 %2").arg(variable, name));
    site_.tables().select(listed);
    return true;
}

std::optional<ListColumn> ListEngine::readColumn(int number) {
    const QString descriptor = required(QString("cFldtype%1").arg(number)).text();
    const std::optional<ListColumn> column = ListColumn::parse(descriptor);
    if (!column) // a wait window, which shows the "W" too
        site_.msgbox('D' + bilingual("W欄位設定格式錯誤!", "WField is set to the malformed!") + descriptor);
    return column;
}

std::optional<Value> ListEngine::valueOf(const QString& text) {
    if (text == u"NULL")
        return std::nullopt;
    // The first character decides: "$12.5" is a number, "@12.5" the text "12.5" and "!" starts a
    // date. An expression can therefore not begin with one of these.
    if (text.startsWith('$'))
        return Decimal::leading(text.mid(1));
    if (text.startsWith('@'))
        return text.mid(1);
    if (text.startsWith('!'))
        return ScriptValue(text.mid(1)).date();
    return evaluate(text);
}

Value ListEngine::evaluate(const QString& expression) {
    const QString text = expression.trimmed();
    if (text.isEmpty())
        return {};
    // A bare field stays exact, and needs no JavaScript.
    const OpenTables::TablePtr table = site_.tables().current();
    if (const Value* field = table ? table->field(text) : nullptr)
        return *field;
    // Compiled once per trimmed text and reused for later rows. The field lookup stays outside
    // this cache, because the current table can change between calls.
    std::function<Value()> compiled = compiled_.value(text);
    if (!compiled)
        compiled = compiled_[text] = program_.compile(text);
    return compiled();
}

} // namespace pdvex
