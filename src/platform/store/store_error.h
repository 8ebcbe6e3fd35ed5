#pragma once

#include "platform/values/error.h"

namespace pdvex {

/// The store could not do what was asked, and changed nothing.
class StoreError : public Error {
public:
    using Error::Error;
};

/// Another workstation changed or removed the row since it was read.
class WriteConflict : public StoreError {
public:
    using StoreError::StoreError;
};

} // namespace pdvex
