#pragma once

#include "framework/entry.h"

namespace pdvex {

class Store;

/// A drop-down list of the codes of a table, each with one more field beside it.
Entry codeList(Store& store, const Field& of, const QString& caption, const Field& code,
               const std::optional<Field>& beside = {});

} // namespace pdvex
