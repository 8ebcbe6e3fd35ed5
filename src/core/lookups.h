#pragma once

#include "platform/script/evaluator.h"
#include "platform/store/record.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace pdvex {

class Store;

/// Turns codes into names, for layouts and site programs, which give tables and fields by name. Screens
/// use Store::find. `result` is a field or an expression over the fields of the first matching row.
/// An unknown table or field is an Error.
class Lookups {
public:
    struct Key {
        QString field;
        Value code;
    };
    /// The row that a look-up found among rows of the caller's own, or a blank row of them when none
    /// matched, for the empty value of the result's kind.
    struct Found {
        Record row;
        bool matched;
    };
    /// Searches rows that the caller holds under a table's name in place of the stored table; gives
    /// nothing for a name that it holds no rows under.
    using OwnRows = std::function<std::optional<Found>(const QString& table, const std::vector<Key>& keys)>;

    explicit Lookups(Store& store, OwnRows ownRows = {}) : store_(store), ownRows_(std::move(ownRows)) {}

    // With no matching row these two give an empty text,
    Value getname(const Value& code, const QString& table, const QString& key, const QString& result);
    Value getname2(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                   const QString& key2, const QString& result);
    // this one 0,
    Value getname3(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                   const QString& key2, const QString& result);
    // and these the empty value of the result's kind.
    Value getfldname(const Value& code, const QString& table, const QString& key, const QString& result);
    Value get2fldname(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                      const QString& key2, const QString& result);
    Value get3fldname(const Value& code1, const Value& code2, const Value& code3, const QString& table,
                      const QString& key1, const QString& key2, const QString& key3, const QString& result);

    /// The results of up to `count` rows whose key begins with `code`, each followed by a comma when `count`
    /// is above 1. With `type` "N" it is the last row's number instead.
    Value getbfldname(const QString& code, const QString& table, const QString& key, const QString& result,
                      const QString& type, int count);

private:
    /// Without `otherwise`, a miss gives the empty value of the result's kind.
    Value lookUp(const QString& table, const std::vector<Key>& keys, const QString& result,
                 const std::optional<Value>& otherwise = {});
    Value evaluate(const QString& result, const Record& row);
    Value emptyResult(const QString& result, const Record& blank, const std::optional<Value>& otherwise);

    Store& store_;
    OwnRows ownRows_;
    std::optional<Evaluator> evaluator_; ///< made for the first result that is not a plain field
    QHash<QString, Expression> compiled_;
};

} // namespace pdvex
