#pragma once

#include "platform/store/store.h"
#include "platform/store/view.h"

#include <optional>

namespace pdvex {

/// Reads a query's rows a window at a time, each window found by key, so that the first costs the same
/// in a table of any size.
class Pager {
public:
    Pager(Store& store, Query query) : store_(&store), query_(std::move(query)) {}

    RowSet next(int rows);
    bool atEnd() const { return atEnd_; }

private:
    Store* store_;
    Query query_;
    bool atEnd_ = false;
};

/// One current row of a view or table, with its unsaved changes (row buffering).
/// Every move reads the store anew, and drops the changes.
class Cursor {
public:
    Cursor(RowSource& source, const View& view);
    Cursor(RowSource& source, const Tag& order);

    // False, with no current row, when there are no rows.
    bool first();
    bool last();
    // False, and the row stays, when there is no such row. They step on from where the current row
    // stood, also if its key repeats or another workstation has deleted it.
    bool next();
    bool previous();
    /// The first row whose `key` is exactly `code`.
    bool seek(const Field& key, const Value& code);
    bool goTo(RowId id);
    /// Reads the current row again; false when it is gone.
    bool reread() { return stored_ && goTo(stored_->id()); }

    /// No current row, as over an empty table.
    void clear() { show(std::nullopt); }
    /// Starts a blank row, which is stored only by write().
    void append();
    /// Drops the changes; after append(), goes back to the row that was current.
    void revert();
    /// Stores the row and gives its id. The cursor itself is left as it is, because the transaction may
    /// yet fail; go to the id once it is committed.
    RowId write(WriteCheck check) const;

    bool hasRow() const { return adding_ || stored_; }
    bool isNew() const { return adding_; }
    /// With its changes; blank when there is no current row.
    Record& record() { return current_; }
    const Record& record() const { return current_; }
    /// The current row as it was read; null while adding, or without one.
    const Record* stored() const { return stored_ && !adding_ ? &*stored_ : nullptr; }
    const Table& table() const { return query_.table(); }
    /// Null for a table read in the order of a tag.
    const View* view() const { return view_; }
    RowSource& source() const { return *store_; }
    /// Takes `stored` as the current row as it was read, and `current` as it stands with its changes; a new
    /// row is then the stored one.
    void rebase(Record stored, Record current);

private:
    void show(std::optional<Record> row);
    bool moveTo(const Query& query);

    RowSource* store_;
    Query query_;
    const View* view_ = nullptr;
    std::optional<Record> stored_;
    Record current_;
    bool adding_ = false;
};

} // namespace pdvex
