#include "platform/report/row_values.h"

namespace pdvex::report {

RowValues::RowValues(const Feed& feed)
    : feed_(feed), blank_(RowSet(feed.rows.fields()).append()), evaluator_(feed.variables) {
    for (const Relation& relation : feed.relations)
        evaluator_.relate(relation.alias(), [this, &relation]() -> const Record& {
            return relation.of(row_ < feed_.rows.size() ? feed_.rows[row_] : blank_);
        });
    supply("_recno", [this] { return std::min(row_ + 1, feed_.rows.size()); });
    moveTo(0);
}

void RowValues::moveTo(int row) {
    row_ = row;
    evaluator_.setRow(row < feed_.rows.size() ? feed_.rows[row] : blank_);
}

Value RowValues::of(const QString& expression) {
    Expression& compiled = compiled_[expression];
    if (!compiled) {
        const auto number = Decimal::parse(expression); // as most decimals are
        compiled = number ? [number] { return Value(*number); } : evaluator_.compile(expression);
    }
    return compiled();
}

Decimal RowValues::total(Total kind, const QString& expression, int first, int end) {
    std::vector<Decimal>& totals = runningTotals_.try_emplace({kind, expression}, 1).first->second;
    const int current = row_;
    while (int(totals.size()) <= end) {
        moveTo(int(totals.size()) - 1);
        const Value value = of(expression);
        if (kind == Total::Sum && value.kind() != Value::Kind::Number && !value.isEmpty())
            throw Error(QString("%1 不是數字,無法合計").arg(expression));
        totals.push_back(totals.back() +
                         (kind == Total::Sum ? value.number() : Decimal(value.isEmpty() ? 0 : 1)));
    }
    moveTo(current);
    return totals[end] - totals[first];
}

} // namespace pdvex::report
