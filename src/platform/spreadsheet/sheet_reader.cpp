#include "platform/spreadsheet/sheet_reader.h"

#include "platform/desktop/isolated.h"
#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <QDataStream>
#include <QDir>
#include <QScopeGuard>

#include <freexl.h>

#if defined(Q_OS_LINUX)
#include <iconv.h>

#include <algorithm>
#include <array>
#endif

namespace pdvex {
namespace {

#define FREEXL(function) PDVEX_ON_DEMAND(FREEXL_LIBRARY, function)

/// The library's functions, found before the reader's process is made, so that the process loads nothing.
struct FreeXL {
    decltype(&freexl_open) open = FREEXL(freexl_open);
    decltype(&freexl_close) close = FREEXL(freexl_close);
    decltype(&freexl_select_active_worksheet) selectSheet = FREEXL(freexl_select_active_worksheet);
    decltype(&freexl_worksheet_dimensions) dimensions = FREEXL(freexl_worksheet_dimensions);
    decltype(&freexl_get_cell_value) cell = FREEXL(freexl_get_cell_value);
};

/// The library turns texts into UTF-8 through iconv, which loads a module of the system for a code page
/// when it is first asked for it. The reader's process may load nothing, so the program keeps one converter
/// open from each code page that the library knows, and the process finds them all loaded.
void loadConverters() {
#if defined(Q_OS_LINUX)
    constexpr const char* kPages[] = {"UTF-16LE", "CP437",  "CP720",  "CP737",  "CP775",  "CP850",  "CP852",
                                      "CP855",    "CP857",  "CP858",  "CP860",  "CP861",  "CP862",  "CP863",
                                      "CP864",    "CP865",  "CP866",  "CP869",  "CP874",  "CP932",  "CP936",
                                      "CP949",    "CP950",  "CP1250", "CP1251", "CP1252", "CP1253", "CP1254",
                                      "CP1255",   "CP1256", "CP1257", "CP1258", "CP1361"};
    // Kept open until the program ends.
    [[maybe_unused]] static const std::array converters = [&] {
        std::array<iconv_t, std::size(kPages)> open{};
        std::ranges::transform(kPages, open.begin(),
                               [](const char* page) { return ::iconv_open("UTF-8", page); });
        return open;
    }();
#endif
}

/// The library reads past its buffers on some damaged files, so it reads in a confined process of its own
/// and hands the cells over as they are.
QByteArray cellsOf(const FreeXL& freexl, const char* path, int columns) {
    const auto check = [](int result) {
        if (result != FREEXL_OK)
            throw std::runtime_error("unreadable");
    };
    const void* book = nullptr;
    const QScopeGuard close([&] { freexl.close(book); });
    check(freexl.open(path, &book));
    check(freexl.selectSheet(book, 0));
    unsigned int height = 0;
    unsigned short width = 0;
    check(freexl.dimensions(book, &height, &width));

    QByteArray cells;
    QDataStream out(&cells, QIODevice::WriteOnly);
    const int used = qMin<int>(width, columns);
    out << quint32(height) << qint32(used);
    for (unsigned int row = 0; row < height; ++row) {
        for (int column = 0; column < used; ++column) {
            FreeXL_CellValue cell{};
            check(freexl.cell(book, row, (unsigned short)column, &cell));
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

std::vector<std::vector<Value>> readFirstSheet(const QString& path, int columns,
                                               const SheetReading& reading) {
    const FreeXL freexl;
    loadConverters();
    const std::optional<QByteArray> cells = runIsolated(
        [&](const char* file) {
            if (reading.first)
                reading.first();
            return cellsOf(freexl, file, columns);
        },
        {path, reading.timeLimit});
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
