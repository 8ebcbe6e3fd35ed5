#include "touch/source/source.h"

namespace pdvex::touch {

std::optional<Record> Source::first(Query query) {
    RowSet rows = select(query.limit(1));
    if (rows.empty())
        return std::nullopt;
    return rows[0];
}

RowSet StoreSource::select(const Query& query) {
    return store_.select(query);
}

qint64 StoreSource::count(const Table& table, const Condition& where) {
    return store_.count(table, where);
}

void StoreSource::insert(const Record& row) {
    store_.insert(row);
}

void StoreSource::updateWhere(const Table& table, const Condition& where, const Record& values,
                              const Fields& changed) {
    for (const Record& read : store_.select(from(table).where(where))) {
        Record row = read;
        for (const Field& field : changed)
            row.set(field, values.value(field));
        store_.update(read, row);
    }
}

void StoreSource::removeWhere(const Table& table, const Condition& where) {
    store_.removeAll(table, where);
}

void StoreSource::atomically(const std::function<void()>& work) {
    Transaction transaction(store_);
    work();
    transaction.commit();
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
