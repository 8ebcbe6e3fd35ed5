/*
 * Carries reads and writes from the touch rules to a store and gives callers one kind of error to
 * catch for a server that fails. The store calls of StoreSource run inside one wrapper, which
 * first checks the answering flag and turns a server's StoreError into a SourceFailure; a local
 * StoreError passes through unchanged. Sources picks the server or the local source by mode and
 * throws when a server is asked for and none is set.
 */
#include "touch/rules/source.h"

namespace pdvex::touch {

std::optional<Record> Source::first(Query query) {
    RowSet rows = select(query.limit(1));
    if (rows.empty())
        return std::nullopt;
    return rows[0];
}

template <class Work>
auto StoreSource::guarded(Work&& work) {
    if (!answering_)
        throw SourceFailure("the server does not answer");
    if (side_ == Side::Local)
        return work();
    // A server's failure is the press's to report; a local store's failure is the program's.
    try {
        return work();
    } catch (const StoreError& failure) {
        throw SourceFailure(failure.message());
    }
}

RowSet StoreSource::select(const Query& query) {
    return guarded([&] { return store_.select(query); });
}

qint64 StoreSource::count(const Table& table, const Condition& where) {
    return guarded([&] { return store_.count(table, where); });
}

void StoreSource::insert(const Record& row) {
    guarded([&] { store_.insert(row); });
}

void StoreSource::updateWhere(const Table& table, const Condition& where, const Record& values,
                              const Fields& changed) {
    guarded([&] {
        // The rows are read before the writes start, and fields outside `changed` keep the value
        // just read.
        for (const Record& read : store_.select(from(table).where(where))) {
            Record row = read;
            for (const Field& field : changed)
                row.set(field, values.value(field));
            store_.update(read, row);
        }
    });
}

void StoreSource::removeWhere(const Table& table, const Condition& where) {
    guarded([&] { store_.removeAll(table, where); });
}

void StoreSource::atomically(const std::function<void()>& work) {
    guarded([&] {
        Transaction transaction(store_);
        work();
        // When `work` throws, the commit is not reached.
        transaction.commit();
    });
}

Source& Sources::current(bool serverMode) const {
    if (serverMode) {
        if (!server)
            throw SourceFailure("no server connection");
        return *server;
    }
    return *local;
}

} // namespace pdvex::touch
