#pragma once

#include "platform/values/decimal.h"

#include <QDate>
#include <QString>

/// Pictures and texts for layouts and site programs. Screens use Mask.
namespace pdvex {

/// An input picture of that width, such as "999999999.999". `decimals` is a settings character.
QString getimk(int width, const QString& decimals);
/// A display picture such as "9,999,999,999.99". The width counts the commas.
QString getpiccomma(int width, int decimals);
/// The number with thousands commas, right-aligned in the width and the commas that it holds. A longer
/// one is never cut.
QString getcomma(const Decimal& value, int width, int decimals);
/// "JAN. 5 ,2024"; an empty text for the empty date.
QString capdate(QDate date);
/// The number of days of a month of a calendar year; 0 when there is no such month.
int GetMmaxday(int year, int month);

} // namespace pdvex
