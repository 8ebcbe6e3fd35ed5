/*
 * Copies values between rows that may differ in shape and width, cutting a text to the width of
 * its target.
 */
#include "lots_labels/rules/cut_copy.h"

#include "platform/values/text.h"

namespace pdvex {

void setCut(Record& row, const Field& field, const Value& value) {
    row.set(field, field.type() == Field::Type::Text ? cutToWidth(value.text(), field.width()) : value);
}

Record& appendCut(RowSet& rows, const Record& source) {
    Record& row = rows.append();
    for (const Field& field : rows.fields()) {
        // A field that the source lacks, or has as another kind, stays as append() left it.
        if (const int i = source.shape().find(field); i >= 0 && source.at(i).kind() == field.kind())
            setCut(row, field, source.at(i));
    }
    return row;
}

} // namespace pdvex
