#pragma once

#include "platform/store/field.h"

#include <vector>

namespace pdvex {

class Settings;

/// One of the goods' thirty user-defined fields, and where the settings keep its caption and show flag.
struct GoodsUserField {
    static constexpr int kCaptionLength = 8;

    int number;
    char settingsString;
    int captionAt;
    int flagAt;

    const Field& field() const;
    /// The site's, or else the default one.
    QString caption(const Settings& settings) const;
    bool isShown(const Settings& settings) const;
};

std::vector<GoodsUserField> goodsUserFields();

} // namespace pdvex
