/*
 * Turns font, style and border codes into the fields of a CellStyle owned by the caller. Data
 * cells and captions share one font routine, but data cells reach it only when both digits are 1
 * to 3. A caption's unknown digits fall back to the title font, neither bold nor italic.
 */
#include "output/lists/list_styles.h"

namespace pdvex {
namespace {

using Border = CellStyle::Border;

/// 1 to 3, or 0 for any other character.
int digitAt(const QString& digits, int place) {
    // mid() past the end gives an empty string, which toInt() reads as 0, so a short text needs no
    // check.
    const int digit = digits.mid(place, 1).toInt();
    return digit <= 3 ? digit : 0;
}

void setFont(CellStyle& style, const QString& digits, int size) {
    constexpr const char* kFonts[] = {kTitleFont, kTitleFont, "新細明體", "GRAMAN"};
    style.font = kFonts[digitAt(digits, 0)];
    style.bold = digitAt(digits, 1) == 2;
    style.italic = digitAt(digits, 1) == 3;
    style.size = size > 0 ? size : CellStyle().size;
}

} // namespace

void setDataFont(CellStyle& style, const QString& digits, int size) {
    if (digitAt(digits, 0) && digitAt(digits, 1))
        setFont(style, digits, size);
}

void setCaptionStyle(CellStyle& style, const QString& digits, int size) {
    setFont(style, digits, size);
    style.top = style.bottom = Border::Medium;
    style.left = style.right = Border::Thin;
}

bool drawsBorders(int code) {
    return code != 0 && code != -99;
}

void drawBorders(CellStyle& style, int code, bool firstColumn, bool lastColumn) {
    // Edges are only added here. Kind 2 frames a whole row: top and bottom on each cell, left and
    // right only at its ends.
    const int kind = std::abs(code);
    const bool sides = kind == 1 || kind == 3;
    const bool rules = kind == 2 || kind == 3 || kind == 4;
    if (sides || (kind == 2 && firstColumn))
        style.left = Border::Thin;
    if (sides || (kind == 2 && lastColumn))
        style.right = Border::Thin;
    if (rules || kind == 7)
        style.top = Border::Thin;
    if (rules || kind == 8)
        style.bottom = Border::Thin;
}

} // namespace pdvex
