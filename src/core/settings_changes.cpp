#include "core/settings_changes.h"

#include "core/settings.h"

namespace pdvex {
namespace {

/// The character that starts at this position, be it one or two positions wide.
QString characterAt(const Settings& settings, char k, int pos) {
    const QString wide = settings.at({k, pos, 2});
    return !wide.isEmpty() && wide[0].unicode() >= 0x80 ? wide : settings.at({k, pos});
}

QString changesIn(char k, const Settings& before, const Settings& now) {
    QString changes;
    for (int pos = 1; pos <= Settings::kLength; ++pos) {
        const QString old = characterAt(before, k, pos);
        if (const QString current = characterAt(now, k, pos); current != old)
            changes += QString::number(pos).rightJustified(4) + u':' + old + u'/' + current + u',';
    }
    return changes;
}

} // namespace

QString chksysMark(const Settings& before, const Settings& now,
                   const std::function<void(const QString&)>& show) {
    QString list;
    for (const char k : Settings::kMainStrings) {
        const bool translated = now.english() && k != Settings::kFirst && k != '2' && k != '3';
        if (const QString changes = changesIn(k, before, now); !changes.isEmpty())
            list += QString(translated ? "<Parameter%1>" : "<參%1>").arg(QChar(k)) + changes;
    }
    if (now.settingChangesShown()) {
        if (list.isEmpty())
            list = now.english() ? "Parameter no change" : "參數無異動";
        show(u'S' + list);
    }
    return list;
}

} // namespace pdvex
