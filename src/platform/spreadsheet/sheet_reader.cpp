#include "platform/spreadsheet/sheet_reader.h"

#include "platform/values/error.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace pdvex {
namespace {

Value valueOf(const FreeXL_CellValue& cell) {
    constexpr int kDecimals = 9; // what lies beyond is the noise of binary fractions
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return cell.value.int_value;
    case FREEXL_CELL_DOUBLE:
        return Decimal::fromDouble(cell.value.double_value, kDecimals);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        return QDate::fromString(QString::fromUtf8(cell.value.text_value).left(10), Qt::ISODate);
    default:
        return cell.value.text_value;
    }
}

} // namespace

std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns) {
    const auto check = [&path](int result) {
        if (result != FREEXL_OK) {
            throw Refusal(
                QString("無法讀取 %1,檔案已損壞或不是 .xls 活頁簿").arg(QDir::toNativeSeparators(path)));
        }
    };
    const void* book = nullptr;
    const QScopeGuard close([&book] { freexl_close(book); });
    check(freexl_open(QFile::encodeName(path).constData(), &book));
    check(freexl_select_active_worksheet(book, 0));
    unsigned int height = 0;
    unsigned short width = 0;
    check(freexl_worksheet_dimensions(book, &height, &width));

    std::vector<std::vector<Value>> rows;
    for (unsigned int row = 0; row < height; ++row) {
        std::vector<Value>& cells = rows.emplace_back(columns);
        for (unsigned short column = 0; column < width && column < columns; ++column) {
            FreeXL_CellValue cell{};
            check(freexl_get_cell_value(book, row, column, &cell));
            cells[column] = valueOf(cell);
        }
    }
    return rows;
}

} // namespace pdvex
