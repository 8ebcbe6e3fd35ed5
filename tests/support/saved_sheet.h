#pragma once

#include <QMap>
#include <QStringList>

namespace pdvex::test {

/// The first sheet of an `.xlsx` file, read back from its XML.
struct SavedSheet {
    struct Cell {
        QString text; ///< a text's characters, or a number's digits; a date is its day number
        bool isText = false;
        bool hasFormula = false;
        QString numberFormat;
        QString font;      ///< "標楷體 18 bold"
        QString borders;   ///< "left:thin top:medium"
        QString alignment; ///< "horizontal:center wrapText:1"
    };

    explicit SavedSheet(const QString& path);

    /// One text for each row from the first on: its cells' texts joined by '|', without the blank ones at the
    /// end.
    QStringList lines() const;
    /// By address, such as "B3". A cell that was not written is all empty.
    Cell operator[](const QString& address) const { return cells.value(address); }

    QMap<QString, Cell> cells;
    QMap<int, double> columnWidths;
    bool gridLines = true;
};

} // namespace pdvex::test
