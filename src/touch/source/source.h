#pragma once

#include "platform/store/store.h"
#include "platform/values/error.h"
#include "touch/source/tables.h"

#include <functional>

namespace pdvex::touch {

/// The server did not answer or refused a statement. The press that met it says so and ends.
class SourceFailure : public Error {
public:
    using Error::Error;
};

/// Where the controls read and write their tables: the host's local databases, or in server mode the
/// server's twins over the host's connection. The statements are the same on both; `tables()` names them.
class Source {
public:
    virtual ~Source() = default;

    virtual Side side() const = 0;
    bool isServer() const { return side() == Side::Server; }
    const Tables& tables() const { return side() == Side::Local ? localTables() : serverTables(); }

    // Each throws SourceFailure when the other end fails.
    virtual RowSet select(const Query& query) = 0;
    virtual qint64 count(const Table& table, const Condition& where) = 0;
    virtual void insert(const Record& row) = 0;
    /// Writes the changed fields of `values` to every row that matches. No row is no failure.
    virtual void updateWhere(const Table& table, const Condition& where, const Record& values,
                             const Fields& changed) = 0;
    virtual void removeWhere(const Table& table, const Condition& where) = 0;
    /// Runs the work as one unit: when any of it throws, none of its writes stays.
    virtual void atomically(const std::function<void()>& work) = 0;

    std::optional<Record> first(Query query);
};

/// Statements on the host's local databases, a store of this program's own kind. The server's twins are
/// read through a ServerSource.
class StoreSource : public Source {
public:
    explicit StoreSource(Store& store) : store_(store) {}

    Side side() const override { return Side::Local; }
    RowSet select(const Query& query) override;
    qint64 count(const Table& table, const Condition& where) override;
    void insert(const Record& row) override;
    void updateWhere(const Table& table, const Condition& where, const Record& values,
                     const Fields& changed) override;
    void removeWhere(const Table& table, const Condition& where) override;
    void atomically(const std::function<void()>& work) override;

private:
    Store& store_;
};

/// The two sources of a host: the local one, and the server's when the host has one.
struct Sources {
    Source* local = nullptr;
    Source* server = nullptr;

    /// Where the tables are read from now: the server's twins in server mode.
    Source& current(bool serverMode) const;
};

} // namespace pdvex::touch
