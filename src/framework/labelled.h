#pragma once

#include "framework/layout.h"

namespace pdvex {

/// Gives a caption, in line with those of the fields, to an item that has none.
inline Item labelled(const QString& caption, const Item& content) {
    const auto build = [=](Form& form) {
        Item::Built built = content.build(form);
        built.label = note(caption).build(form).widget;
        return built;
    };
    return Item(build, {content});
}

} // namespace pdvex
