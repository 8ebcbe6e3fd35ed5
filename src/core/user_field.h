#pragma once

#include "core/settings.h"
#include "platform/store/field.h"

#include <span>
#include <vector>

namespace pdvex {

/// One of a table's user-defined fields, and where the settings keep its caption and show flag.
struct UserField {
    const Table* table;
    int number;
    SettingPlace captionAt;
    SettingPlace flagAt;

    const Field& field() const;
    /// Empty unless the site has named it.
    QString ownCaption(const Settings& settings) const;
    /// The site's, or else the default one.
    QString caption(const Settings& settings) const;
    bool isShown(const Settings& settings) const;
};

using UserFields = std::vector<UserField>;

/// `udcname1` onward, run after run.
UserFields userFieldsOf(const Table& table, std::span<const UserFieldRun> runs);

} // namespace pdvex
