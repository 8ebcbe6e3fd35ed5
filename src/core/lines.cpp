#include "core/lines.h"

namespace pdvex {

LineTest without(const Field& field) {
    return [field](const Record& line) { return line.value(field).isEmpty(); };
}

Lines::Lines(Store& store, const View& view, LineRules rules, Record* header)
    : RowBuffer(store, view), rules_(std::move(rules)), header_(header) {}

void Lines::dropEmptyLines() {
    removeIf([this](const Record& line) { return isEmptyLine(line); });
}

void Lines::stamp() {
    const int headerDate = header_->shape().find("datadate");
    const int lineDate = shape().find("datadate");
    for (Record& line : *this) {
        line.set(*view().parameterField(), header_->value(*view().headerKey()));
        if (rules_.dated && headerDate >= 0 && lineDate >= 0)
            line.setAt(lineDate, header_->at(headerDate));
        line.assign(*header_, rules_.stamped);
        giveSerial(line);
    }
}

void Lines::giveSerial(Record& line) {
    if (rules_.serial && line[*rules_.serial] == 0)
        line.set(*rules_.serial, header_->add(*rules_.lastSerial, 1)[*rules_.lastSerial]);
}

void Lines::renumber() {
    for (const char* name : {"line_no", "no"}) {
        const int column = shape().find(name);
        if (column < 0 || shape().fields()[column].kind() != Value::Kind::Number)
            continue;
        for (int row = 0; row < size(); ++row)
            (*this)[row].setAt(column, row + 1);
        return;
    }
}

void Lines::replaceWith(const RowSet& rows) {
    RowSet fitted(shape().fields());
    for (const Record& row : rows)
        fitted.append().assign(row);
    clear();
    for (const Record& row : fitted)
        append().assign(row);
}

void Lines::appendCopyOf(int row) {
    Record copy = (*this)[row];
    copy.setId(0);
    Fields emptied = rules_.posted;
    std::ranges::copy_if(shape().fields(), std::back_inserter(emptied),
                         [](const Field& field) { return field.type() == Field::Type::Memo; });
    if (rules_.serial)
        emptied.push_back(*rules_.serial);
    for (const Field& field : emptied)
        copy.set(field, field.emptyValue());
    giveSerial(append() = copy);
}

} // namespace pdvex
