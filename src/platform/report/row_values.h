#pragma once

#include "platform/report/feed.h"
#include "platform/report/layout.h"
#include "platform/script/evaluator.h"

#include <unordered_map>

namespace pdvex::report {

/// The values of a layout's expressions on the rows of a feed. Each expression is compiled once.
class RowValues {
public:
    explicit RowValues(const Feed& feed);
    RowValues(const RowValues&) = delete;

    void supply(const QString& name, std::function<Value()> value) {
        evaluator_.supply(name, std::move(value));
    }
    /// Beyond the rows lies a blank one.
    void moveTo(int row);

    Value of(const QString& expression);
    /// An empty condition holds.
    bool holds(const QString& condition) { return condition.isEmpty() || !of(condition).isEmpty(); }
    /// Over the rows from `first` up to, but without, `end`. Count counts the values that are not empty.
    Decimal total(Total kind, const QString& expression, int first, int end);

private:
    const Feed& feed_;
    const Record blank_;
    int row_ = 0;
    Evaluator evaluator_;
    std::unordered_map<QString, Expression> compiled_;
    /// Entry n is the total of the first n rows.
    std::map<std::pair<Total, QString>, std::vector<Decimal>> runningTotals_;
};

} // namespace pdvex::report
