/*
 * Runs a small dialog of search criteria and turns what was typed into the key of one record. Both
 * overloads take the same path: build the rows, wait for askFor, return a typed key as it is, or
 * else select the matching rows and let pickFrom show them. An empty optional means that askFor
 * gave no record; a closed result list ends as a blank string. The lambdas on the rows hold locals
 * by reference, so the rows must not outlive the call that built them.
 */
#include "framework/query_dialog.h"

#include "framework/dialog.h"

namespace pdvex {

std::optional<QString> ask(Workbench& bench, const CodeQuery& query) {
    std::optional<size_t> typedIn; // the criterion that shuts out the others
    Items rows;
    for (size_t i = 0; Entry criterion : query.criteria) {
        // Both lambdas hold the same index: the object of a call is evaluated before its
        // arguments, so onTyped copies i before the i++ for enabledWhen. Text in row 1 makes
        // typedIn 1, which disables rows 0 and 2.
        rows.push_back(
            criterion
                .onTyped([&typedIn, own = i, by = criterion.field](Record& typed) {
                    typedIn = typed.value(by).isEmpty() ? std::nullopt : std::optional(own);
                })
                .enabledWhen([&typedIn, own = i++](const Record&) { return !typedIn || typedIn == own; }));
    }
    const std::optional<Record> typed = askFor(bench, query.name, query.caption, Column(rows));
    if (!typed)
        return std::nullopt;

    // The first criterion with text decides alone, since each path below returns; later ones are
    // not combined with it, even when pickers filled several.
    for (const Entry& criterion : query.criteria) {
        const QString text = typed->value(criterion.field).text();
        if (text.isEmpty())
            continue;
        // A box of the dialog's own may be narrower than the field of its name.
        const Field& by = query.criteria.front().field.table()->field(criterion.field.name());
        if (&criterion == &query.criteria.front())
            return text;
        const Condition matches = criterion.isKey() ? by == text
                                  : query.wildcards ? containsPattern(by, text.trimmed())
                                                    : contains(by, text.trimmed());
        RowSet found = bench.session().store().select(from(*by.table()).where(matches));
        found.sortBy({by});
        return pickFrom(bench, query.results, std::move(found)).value_or(QString());
    }
    return QString();
}

std::optional<QString> ask(Workbench& bench, const DocumentQuery& query) {
    Store& store = bench.session().store();
    const Field& number = query.number.field;
    const Date first("xbeginno");
    const Date last("xendno");

    const auto withoutNumber = [&](const Record& typed) { return typed.value(number).isEmpty(); };
    const auto fillIn = [&](Record& typed) {
        if (withoutNumber(typed))
            return;
        const Record document = store.findOrBlank(number, typed.value(number));
        for (const Entry& filter : query.filters) {
            if (filter.isBound())
                typed.set(filter.field, document.value(filter.field));
        }
        // Both ends take the document's date, so the locked period spans one day.
        typed.set(first, document.value(query.date)).set(last, document.value(query.date));
    };
    const auto end = [&](const Date& date, const QString& caption) {
        return field(date, caption).initially(bench.session().today()).enabledWhen(withoutNumber);
    };

    Items rows{Entry(query.number).onLeave(fillIn),
               range(end(first, query.periodCaption + " 從:"), end(last, "至:"))};
    for (Entry filter : query.filters)
        rows.push_back(filter.enabledWhen(withoutNumber));
    const std::optional<Record> typed =
        askFor(bench, query.name, query.caption, Column(rows), query.okCaption);
    if (!typed)
        return std::nullopt;
    if (!withoutNumber(*typed))
        return typed->value(number).text();

    // A copy, because the conditions added below must not stay in the caller's query.
    Query found = query.rows;
    found.where(between(query.date, (*typed)[first], (*typed)[last])).orderBy({query.date});
    for (const Entry& filter : query.filters) {
        if (!filter.isReadOnly)
            found.where(equalsIfGiven(filter.field, typed->value(filter.field)));
    }
    return pickFrom(bench, query.results, found).value_or(QString());
}

} // namespace pdvex
