/*
 * Converts single texts between the character sets of two code pages, and whole tables by the same
 * two functions. Each text is checked against the source page before the conversion and against
 * the target page after it. setdb_code() picks the conversion first, then rewrites the rows inside
 * one transaction.
 */
#include "core/chinese_texts.h"

#include "platform/desktop/chinese_conversion.h"
#include "platform/store/store.h"
#include "platform/values/error.h"

#include <functional>

namespace pdvex {

QString big2gb(const QString& text, bool simplified) {
    requireEncodable(text, ChineseEncoding::Big5);
    // Without simplification the text stays as it is, but it must still fit the GB page as well as
    // Big5.
    const QString converted = simplified ? convertCharacters(text, ChineseCharacters::Simplified) : text;
    requireEncodable(converted, ChineseEncoding::Gb);
    return converted;
}

QString gb2big(const QString& text) {
    requireEncodable(text, ChineseEncoding::Gb);
    const QString converted = convertCharacters(text, ChineseCharacters::Traditional);
    requireEncodable(converted, ChineseEncoding::Big5);
    return converted;
}

int setdb_code(Store& store, const Table& table, const QString& target) {
    std::function<QString(const QString&)> convert;
    const QString upper = target.trimmed().toUpper();
    if (upper == u"BIG")
        convert = gb2big;
    else if (upper == u"GB")
        convert = [](const QString& text) { return big2gb(text, true); };
    else if (upper == u"GB2")
        convert = [](const QString& text) { return big2gb(text, false); };
    else
        return 0;

    int changed = 0;
    Transaction transaction(store);
    for (const Record& row : store.select(from(table))) {
        Record converted = row;
        for (int column = 0; column < int(table.fields().size()); ++column) {
            const Field& field = table.fields()[column];
            if (field.type() != Field::Type::Text && field.type() != Field::Type::Memo)
                continue;
            try {
                converted.setAt(column, convert(row.at(column).text()));
            } catch (const Error& failure) {
                // Thrown again with the field and its text, so that the user can find the cell. It
                // leaves before commit(), so rows already updated are not kept.
                throw Error(QString("%1 的「%2」:%3,資料表未轉換")
                                .arg(field.fullName(), row.at(column).text(), failure.message()));
            }
        }
        // A row whose texts convert to themselves is neither written nor counted.
        if (converted != row) {
            store.update(row, converted);
            ++changed;
        }
    }
    transaction.commit();
    return changed;
}

} // namespace pdvex
