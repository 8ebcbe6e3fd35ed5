/*
 * Puts a whole CSV text together in memory and writes it in a single call. Heading and rows pass
 * through the same addLine, so a memo column that is left out is missing from both and the columns
 * stay aligned.
 */
#include "core/csv.h"

#include "platform/desktop/files.h"
#include "platform/store/row_set.h"
#include "platform/values/dates.h"

namespace pdvex {
namespace {

// For example, =1+1 becomes "'=1+1". The first character that is not blank decides, and the test
// for empty is needed because contains() finds an empty string in any text.
QString quoted(QString text) {
    const QString start = text.trimmed().left(1);
    if (!start.isEmpty() && QStringView(u"=+-@").contains(start))
        text.prepend(u'\'');
    return u'"' + text.replace("\"", "\"\"") + u'"';
}

QString cellOf(const Field& field, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Text:
        return quoted(value.text());
    // Numbers bypass quoted(), so a negative one keeps its plain minus sign.
    case Value::Kind::Number:
        return value.number().toString(field.decimals());
    case Value::Kind::Date:
        return formatDate(value.date(), DateForm::YearMonthDay);
    case Value::Kind::Logical:
        break;
    }
    return value.toString();
}

} // namespace

void writeCsv(const QString& path, const RowSet& rows, Memos memos) {
    const Fields& fields = rows.fields();
    QByteArray content = "\xEF\xBB\xBF";
    const auto addLine = [&](const auto& cellAt) {
        QStringList cells;
        for (int column = 0; column < int(fields.size()); ++column) {
            if (memos == Memos::Write || fields[column].type() != Field::Type::Memo)
                cells << cellAt(column);
        }
        content += cells.join(u',').toUtf8() + "\r\n";
    };

    addLine([&](int column) { return quoted(fields[column].name()); });
    for (const Record& row : rows)
        addLine([&](int column) { return cellOf(fields[column], row.at(column)); });
    writeFile(path, content);
}

} // namespace pdvex
