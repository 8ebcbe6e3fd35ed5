#pragma once

#include "platform/report/layout.h"
#include "platform/report/pages.h"

#include <QFont>

/// Measuring and fitting texts, alike for every device. Lengths are millimetres.
namespace pdvex::report {

/// Fonts have whole pixel sizes, so texts are measured and drawn in dots of a tenth of a point.
constexpr double kDotsPerMillimetre = 720 / 25.4;
/// Kept free at the left and the right of a text.
constexpr double kTextPadding = 1;

QString houseFont();
/// Sized in dots.
QFont fontOf(const Look& look);
double lineHeight(const Look& look);
double widthOf(const QString& line, const Look& look);

/// Breaks and shrinks `text`, the formatted `value`, to fit. With Stretch the result may be taller than
/// `rect`.
PlacedText fitText(const QString& text, const Value& value, const QRectF& rect, const Look& look,
                   Overflow overflow = Overflow::Shrink);

/// Where one of the text's lines is drawn; previews mark what a search finds with it.
QRectF lineRect(const PlacedText& text, int line);

} // namespace pdvex::report
