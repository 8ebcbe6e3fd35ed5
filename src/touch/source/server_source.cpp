#include "touch/source/server_source.h"

namespace pdvex::touch {
namespace {

template <class Work>
auto guarded(Work&& work) {
    try {
        return work();
    } catch (const ServerError& failure) {
        throw SourceFailure(failure.message());
    }
}

} // namespace

RowSet ServerSource::select(const Query& query) {
    return guarded([&] { return tables_.select(query); });
}

qint64 ServerSource::count(const Table& table, const Condition& where) {
    return guarded([&] { return tables_.count(table, where); });
}

void ServerSource::insert(const Record& row) {
    guarded([&] { tables_.insert(row); });
}

void ServerSource::updateWhere(const Table& table, const Condition& where, const Record& values,
                               const Fields& changed) {
    guarded([&] { tables_.updateWhere(table, where, values, changed); });
}

void ServerSource::removeWhere(const Table& table, const Condition& where) {
    guarded([&] { tables_.removeWhere(table, where); });
}

void ServerSource::atomically(const std::function<void()>& work) {
    // A unit inside a unit, or inside a transaction that the host holds open, is part of it: the one who
    // opened the transaction ends it.
    if (depth_ > 0 || connection_.isManual()) {
        ++depth_;
        try {
            guarded(work);
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
        return;
    }
    if (!connection_.setManual(true))
        throw SourceFailure("伺服器無法開始交易");
    ++depth_;
    try {
        guarded(work);
        if (!connection_.commit())
            throw SourceFailure("伺服器未確認交易");
    } catch (...) {
        --depth_;
        connection_.rollback();
        connection_.setManual(false);
        throw;
    }
    --depth_;
    connection_.setManual(false);
}

} // namespace pdvex::touch
