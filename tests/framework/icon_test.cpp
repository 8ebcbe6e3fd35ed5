#include "framework/theme.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

/// How many pixels of the icon, drawn at that size, are not transparent.
int inkedPixels(const QIcon& drawn, int size) {
    const QImage picture = drawn.pixmap(size, size).toImage();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, y)) > 0;
    return inked;
}

TEST(Icons, DrawTheirGlyphCentredAndNothingForAnUnknownName) {
    for (const char* name : {"note_add", "save", "precision_manufacturing", "keyboard_double_arrow_right"})
        EXPECT_GT(inkedPixels(icon(name), 24), 40) << name;
    EXPECT_EQ(inkedPixels(icon("no_such_icon"), 24), 0);

    // A square glyph: its ink is as far from the left edge as from the right, and likewise up and down.
    const QImage square = icon("stop").pixmap(32, 32).toImage();
    QRect inked;
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            if (qAlpha(square.pixel(x, y)) > 128)
                inked |= QRect(x, y, 1, 1);
    EXPECT_LE(std::abs(inked.left() - (31 - inked.right())), 1) << inked.left() << ' ' << inked.right();
    EXPECT_LE(std::abs(inked.top() - (31 - inked.bottom())), 1) << inked.top() << ' ' << inked.bottom();
}

} // namespace
} // namespace pdvex::test
