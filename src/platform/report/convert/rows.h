#pragma once

#include "platform/report/pages.h"

/// Pages read as rows of cells, for the formats that cannot place a text freely.
namespace pdvex::report {

/// A text of the page, which must outlive it, or else a picture.
struct RowCell {
    QRectF rect;
    const PlacedText* text = nullptr;
    QImage picture;
    int column = 0; ///< in a Grid
    int span = 1;
};

/// From left to right, without overlaps.
struct Row {
    double top = 0;
    double bottom = 0;
    std::vector<RowCell> cells;
};

std::vector<Row> rowsOf(const std::vector<PlacedText>& texts,
                        const std::vector<PlacedPicture>& pictures = {});

/// The text line by line as it is drawn, but never cut short.
QStringList wholeLines(const PlacedText& text);

} // namespace pdvex::report
