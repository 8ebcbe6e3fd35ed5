#pragma once

#include <QString>

namespace pdvex {

/// `chkid`: whether a Taiwan company number (kind "C", eight digits) or personal identity number
/// (kind "P", a letter and nine digits) has a right check digit. Blanks around the number are ignored;
/// any other kind is false.
bool chkid(const QString& kind, const QString& number);

} // namespace pdvex
