/*
 * Turns the rows of a workbook into product lines of a notice, cutting each text to the width
 * given for its field.
 */
#include "outsourcing/rules/notice_import.h"

#include "platform/spreadsheet/sheet_reader.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "schema/notices.h"

namespace pdvex {

using db::outworkp;

RowSet importedProducts(const QString& path) {
    constexpr int kColumns = 8;
    RowSet products(outworkp.shape());
    for (const std::vector<Value>& cells : readFirstSheet(path, kColumns)) {
        const auto text = [&](char column, int width) {
            // The column letter gives the index, so 'H' is 7, the last of the 8 columns read. A
            // further column needs a larger kColumns.
            return cutToWidth(cells[column - 'A'].toString(), width).trimmed();
        };
        products.append()
            .set(outworkp.prodno, text('A', 20))
            .set(outworkp.tradeqty, Decimal::leading(text('B', 13)).rounded(3))
            .set(outworkp.penddate, parseDate(text('C', 10)).value_or(QDate()))
            .set(outworkp.rem, text('D', 40))
            .set(outworkp.work_no, text('E', 10))
            .set(outworkp.saleprice, Decimal::leading(text('F', 13)))
            .set(outworkp.salcno, text('G', 10))
            .set(outworkp.ctmno, text('H', 10));
    }
    return products;
}

} // namespace pdvex
