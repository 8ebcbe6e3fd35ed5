#pragma once

#include "platform/script/scope.h"
#include "platform/script/script_error.h"

#include <functional>
#include <memory>

namespace pdvex {

/// A compiled expression. Calling it gives its value for the current row, or throws a ScriptError that
/// quotes the expression. It works while its Evaluator lives.
using Expression = std::function<Value()>;

/// Evaluates the expressions of a layout, row by row. Whatever its case, a name is a supplied variable,
/// else a field of the current row, else a variable of the scope; `alias.field` is a field of a related
/// row, else of that table in the current row.
///
/// An expression that is only such a name stays exact and never meets JavaScript. Any other is JavaScript
/// with the functions of helpers.h, and its numbers come back rounded to 15 digits.
class Evaluator {
public:
    explicit Evaluator(Scope variables = {});
    ~Evaluator();

    Scope& variables();
    /// The row is kept by address. Give a blank one where there are no rows.
    void setRow(const Record& row);
    /// `row` is asked each time a field of the alias is read; it gives a blank row when none is related.
    void relate(const QString& alias, std::function<const Record&()> row);
    /// A variable that is computed each time it is read, such as the page number.
    void supply(const QString& name, std::function<Value()> value);

    /// Throws ScriptError for a syntax error. A blank expression gives an empty text.
    Expression compile(const QString& text);

private:
    class Names;
    std::unique_ptr<Names> names_;
};

} // namespace pdvex
