#pragma once

#include "platform/store/query.h"
#include "platform/store/store_error.h"

#include <optional>

namespace pdvex {

class View;

/// What a write compares with the stored row first. A difference is a WriteConflict.
enum class WriteCheck {
    Forced,        ///< nothing; the row must only still be there
    ChangedFields, ///< the view's key fields and the fields that are being changed
    AllFields,
};

/// A transaction could not be begun or committed: nothing of it is stored, and what the user typed can be
/// saved again as it stands. The source has told the user why.
class NotCommitted : public StoreError {
public:
    using StoreError::StoreError;
};

/// Where a Cursor and a RowBuffer read and write their rows: the store, or the tables of a database server.
/// Every row that a source gives has an identity (Record::id()) that stays the same however often it is
/// read, by which it is written, read again and told apart from the others. Every failure is a StoreError.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual RowSet select(const Query& query) = 0;
    virtual std::optional<Record> first(Query query) = 0;
    virtual bool contains(const Field& key, const Value& code) = 0;
    /// The row of that identity as it is stored now.
    virtual std::optional<Record> reread(const Record& row) = 0;
    virtual qint64 count(const Table& table, const Condition& where = {}) = 0;

    /// Gives the new row's identity.
    virtual RowId insert(const Record& row) = 0;
    /// Sends the columns in which `changed` differs from `read`, the row as it was read.
    virtual void update(const Record& read, const Record& changed, WriteCheck check = WriteCheck::Forced,
                        const Fields& keyFields = {}) = 0;
    /// Writes the `changed` fields of `values` into every row that matches, whatever else it holds; no row
    /// is no failure. Gives how many it wrote.
    virtual qint64 updateAll(const Table& table, const Condition& where, const Record& values,
                             const Fields& changed) = 0;
    /// False when the row was gone already.
    virtual bool remove(const Record& row) = 0;
    virtual qint64 removeAll(const Table& table, const Condition& where = {}) = 0;

    /// A cursor or a buffer of rows of this view is made: a source that keeps no identities of its own
    /// learns the view's key fields.
    virtual void serves(const View&) {}
    /// Whether rows read back in the order in which they were written, so that lines moved on screen are
    /// written anew to keep their place.
    virtual bool keepsWrittenOrder() const { return true; }
    /// Whether the row's identity is in values that the change alters: it is then written as a deletion
    /// and an addition, so that no other row of the old identity or the new is touched on the way.
    virtual bool movesIdentity(const Record& /*read*/, const Record& /*changed*/) const { return false; }
    /// Whether remove() takes the row away, so that its lines go with it; false where it only marks it.
    virtual bool removesForGood(const Table&) const { return true; }

protected:
    friend class Transaction;
    /// The transaction of that depth, 0 the outermost, begins, commits or is rolled back.
    virtual void begin(int depth) = 0;
    virtual void commit(int depth) = 0;
    virtual void rollback(int depth) noexcept = 0;

    /// Open transactions, nested ones included.
    int depth_ = 0;
};

/// All or nothing, across databases. Writers take turns: constructing one waits for the turn. It rolls
/// back unless committed. Never show a box while one is open.
///
/// Transactions nest. An inner one that fails undoes only its own writes, so later ones can still be tried.
class Transaction {
public:
    explicit Transaction(RowSource& source);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Throws when the commit fails, or when a statement of the transaction has failed.
    void commit();

private:
    RowSource& source_;
    int level_;
    bool open_ = true;
};

} // namespace pdvex
