#pragma once

#include <QColor>

/// The settings keep the screens' colour as red + 256 × green + 65536 × blue.
namespace pdvex {

inline QColor colourOfNumber(int number) {
    return {number & 0xff, number >> 8 & 0xff, number >> 16 & 0xff};
}

inline int numberOfColour(QColor colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace pdvex
