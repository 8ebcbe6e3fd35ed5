#pragma once

#include "core/user_field.h"

namespace pdvex {

// Five each.
UserFields customerUserFields();
UserFields supplierUserFields();

} // namespace pdvex
