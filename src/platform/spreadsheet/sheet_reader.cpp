#include "platform/spreadsheet/sheet_reader.h"

#include "platform/desktop/isolated.h"
#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace pdvex {
namespace {

#define FREEXL(function) PDVEX_ON_DEMAND(FREEXL_LIBRARY, function)

/// The library reads past its buffers on some damaged files, so it reads in a process of its own and
/// hands the cells over as they are.
QByteArray cellsOf(const QByteArray& path, int columns) {
    const auto check = [](int result) {
        if (result != FREEXL_OK)
            throw std::runtime_error("unreadable");
    };
    const void* book = nullptr;
    const QScopeGuard close([&book] { FREEXL(freexl_close)(book); });
    check(FREEXL(freexl_open)(path.constData(), &book));
    check(FREEXL(freexl_select_active_worksheet)(book, 0));
    unsigned int height = 0;
    unsigned short width = 0;
    check(FREEXL(freexl_worksheet_dimensions)(book, &height, &width));

    QByteArray cells;
    QDataStream out(&cells, QIODevice::WriteOnly);
    const int used = qMin<int>(width, columns);
    out << quint32(height) << qint32(used);
    for (unsigned int row = 0; row < height; ++row) {
        for (int column = 0; column < used; ++column) {
            FreeXL_CellValue cell{};
            check(FREEXL(freexl_get_cell_value)(book, row, (unsigned short)column, &cell));
            out << qint32(cell.type);
            switch (cell.type) {
            case FREEXL_CELL_NULL:
                break;
            case FREEXL_CELL_INT:
                out << qint64(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                out << cell.value.double_value;
                break;
            default:
                out << QByteArray(cell.value.text_value ? cell.value.text_value : "");
            }
        }
    }
    return cells;
}

Value valueOf(QDataStream& in) {
    constexpr int kDecimals = 9; // what lies beyond is the noise of binary fractions
    qint32 type = 0;
    in >> type;
    switch (type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT: {
        qint64 number = 0;
        in >> number;
        return int(number);
    }
    case FREEXL_CELL_DOUBLE: {
        double number = 0;
        in >> number;
        return Decimal::fromDouble(number, kDecimals);
    }
    default:
        QByteArray text;
        in >> text;
        if (type == FREEXL_CELL_DATE || type == FREEXL_CELL_DATETIME)
            return QDate::fromString(QString::fromUtf8(text).left(10), Qt::ISODate);
        return QString::fromUtf8(text);
    }
}

} // namespace

std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns) {
    const QByteArray file = QFile::encodeName(path);
    const std::optional<QByteArray> cells = runIsolated([&] { return cellsOf(file, columns); });
    QDataStream in(cells.value_or(QByteArray()));
    quint32 height = 0;
    qint32 used = 0;
    in >> height >> used;
    std::vector<std::vector<Value>> rows;
    for (quint32 row = 0; cells && row < height && in.status() == QDataStream::Ok; ++row) {
        std::vector<Value>& values = rows.emplace_back(columns);
        for (int column = 0; column < used; ++column)
            values[column] = valueOf(in);
    }
    if (!cells || in.status() != QDataStream::Ok)
        throw Refusal(
            QString("無法讀取 %1,檔案已損壞或不是 .xls 活頁簿").arg(QDir::toNativeSeparators(path)));
    return rows;
}

} // namespace pdvex
