/*
 * Holds the functions that every program can call, in one table keyed by lower-case name. Each
 * takes the arguments as given and lets ScriptValue convert them, so a value that does not fit
 * throws from there.
 */
#include "platform/script/helpers.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/mask.h"
#include "platform/values/text.h"

#include <QHash>

#include <algorithm>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

QDate makeDate(Arguments a) {
    // Fewer than three arguments means the text form, and only the first is read.
    if (a.size() < 3)
        return a[0].date();
    const QDate date(a[0].integer(), a[1].integer(), a[2].integer());
    // QDate does not roll over: 2023, 2, 30 is an invalid date and ends in the error, not in
    // March.
    if (!date.isValid())
        throw Error(QString("「%1/%2/%3」不是日期").arg(a[0].text(), a[1].text(), a[2].text()));
    return date;
}

QString formatNumber(Arguments a) {
    // The decimals are forced into range, so -1 acts as 0. Commas are left out only when the third
    // argument is given and counts as false.
    const Mask mask{.decimals = std::clamp(a[1].integer(), 0, Decimal::kMaxDecimals),
                    .commas = a[2].isUndefined() || a[2].logical()};
    return mask.format(a[0].number());
}

} // namespace

ScriptValue scriptHelper(const QString& name) {
    static const QHash<QString, ScriptValue> helpers{
        {"formatdate", [](Arguments a) { return formatDate(a[0].date()); }},
        {"makedate", &makeDate},
        {"formatnumber", &formatNumber},
        {"round", [](Arguments a) { return a[0].number().rounded(a[1].integer()); }},
        {"tonumber", [](Arguments a) { return Decimal::leading(a[0].text()); }},
        {"trim", [](Arguments a) { return a[0].text().trimmed(); }},
        {"padright", [](Arguments a) { return padToWidth(a[0].text(), std::max(0, a[1].integer())); }},
        {"empty", [](Arguments a) { return a[0].value().isEmpty(); }},
    };
    // An unknown name gives a default ScriptValue, which is undefined.
    return helpers.value(name);
}

} // namespace pdvex
