#pragma once

#include "core/lines.h"
#include "platform/store/cursor.h"

#include <deque>

namespace pdvex {

/// Some write of Draft::save() failed, and nothing was stored.
class SaveFailure : public StoreError {
public:
    SaveFailure(const QString& reason, QString code) : StoreError(reason), code_(std::move(code)) {}
    /// Eleven flags, for the header and each set of lines in turn: '0' where the write failed.
    const QString& code() const { return code_; }

private:
    QString code_;
};

/// A document as plain values: as it is stored, or as it is about to be.
struct Document {
    Record header;
    std::vector<RowSet> lines;

    /// Its lines in that table.
    const RowSet& linesIn(const Table& table) const;
};

/// The refusal of a new record's key that is on file already.
Refusal keyInUse();
/// The refusal of a record whose key is blank.
Refusal keyIsBlank();

/// The record that a screen shows and edits, with its lines: everything between a screen and the store,
/// without a widget.
class Draft {
public:
    Draft(RowSource& source, const View& view);
    /// A master table, edited directly in the order of a tag.
    Draft(RowSource& source, const Tag& order);
    Draft(const Draft&) = delete;

    Lines& addLines(const View& view, LineRules rules);

    RowSource& source() const { return store_; }
    /// For what only the store holds, such as postings and balances: a draft over a server has none.
    Store& store() const;
    const Field& key() const { return key_; }
    bool isView() const { return isView_; }
    /// After moving it, call loadLines().
    Cursor& cursor() { return cursor_; }
    const Cursor& cursor() const { return cursor_; }
    Record& header() { return cursor_.record(); }
    const Record& header() const { return cursor_.record(); }
    const std::deque<Lines>& lines() const { return lines_; }
    std::deque<Lines>& lines() { return lines_; }

    void loadLines();
    /// A blank header without lines.
    void startNew();
    /// Drops all changes without reading anything.
    void revert();
    void dropEmptyLines();
    /// Call once the key is final.
    void stampLines();

    /// What the screen works out from the lines, such as a total, into these fields of the header. Every save
    /// works it out once more over what it writes, the lines of others included; so these fields never
    /// count as this user's change.
    void workOutAtSave(Fields fields, std::function<void()> how);
    /// Works it out over the lines as they stand.
    void workOut() const;

    /// A blank key is refused even without lines, for a table that others find their rows in by it.
    void requireKey() { keyRequired_ = true; }
    /// Throws Refusal for a blank key that lines would hang on (or any blank key, after requireKey()), or a
    /// new key that is on file. Only inside the saving transaction is its answer final.
    void checkKey() const;

    /// The stored record that is being edited and its lines, as they are stored now; none while adding,
    /// or when the record is gone.
    std::optional<Document> storedNow() const;
    /// Takes `now`, what is stored now, as what was read, and puts this user's changes on top of it: the
    /// fields of the header and of each line that this user changed, the lines added and deleted. Lines
    /// that others added stay, and new lines draw their serials from the stored counter, so that no serial
    /// is given twice. Call it inside the saving transaction.
    ///
    /// Gives false when someone else has changed, since it was read, a field that this user changed too,
    /// or the key, or a line that this user changed or deleted. The typing stays all the same, so that a
    /// second save stores it and Undo shows what the other stored.
    [[nodiscard]] bool catchUp(const Document& now);

    /// Writes header and lines in one transaction and gives the header's id. What is written is the stored
    /// record with this user's changes on top; throws WriteConflict when they meet someone else's.
    RowId save();
    /// Deletes the header and all lines stored under its key, in one transaction.
    void remove() const;

private:
    RowSource& store_;
    Cursor cursor_;
    Field key_;
    bool isView_;
    bool keyRequired_ = false;
    std::deque<Lines> lines_;
    Fields workedOut_;
    std::function<void()> workOut_;
};

} // namespace pdvex
