/*
 * Returns the two addresses that the build defines as macros.
 */
#include "core/maker.h"

namespace pdvex {

QString makerWebAddress() {
    return MAKER_WEB_ADDRESS;
}

QString makerMailAddress() {
    return MAKER_MAIL_ADDRESS;
}

} // namespace pdvex
