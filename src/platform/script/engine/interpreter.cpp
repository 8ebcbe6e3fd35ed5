#include "platform/script/engine/interpreter.h"

#include "platform/values/dates.h"

#include <QFile>
#include <QJSValueIterator>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <cmath>

namespace pdvex {
namespace {

// Programs hold a date as its Julian day, and the empty date as day 0.

double dayOf(QDate date) {
    return date.isValid() ? double(date.toJulianDay()) : 0;
}

QDate dateOf(double day) {
    return day > 0 ? QDate::fromJulianDay(qint64(day)) : QDate();
}

/// Qt's compiled code leaves garbage behind when it is interrupted, which crashes whatever called it; its
/// bytecode interpreter does not. Qt reads the choice when an engine is made.
[[maybe_unused]] const bool kInterpreted = qputenv("QV4_FORCE_INTERPRETER", "1");

} // namespace

Interpreter::Interpreter(Environment& environment)
    : environment_(environment),
      objects_{ScriptObjectPtr(ScriptObjectPtr(), &environment)},
      watchdog_(environment.patience, [this] { engine_.setInterrupted(true); }) {
    QFile file(":/script/prelude.js");
    file.open(QIODevice::ReadOnly);
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    prelude_ = engine_.evaluate(QString::fromUtf8(file.readAll()), "prelude")
                   .call({engine_.newQObject(this), engine_.globalObject()});
}

QJSValue Interpreter::load(const QString& code, const Source& source) {
    sources_.push_back(source);
    const Watchdog::Turn turn(watchdog_, true);
    const QJSValue loaded = engine_.evaluate(code, QString("source%1").arg(sources_.size() - 1));
    if (!loaded.isCallable())
        throw ScriptError(source.name, source.hasLines ? loaded.property("lineNumber").toInt() : 0,
                          loaded.toString());
    return loaded;
}

ScriptValue Interpreter::invoke(const QString& operation, const QJSValueList& arguments,
                                const Source& source) {
    if (depth_ == 0) {
        watchdog_.restart();
        engine_.setInterrupted(false);
    }
    askWhenOverdue();
    const QScopedValueRollback nested(depth_, depth_ + 1);
    const Watchdog::Turn turn(watchdog_, true);
    const QJSValue outcome = prelude_.property("attempt").call(QJSValueList{operation} + arguments);
    if (engine_.isInterrupted())
        throw ScriptError(source.name, 0, "執行過久,已中斷");
    if (!outcome.isArray())
        throw located(outcome.isError() ? outcome : outcome.property("thrown"), source);
    try {
        return fromScript(outcome.property(0));
    } catch (const Error& error) {
        throw ScriptError(source.name, 0, error.message());
    }
}

ScriptError Interpreter::located(const QJSValue& thrown, const Source& otherwise) const {
    const bool plain = thrown.errorType() == QJSValue::GenericError;
    const QString reason = plain ? thrown.property("message").toString() : thrown.toString();
    if (passing_ && passing_->message() == reason)
        return *passing_;

    static const QRegularExpression frame(R"(source(\d+):-?(\d+)$)", QRegularExpression::MultilineOption);
    const auto innermost = frame.match(thrown.property("stack").toString());
    const size_t index = innermost.captured(1).toUInt();
    if (!innermost.hasMatch() || index >= sources_.size())
        return {otherwise.name, 0, reason};
    return {sources_[index].name, sources_[index].hasLines ? innermost.captured(2).toInt() : 0, reason};
}

void Interpreter::askWhenOverdue() {
    if (!watchdog_.isOverdue() || engine_.isInterrupted())
        return;
    if (environment_.askToGoOn && environment_.askToGoOn())
        watchdog_.restart();
    else
        engine_.setInterrupted(true);
}

QJSValue Interpreter::serve(const std::function<QJSValue()>& work) {
    const Watchdog::Turn turn(watchdog_, false);
    try {
        askWhenOverdue();
        if (!engine_.isInterrupted())
            return work();
    } catch (const ScriptError& error) {
        if (error.line() > 0)
            passing_ = error;
        engine_.throwError(error.message());
    } catch (const std::exception& error) {
        engine_.throwError(QString::fromUtf8(error.what()));
    }
    return {};
}

QJSValue Interpreter::get(int object, const QString& name) {
    return serve([&] {
        const ScriptValue member = objects_.at(object)->get(name);
        // Called by name, so that a loop of calls leaves nothing behind here.
        return member.asFunction() ? prelude_.property("method").call({object, name}) : toScript(member);
    });
}

QJSValue Interpreter::set(int object, const QString& name, const QJSValue& value) {
    return serve([&] { return objects_.at(object)->set(name, fromScript(value)); });
}

QJSValue Interpreter::call(int object, const QString& name, const QJSValue& arguments) {
    return serve([&] {
        const ScriptArguments given(listFromScript(arguments));
        const QJSValue result = toScript(objects_.at(object)->call(name, given));
        for (const auto& [index, filled] : given.filled()) {
            QJSValue array = arguments.property(quint32(index));
            for (quint32 at = 0; at < filled.values.size(); ++at)
                array.setProperty(at, toScript(filled.values[at]));
            if (filled.resize)
                array.setProperty("length", quint32(filled.values.size()));
        }
        return result;
    });
}

QString Interpreter::dateText(double day) const {
    return formatDate(dateOf(day));
}

int Interpreter::numberOf(const ScriptObjectPtr& object) {
    int& number = numbers_[object.get()];
    if (number == 0) {
        number = int(objects_.size());
        objects_.push_back(object);
    }
    return number;
}

QJSValue Interpreter::toScript(const ScriptValue& given) {
    if (const Value* value = given.asValue()) {
        switch (value->kind()) {
        case Value::Kind::Text:
            return value->text();
        case Value::Kind::Number:
            return value->number().toDouble();
        case Value::Kind::Date:
            return prelude_.property("day").call({dayOf(value->date())});
        case Value::Kind::Logical:
            return value->logical();
        }
    }
    if (const ScriptList* list = given.asList()) {
        QJSValue array = engine_.newArray(uint(list->size()));
        for (uint index = 0; index < list->size(); ++index)
            array.setProperty(index, toScript((*list)[index]));
        return array;
    }
    if (const ScriptObjectPtr object = given.asObject())
        return prelude_.property("object").call({numberOf(object)});
    if (given.asFunction())
        return prelude_.property("method").call({numberOf(plainObject({{"call", given}})), "call"});
    return {};
}

ScriptList Interpreter::listFromScript(const QJSValue& array) {
    ScriptList list;
    for (uint index = 0, size = array.property("length").toUInt(); index < size; ++index)
        list.push_back(fromScript(array.property(index)));
    return list;
}

ScriptValue Interpreter::fromScript(const QJSValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool();
    if (value.isNumber()) {
        if (!std::isfinite(value.toNumber()))
            throw Error("計算結果不是數字(除數為零?)");
        return Decimal::fromDouble(value.toNumber(), Decimal::kMaxDecimals);
    }
    if (!value.isObject())
        return {};
    if (value.isDate())
        return value.toDateTime().date();
    if (value.isCallable()) {
        return [self = QPointer(this), value](const ScriptArguments& arguments) {
            if (!self)
                throw Error("程式已結束");
            return self->invoke("apply", {value, self->toScript(arguments.all())},
                                {value.property("name").toString()});
        };
    }

    constexpr int kDeepest = 64; // an object may hold itself
    const QScopedValueRollback nested(depth_, depth_ + 1);
    if (depth_ > kDeepest)
        throw Error("資料層次過深");
    if (value.isArray())
        return listFromScript(value);
    if (const QJSValue number = prelude_.property("numberOf").call({value}); number.isNumber())
        return objects_.at(number.toInt());
    if (const QJSValue day = value.property("julianDay"); day.isNumber())
        return dateOf(day.toNumber());
    ScriptMembers copy;
    for (QJSValueIterator member(value); member.next();)
        copy.emplace(member.name().toLower(), fromScript(member.value()));
    return plainObject(std::move(copy));
}

} // namespace pdvex
