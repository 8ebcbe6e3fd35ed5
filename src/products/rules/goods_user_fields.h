#pragma once

#include "core/user_field.h"

namespace pdvex {

/// All thirty.
UserFields goodsUserFields();

} // namespace pdvex
