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
};

/// A workbook of one sheet, filled in memory in any order. Rows and columns count from 1.
class Workbook {
public:
    /// Makes the cell when it is new. Throws Error for a place outside the sheet.
    Cell& cell(int row, int column);
    /// In characters, as spreadsheets measure it.
    void setColumnWidth(int column, double width) { columnWidths_[column] = width; }
    void hideGridLines() { gridLines_ = false; }

    /// Writes an `.xlsx` file, which is replaced only once it is complete. A failure is an Error that names
    /// it.
    void save(const QString& path) const;

private:
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> columnWidths_;
    bool gridLines_ = true;
};

} // namespace pdvex
