#pragma once

#include "platform/server/server_tables.h"
#include "platform/store/row_source.h"

#include <QHash>

#include <functional>

namespace pdvex {

/// Declared tables of a database server as the rows of a record or grid screen, through ServerTables.
/// A server row has no hidden id: its identity is the values of its key columns as it was read (the key
/// fields of the views that a cursor or a buffer is made of), which this numbers the first time it sees
/// them, so that a row read again is the same row. Twins that share those values are told apart by their
/// place among them, but a write finds its row by those values and so reaches every twin; one that finds
/// no row has met another workstation's change. Every failure of the server is a StoreError (failed()), a
/// failed begin or commit of a transaction a NotCommitted. A table with no key fields gives rows without
/// an identity, which are read, counted and written by conditions alone.
class ServerRowSource : public RowSource {
public:
    /// One write of a transaction, as it can be looked for on the server afterwards: the row of that
    /// identity holds these columns' values, or there is no such row, or none that matches the condition.
    struct Write {
        enum class Kind { Holds, NoRow, NoRows };
        Kind kind;
        const Table* table;
        Record row;     ///< as written, or as it was deleted
        Fields columns; ///< those that it wrote
        Condition where;
    };
    using Writes = std::vector<Write>;
    /// How much of some writes the server holds now.
    enum class Found {
        None,
        /// Some row holds what one of them wrote into it, a row that no other write of theirs deleted;
        /// others are not as written, so that someone has changed them since.
        Some,
        All,
    };

    /// `connection` gives the connection to use now, or null when there is none.
    explicit ServerRowSource(std::function<ServerConnection*()> connection);

    /// The fields by which rows of the table are found again; those of the first view served otherwise.
    void identify(const Table& table, Fields keys);

    RowSet select(const Query& query) override;
    std::optional<Record> first(Query query) override;
    bool contains(const Field& key, const Value& code) override;
    std::optional<Record> reread(const Record& row) override;
    qint64 count(const Table& table, const Condition& where = {}) override;
    RowId insert(const Record& row) override;
    void update(const Record& read, const Record& changed, WriteCheck check = WriteCheck::Forced,
                const Fields& keyFields = {}) override;
    qint64 updateAll(const Table& table, const Condition& where, const Record& values,
                     const Fields& changed) override;
    bool remove(const Record& row) override;
    qint64 removeAll(const Table& table, const Condition& where = {}) override;

    /// The writes of the last outermost transaction, committed or not, in their order.
    const Writes& lastWrites() const { return writes_; }
    /// Looks for them on the server as they were written. Throws StoreError when it cannot tell.
    Found holds(const Writes& writes);
    /// Rows as a save wrote them, with the ids that reading them from the server gives, in their order.
    RowSet asRead(const RowSet& written);

    void serves(const View& view) override;
    bool keepsWrittenOrder() const override { return false; }
    bool movesIdentity(const Record& read, const Record& changed) const override;

protected:
    /// The outermost transaction is a manual transaction of the connection; inner ones are savepoints.
    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) noexcept override;

    /// The writes that a transaction of that depth makes from now on are noted; those of an inner one that
    /// is rolled back are forgotten. Only the outermost transaction's are kept.
    void writesBegin(int depth);
    void writesEnd(int depth, bool rolledBack);

    /// Throws StoreError when there is no connection.
    ServerConnection& connection() const;
    /// The server refused a statement or is gone: throws what the caller is told, by default a StoreError
    /// with the server's words, which the screens tell of.
    virtual void failed(const ServerError& error) const;

private:
    /// The request, with a ServerError as failed() makes it.
    template <class Request>
    auto guarded(const Request& request) const;

    struct Identity {
        const Table* table;
        std::vector<Value> values;
    };

    const Fields* keysOf(const Table& table) const;
    /// The identity of a row with these values; 0 when its table has none. `seen` counts the rows of one
    /// read that had the same values before it.
    RowId idOf(const Record& row, QHash<QString, int>* seen = nullptr);
    /// The rows of that identity, by the values that it was read with.
    std::optional<Condition> whereIdentity(RowId id) const;
    std::optional<Condition> whereValues(const Record& row) const;
    /// Every value of the row that is of the table.
    static Condition whereAll(const Table& table, const Record& row);
    /// Its table and its key values, or all its values where the table has no key fields.
    QString identityName(const Record& row) const;
    void wrote(Write::Kind kind, const Record& row, Fields columns, Condition where = {});

    std::function<ServerConnection*()> connection_;
    std::vector<std::pair<const Table*, Fields>> keys_;
    QHash<QString, RowId> ids_;
    std::vector<Identity> identities_;
    Writes writes_;
    std::vector<size_t> savepoints_;
};

} // namespace pdvex
