#pragma once

#include "framework/layout.h"

namespace pdvex {

/// A modal window on further fields of `record`, which take entry exactly when the owner's do. It has no
/// Cancel: what is typed is saved or undone with the owner's entry.
void showSideWindow(Form& owner, Record& record, const QString& name, const QString& caption,
                    const Item& content);

} // namespace pdvex
