/*
 * Builds the table of named looks once, on the first call, and gives callers a reference to that
 * same constant map.
 */
#include "platform/report/look.h"

namespace pdvex::report {

const Styles& houseStyles() {
    // Greys only: most sites print in black.
    constexpr double kHairline = 0.15;
    static const QColor kGrid(0x80, 0x80, 0x80), kShade(0xe8, 0xe8, 0xe8), kLightShade(0xf5, 0xf5, 0xf5);
    // A field left out keeps the default of Look: "cell" names only its frame, so its text is 9
    // points, not bold, and aligned by Auto.
    static const Styles styles{
        {"text", {}},
        {"company", {.size = 15, .bold = true, .align = Align::Center}},
        {"title", {.size = 13, .align = Align::Center}},
        {"caption",
         {.bold = true, .align = Align::Center, .fill = kShade, .lineWidth = kHairline, .lineColor = kGrid}},
        {"cell", {.lineWidth = kHairline, .lineColor = kGrid}},
        {"group", {.bold = true, .fill = kLightShade, .lineWidth = kHairline, .lineColor = kGrid}},
        {"total", {.bold = true, .lineWidth = kHairline, .lineColor = kGrid}},
        {"rule", {.lineWidth = 0.25}},
    };
    return styles;
}

} // namespace pdvex::report
