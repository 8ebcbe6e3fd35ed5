#pragma once

#include <QStringList>

namespace pdvex::report {

/// The entry's place in a table of fonts, colours or styles, to which it is added when it is new.
inline qsizetype placeIn(QStringList& table, const QString& entry) {
    if (!table.contains(entry))
        table << entry;
    return table.indexOf(entry);
}

} // namespace pdvex::report
