#pragma once

#include "platform/values/value.h"

#include <map>
#include <optional>

namespace pdvex {

struct CellStyle {
    enum class Align { General, Left, Centre, Right };
    enum class Border { None, Thin, Medium };

    QString font; ///< empty: the sheet's own
    double size = 11;
    bool bold = false;
    bool italic = false;
    Align align = Align::General;
    bool alignTop = false;
    bool wrap = false;
    std::optional<quint32> fill; ///< 0xRRGGBB
    Border left = Border::None;
    Border right = Border::None;
    Border top = Border::None;
    Border bottom = Border::None;
    /// A spreadsheet's own code, such as "#,##0.00". Without one a text is kept as text and a date shows
    /// in the program's form.
    QString numberFormat;

    bool operator==(const CellStyle&) const = default;
};

struct Cell {
    /// Each kind is written as what it is: a text never becomes a number, a formula or markup.
    std::optional<Value> value;
    CellStyle style;
    int span = 1;       ///< the columns that it is merged over
    QByteArray picture; ///< a PNG file, shown from the cell's corner in the size that the file states
};

/// A workbook of one sheet, filled in memory in any order. Rows and columns count from 1.
class Workbook {
public:
    /// Makes the cell when it is new. Throws Error for a place outside the sheet.
    Cell& cell(int row, int column);
    /// In characters, as spreadsheets measure it.
    void setColumnWidth(int column, double width) { columnWidths_[column] = width; }
    void setRowHeight(int row, double points) { rowHeights_[row] = points; }
    void showGridLines(bool shown) { gridLines_ = shown; }
    /// Makes the sheet print one A4 page wide.
    void fitToPageWidth(Qt::Orientation longSide) { longSide_ = longSide; }

    /// Writes an `.xlsx` file, which is replaced only once it is complete. A failure is an Error that names
    /// it.
    void save(const QString& path) const;

private:
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    bool gridLines_ = true;
    std::optional<Qt::Orientation> longSide_;
};

} // namespace pdvex
