#pragma once

#include "platform/spreadsheet/workbook.h"

/// What the digits of descriptors and row strings, and the border codes, mean for a cell.
namespace pdvex {

inline constexpr char kTitleFont[] = "標楷體";

/// `digits` are a font digit and a style digit. Unless both are known the cell keeps its font.
void setDataFont(CellStyle& style, const QString& digits, int size);
/// A caption always gets a font, and its rules.
void setCaptionStyle(CellStyle& style, const QString& digits, int size);

/// Whether the code is one that draws at all; only its size says which edges.
bool drawsBorders(int code);
void drawBorders(CellStyle& style, int code, bool firstColumn, bool lastColumn);

} // namespace pdvex
