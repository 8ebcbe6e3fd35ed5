/*
 * Keeps a view's rows twice, as read in stored_ and as edited in rows_, and saves by comparing the
 * two by row id. Reading fills stored_ and copies it to rows_; edits touch rows_ alone, so
 * revert() can undo them. A write changes neither list.
 */
#include "platform/store/row_buffer.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace pdvex {

RowBuffer::RowBuffer(RowSource& store, const View& view)
    : Records(view.query().shape()), store_(&store), view_(&view) {
    store.serves(view);
}

RowBuffer::RowBuffer(const RowSet& rows)
    : Records(std::make_shared<Shape>(rows.shape()), {rows.begin(), rows.end()}),
      stored_(rows.begin(), rows.end()) {}

void RowBuffer::requery(const Value& parameter) {
    // If select() throws, both lists still hold what they held before.
    const RowSet read = store_->select(view_->query(parameter));
    stored_.assign(read.begin(), read.end());
    revert();
}

void RowBuffer::reset() {
    stored_.clear();
    revert();
}

void RowBuffer::revert() {
    rows_ = stored_;
    rearranged_ = false;
}

void RowBuffer::rebase(std::vector<Record> stored, std::vector<Record> rows) {
    stored_ = std::move(stored);
    rows_ = std::move(rows);
}

void RowBuffer::tellNewRowsApart() {
    // Starts from the lowest id in use, so ids given by an earlier call stay unique: with ids 5,
    // 0, -1 and 0, the two new rows get -2 and -3.
    RowId next = 0;
    for (const Record& row : rows_)
        next = std::min(next, row.id());
    for (Record& row : rows_) {
        if (row.id() == 0)
            row.setId(--next);
    }
}

Record& RowBuffer::insert(int position) {
    rearranged_ = true;
    return *rows_.emplace(rows_.begin() + position, shape_);
}

void RowBuffer::remove(int row) {
    rearranged_ = true;
    rows_.erase(rows_.begin() + row);
}

void RowBuffer::write(WriteCheck check) const {
    if (!view_ || !view_->sendsUpdates())
        return;

    QSet<RowId> kept;
    for (const Record& row : rows_)
        kept.insert(row.id());

    Transaction transaction(*store_);
    QHash<RowId, const Record*> read;
    for (const Record& row : stored_)
        read.insert(row.id(), &row);
    QSet<RowId> moved;
    for (const Record& row : rows_) {
        if (const Record* before = read.value(row.id()); before && store_->movesIdentity(*before, row))
            moved.insert(row.id());
    }
    // Deletions come before the first insert, so a row whose identity moves gives up its old one
    // before it is added again below.
    for (const Record& row : stored_) {
        if (!kept.contains(row.id()) || moved.contains(row.id()))
            store_->remove(row);
    }

    // Take ids 3 and 5 with a new row between them. Row 3 stays, the new row gets, say, 6, and 5
    // is then not above newest, so row 5 is removed and stored again after it.
    const bool keepOrder = rearranged_ && view_->header() && store_->keepsWrittenOrder();
    RowId newest = 0;
    for (const Record& row : rows_) {
        const Record* before = read.take(row.id()); // a copy of a row is a new row
        if (!before || moved.contains(row.id())) {
            newest = store_->insert(row);
            continue;
        }
        if (*before != row)
            store_->update(*before, row, check, view_->keyFields());
        if (!keepOrder || row.id() > newest) {
            newest = row.id();
        } else if (const std::optional<Record> now = store_->reread(row)) {
            // The row moves as it is stored now, with whatever others have posted to it.
            store_->remove(*now);
            newest = store_->insert(*now);
        }
    }
    transaction.commit();
}

} // namespace pdvex
