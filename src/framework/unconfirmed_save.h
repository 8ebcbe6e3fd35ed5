#pragma once

#include "core/draft.h"
#include "framework/query_modes.h"

#include <optional>
#include <vector>

namespace pdvex {

/// The next save of an entry whose last save went without the server's word for its commit
/// (ServerViews::unconfirmed()), which may have been stored all the same. The entry is a document (a Draft)
/// or the lines of a grid. What that save wrote is looked for on the server first, so that nothing is stored
/// twice: where it is there, what the user has typed since is saved over it, as an edit of what it stored;
/// where it is not, the entry is saved as then, a new one under the number that it already has.
class UnconfirmedSave {
public:
    explicit UnconfirmedSave(ServerViews& source) : source_(source) {}

    /// The save of the entry threw NotCommitted. Where its commit went unconfirmed, keeps the entry as that
    /// save wrote it, its new rows told apart first (RowBuffer::tellNewRowsApart()) so that each is known
    /// by what that save wrote of it. Gives whether it did.
    bool keep(Draft& draft);
    bool keep(Lines& lines);

    enum class Outcome {
        /// No save of this entry went unconfirmed: it is saved as any.
        Nothing,
        /// That save is not stored: the entry is saved as it would have been, under the same number.
        NotStored,
        /// It is stored, and the entry is as it wrote it: nothing is to be stored again.
        AsItStands,
        /// It is stored, and the entry has changed since: the rows as it wrote them are taken as the rows
        /// read (ServerViews::takeAsRead()), so that a save stores the changes over them as any edit.
        TypedSince,
    };
    /// Before the next save of the entry, with its empty lines dropped: looks on the server for what the
    /// kept save wrote, and forgets it. Throws StoreError, and forgets nothing, when the server cannot tell.
    Outcome lookFirst(Draft& draft);
    Outcome lookFirst(Lines& lines);

    /// The entry is given up, or stored.
    void forget();

private:
    /// The entry as the save wrote it: the header, where it has one, and each set of lines.
    struct Written {
        std::optional<Record> header;
        std::vector<RowSet> lines;
    };

    bool keep(const Record* header, const std::vector<Lines*>& lines);
    Outcome lookFirst(Cursor* header, const std::vector<Lines*>& lines);

    ServerViews& source_;
    std::optional<Written> written_;
};

/// What a save says that found its entry stored by an earlier save whose commit went unconfirmed, and so
/// stores it no second time; `changedSince`: the entry was changed after that save, and the changes are
/// stored over it.
QString storedBeforeMessage(bool changedSince);

} // namespace pdvex
