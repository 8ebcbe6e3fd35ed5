/*
 * Reads rows by their place in a query's order, in windows or one at a time. Cursor keeps the row
 * as it was read beside a copy that takes the changes: moves start from the first, and writing
 * compares or sends both. Moves work on copies of the query, so its own conditions stay as they
 * were.
 */
#include "platform/store/cursor.h"

namespace pdvex {

RowSet Pager::next(int rows) {
    RowSet window = store_->select(query_.limit(rows));
    // A short window marks the end. With 20 rows read by tens, only the third, empty window does
    // so.
    atEnd_ = window.size() < rows;
    if (!window.empty())
        query_.after(window[window.size() - 1]);
    return window;
}

Cursor::Cursor(RowSource& store, const View& view)
    : store_(&store), query_(view.query()), view_(&view), current_(query_.shape()) {
    store.serves(view);
}

Cursor::Cursor(RowSource& store, const Tag& order)
    : store_(&store), query_(from(order)), current_(query_.shape()) {}

void Cursor::show(std::optional<Record> row) {
    stored_ = std::move(row);
    revert();
}

bool Cursor::moveTo(const Query& query) {
    std::optional<Record> row = store_->first(query);
    if (!row)
        return false;
    show(std::move(row));
    return true;
}

bool Cursor::first() {
    // Unlike moveTo(), this shows the result even when there is none, which leaves no current row.
    show(store_->first(query_));
    return hasRow();
}

bool Cursor::last() {
    show(store_->first(Query(query_).backwards()));
    return hasRow();
}

bool Cursor::next() {
    // Steps from the stored row, so an edited key does not shift the place.
    return stored_ && moveTo(Query(query_).after(*stored_));
}

bool Cursor::previous() {
    return stored_ && moveTo(Query(query_).before(*stored_));
}

bool Cursor::seek(const Field& key, const Value& code) {
    return moveTo(Query(query_).where(key == code));
}

bool Cursor::goTo(RowId id) {
    return id != 0 && moveTo(Query(query_).withId(id));
}

void Cursor::append() {
    adding_ = true;
    // stored_ stays, so that revert() can return to it.
    current_ = Record(current_.sharedShape());
}

void Cursor::revert() {
    adding_ = false;
    current_ = stored_ ? *stored_ : Record(current_.sharedShape());
}

void Cursor::rebase(Record stored, Record current) {
    adding_ = false;
    stored_ = std::move(stored);
    current_ = std::move(current);
}

RowId Cursor::write(WriteCheck check) const {
    if (!hasRow() || (view_ && !view_->sendsUpdates()))
        throw StoreError(QString("%1 沒有可寫入的資料").arg(table().tableName()));
    if (adding_)
        return store_->insert(current_);
    // The row as read goes along with the changed one, for the store to check against.
    store_->update(*stored_, current_, check, view_ ? view_->keyFields() : Fields());
    return current_.id();
}

} // namespace pdvex
