#pragma once

#include "platform/store/store.h"
#include "platform/store/view.h"

#include <vector>

namespace pdvex {

/// All rows of a view in memory, with their unsaved changes (table buffering): a document's lines, or a
/// small table in a grid. A row keeps its identity however it is renumbered or moved.
class RowBuffer : public Records {
public:
    RowBuffer(RowSource& source, const View& view);
    /// Rows that belong to no table, such as a list to tick. They can be edited but not written.
    explicit RowBuffer(const RowSet& rows);

    /// Reads the view again for this parameter, dropping all changes.
    void requery(const Value& parameter = {});
    /// Holds no rows, as the lines of a new document.
    void reset();
    void revert();
    /// Stores all deletions, changes and additions; a view that sends no updates stores nothing.
    /// The buffer is left as it is, because the transaction may yet fail; requery once it is committed.
    void write(WriteCheck check = WriteCheck::Forced) const;

    /// Adds a blank row before `position`. A document's lines will then be stored in the order shown.
    Record& insert(int position);
    /// As with insert(), the lines will be stored in the order shown.
    void remove(int row);
    void clear() { rows_.clear(); }

    /// The rows as they stand, and as they were read.
    RowSet rows() const { return RowSet(shape_, rows_); }
    RowSet stored() const { return RowSet(shape_, stored_); }
    /// Takes `stored` as the rows as they were read, and `rows` as they stand with their changes. A row
    /// is the same row in both by its id.
    void rebase(std::vector<Record> stored, std::vector<Record> rows);
    /// Gives each new row an id of its own below zero, which no source gives, so that it is told apart from
    /// the other new rows through the changes that follow; a write still inserts it.
    void tellNewRowsApart();
    const View& view() const { return *view_; }
    /// Null for rows that belong to no table.
    RowSource* source() const { return store_; }

private:
    RowSource* store_ = nullptr;
    const View* view_ = nullptr;
    std::vector<Record> stored_;
    bool rearranged_ = false;
};

} // namespace pdvex
