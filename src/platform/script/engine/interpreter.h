#pragma once

#include "platform/script/engine/watchdog.h"
#include "platform/script/environment.h"
#include "platform/script/script_error.h"

#include <QJSEngine>

#include <optional>

namespace pdvex {

/// The border between C++ and JavaScript, private to the engine module. Its other half is prelude.js, which
/// knows this object as `host` and each ScriptObject by a number; the environment is number 0.
class Interpreter : public QObject {
    Q_OBJECT

public:
    /// What an error is blamed on.
    struct Source {
        QString name;
        bool hasLines = false;
    };

    explicit Interpreter(Environment& environment);

    /// The value of a piece of JavaScript.
    QJSValue load(const QString& code, const Source& source);
    /// Calls an operation of the prelude. `source` is blamed for an error that names no place itself.
    ScriptValue invoke(const QString& operation, const QJSValueList& arguments, const Source& source);

    QJSValue toScript(const ScriptValue& value);

    Q_INVOKABLE QJSValue get(int object, const QString& name);
    Q_INVOKABLE QJSValue set(int object, const QString& name, const QJSValue& value);
    Q_INVOKABLE QJSValue call(int object, const QString& name, const QJSValue& arguments);
    Q_INVOKABLE QString dateText(double day) const;

private:
    ScriptValue fromScript(const QJSValue& value);
    ScriptList listFromScript(const QJSValue& array);
    int numberOf(const ScriptObjectPtr& object);
    void askWhenOverdue();
    /// Does C++ work for a program, and lets no exception out.
    QJSValue serve(const std::function<QJSValue()>& work);
    ScriptError located(const QJSValue& thrown, const Source& otherwise) const;

    Environment& environment_;
    std::vector<ScriptObjectPtr> objects_;
    QHash<const ScriptObject*, int> numbers_;
    std::vector<Source> sources_;
    /// The failure of an inner program on its way out through the outer one; it keeps its own place.
    std::optional<ScriptError> passing_;
    int depth_ = 0;
    QJSEngine engine_;
    QJSValue prelude_;
    Watchdog watchdog_;
};

} // namespace pdvex
