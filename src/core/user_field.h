#pragma once

#include "platform/store/field.h"

#include <vector>

namespace pdvex {

class Settings;

/// One of a table's user-defined fields, and where the settings keep its caption and show flag.
struct UserField {
    static constexpr int kCaptionLength = 8;

    const Table* table;
    int number;
    char settingsString;
    int captionAt;
    int flagAt;

    const Field& field() const;
    /// Empty unless the site has named it.
    QString ownCaption(const Settings& settings) const;
    /// The site's, or else the default one.
    QString caption(const Settings& settings) const;
    bool isShown(const Settings& settings) const;
};

using UserFields = std::vector<UserField>;

/// Fields whose captions follow one another in a settings string, as their flags do.
struct UserFieldRun {
    int count;
    char settingsString;
    int firstCaption;
    int firstFlag;
};

/// `udcname1` onward, run after run.
UserFields userFieldsOf(const Table& table, const std::vector<UserFieldRun>& runs);

} // namespace pdvex
