#pragma once

#include <QByteArray>
#include <QString>

#include <compare>

/// Widths count as Big5 bytes do: an ASCII character 1, any other 2.
namespace pdvex {

int textWidth(QStringView text);
/// The longest start of the text that fits; a character is never split.
QString cutToWidth(QStringView text, int width);
/// Cut or filled with blanks to exactly this width.
QString padToWidth(QStringView text, int width);
/// Without trailing blanks, as texts are stored.
QString trimmedRight(QStringView text);
bool isBlank(QStringView text);

/// The order of keys in the store: plain UTF-8 bytes.
std::strong_ordering compareBytes(QStringView a, QStringView b);
/// The order of lists that people read: as in Big5 (by strokes); what Big5 lacks comes last.
std::strong_ordering compareBig5(QStringView a, QStringView b);

/// Code page 950, for files of other programs. What it lacks becomes '?'.
QByteArray toBig5(QStringView text);
QString fromBig5(QByteArrayView bytes);

} // namespace pdvex
