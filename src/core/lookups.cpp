/*
 * Answers look-ups by table and field name: it builds a query from the key pairs and evaluates the
 * result on the first matching row. The getters differ in how many keys they pass and in what a
 * miss gives. All but getbfldname(), which gathers several rows by the beginning of a key, go
 * through lookUp(), where the caller's own rows come before the store. Values are read by
 * evaluate(), which takes a plain field directly and otherwise runs an expression that it compiles
 * once and keeps.
 */
#include "core/lookups.h"

#include "platform/values/text.h"
#include "schema/databases.h"

namespace pdvex {

Value Lookups::getname(const Value& code, const QString& table, const QString& key, const QString& result) {
    return lookUp(table, {{key, code}}, result, "");
}

Value Lookups::getname2(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                        const QString& key2, const QString& result) {
    return lookUp(table, {{key1, code1}, {key2, code2}}, result, "");
}

Value Lookups::getname3(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                        const QString& key2, const QString& result) {
    return lookUp(table, {{key1, code1}, {key2, code2}}, result, 0);
}

Value Lookups::getfldname(const Value& code, const QString& table, const QString& key,
                          const QString& result) {
    return lookUp(table, {{key, code}}, result);
}

Value Lookups::get2fldname(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                           const QString& key2, const QString& result) {
    return lookUp(table, {{key1, code1}, {key2, code2}}, result);
}

Value Lookups::get3fldname(const Value& code1, const Value& code2, const Value& code3, const QString& table,
                           const QString& key1, const QString& key2, const QString& key3,
                           const QString& result) {
    return lookUp(table, {{key1, code1}, {key2, code2}, {key3, code3}}, result);
}

Value Lookups::getbfldname(const QString& code, const QString& table, const QString& key,
                           const QString& result, const QString& type, int count) {
    // An empty code is the beginning of every key, so without this test it would gather the first
    // rows of the table.
    if (isBlank(code) || count < 1)
        return {};
    const Table& searched = db::tableNamed(table);
    const Field& field = searched.field(key);
    const QString start = cutToWidth(code, field.width());
    // A code that is filled with blanks is a whole key.
    const Condition matches = start.endsWith(u' ') ? field == start : beginsWith(field, start);

    Value gathered;
    for (const Record& row : store_.select(from(searched).where(matches).limit(count))) {
        const Value value = evaluate(result, row);
        // With rows A and B, a count of 5 gives "A,B," and a count of 1 gives "A": the comma
        // depends on the limit, not on the rows found.
        gathered = type == u"N" ? value : Value(gathered.text() + value.toString() + (count > 1 ? "," : ""));
    }
    return gathered;
}

Value Lookups::lookUp(const QString& table, const std::vector<Key>& keys, const QString& result,
                      const std::optional<Value>& otherwise) {
    // Once the caller holds rows under this name their answer is final: a miss among them does not
    // go on to the store.
    if (const std::optional<Found> found = ownRows_ ? ownRows_(table, keys) : std::nullopt)
        return found->matched ? evaluate(result, found->row) : emptyResult(result, found->row, otherwise);
    const Table& searched = db::tableNamed(table);
    Query query = from(searched);
    for (const Key& key : keys)
        query.where(searched.field(key.field) == key.code);
    if (const std::optional<Record> row = store_.first(query))
        return evaluate(result, *row);
    return emptyResult(result, Record(searched), otherwise);
}

Value Lookups::emptyResult(const QString& result, const Record& blank,
                           const std::optional<Value>& otherwise) {
    if (otherwise)
        return *otherwise;
    try {
        // Only the kind is taken from the blank row, since an expression may give something there:
        // a number field plus 1 gives 1, yet the miss has to give the empty number.
        return Value::empty(evaluate(result, blank).kind());
    } catch (const ScriptError&) {
        return {}; // such as a division, which a blank row cannot show the kind of
    }
}

Value Lookups::evaluate(const QString& result, const Record& row) {
    if (const int column = row.shape().find(result); column >= 0)
        return row.at(column);
    if (!evaluator_)
        evaluator_.emplace();
    // The compiled expression takes no arguments and gets its row through the evaluator, so the
    // row is set before every run, also for a cached expression.
    evaluator_->setRow(row);
    if (!compiled_.contains(result))
        compiled_.insert(result, evaluator_->compile(result));
    return compiled_[result]();
}

} // namespace pdvex
