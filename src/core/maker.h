#pragma once

#include <QString>

namespace pdvex {

/// Who made the program. The addresses are the build settings MAKER_WEB_ADDRESS and MAKER_MAIL_ADDRESS.
QString makerWebAddress();
QString makerMailAddress();

} // namespace pdvex
