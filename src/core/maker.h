#pragma once

#include <QString>

namespace pdvex {

/// Who made the program: the name on the home page, in the about box and in the help screens' captions.
inline const QString kMakerName = QStringLiteral("岫禾");

/// The addresses are the build settings MAKER_WEB_ADDRESS and MAKER_MAIL_ADDRESS.
QString makerWebAddress();
QString makerMailAddress();

} // namespace pdvex
