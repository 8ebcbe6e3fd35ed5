/*
 * Finds entries by scanning the constant `kSettingTable`, so the pointers returned stay valid and
 * are not the caller's to free, and joins an entry's labels into one name.
 */
#include "core/setting_table.h"

#include <QStringList>

namespace pdvex {
namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

const SettingEntry* settingEntry(SettingPlace place) {
    for (const SettingEntry& entry : kSettingTable) {
        // Entries of variables are passed over because their places are none: `_xtel` and `_xfax`
        // both hold {' ', 0, 30}. The length must match too.
        if (entry.variable.empty() && entry.place == place)
            return &entry;
    }
    return nullptr;
}

const SettingEntry* settingEntry(std::string_view variable) {
    for (const SettingEntry& entry : kSettingTable) {
        if (entry.variable == variable)
            return &entry;
    }
    return nullptr;
}

QString shownName(const SettingEntry& entry) {
    if (entry.form.empty())
        return {};
    QString caption = text(entry.caption);
    // Only numbered captions hold "%1": number 3 makes "[11]盤商價名稱(%1)" into "[11]盤商價名稱(3)".
    if (entry.number != 0)
        caption = caption.arg(entry.number);
    QStringList parts{text(entry.form)};
    if (!entry.page.empty())
        parts << text(entry.page);
    parts << caption;
    if (!entry.column.empty())
        parts << text(entry.column);
    return parts.join(u' ');
}

} // namespace pdvex
