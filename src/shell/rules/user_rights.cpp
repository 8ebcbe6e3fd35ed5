/*
 * Builds, compares and encodes the rows of ticks that say what a user may do. One list fixes the
 * order of the ten ticks, and the string, the bulk changes and the copying all rely on it.
 */
#include "shell/rules/user_rights.h"

#include "schema/users.h"

namespace pdvex {
namespace {

using db::useritem;

void setAllTicks(Record& row, bool ticked) {
    for (const Field& tick : rightsTicks())
        row.set(tick, ticked);
}

const Record* firstWithSame(const Text& field, const Record& function, const RowSet& rows) {
    const auto found =
        std::ranges::find_if(rows, [&](const Record& row) { return row[field] == function[field]; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

Fields rightsTicks() {
    return {useritem.ok0, useritem.ok1, useritem.ok2, useritem.ok3, useritem.ok4,
            useritem.ok5, useritem.ok6, useritem.ok7, useritem.ok8, useritem.ok9};
}

QString rightsString(const Record& row) {
    QString text;
    for (const Field& tick : rightsTicks())
        text += row.value(tick).logical() ? u'1' : u'0';
    return text;
}

// With `ok0` off the whole row is cleared. A row of 1000000000 becomes 1111111111, while
// 1100000000 stays as it is.
void followFirstTick(Record& row) {
    if (!row[useritem.ok0] || rightsString(row) == u"1000000000")
        setAllTicks(row, row[useritem.ok0]);
}

// The number finds the row and the name must then agree, so a renamed function isn't covered. Rows
// beyond the catalogue don't matter.
bool coversCatalogue(const RowSet& rows, const RowSet& catalogue) {
    return std::ranges::all_of(catalogue, [&](const Record& function) {
        const Record* row = firstWithSame(useritem.funno, function, rows);
        return row && (*row)[useritem.funname] == function[useritem.funname];
    });
}

// Earlier rows are matched by name, not by number: a function that moved to another number keeps
// its ticks.
RowSet rightsRowsFor(const RowSet& catalogue, const RowSet& earlier) {
    RowSet rows = catalogue.withFields(rightsTicks());
    for (Record& row : rows) {
        if (const Record* before = firstWithSame(useritem.funname, row, earlier))
            row.assign(*before, rightsTicks());
        else
            setAllTicks(row, true);
    }
    return rows;
}

} // namespace pdvex
