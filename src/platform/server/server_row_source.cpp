#include "platform/server/server_row_source.h"

#include "platform/store/view.h"

namespace pdvex {
namespace {

const Table& tableOf(const Record& row) {
    if (!row.shape().table())
        throw StoreError("暫存資料不屬於任何資料表,無法寫入");
    return *row.shape().table();
}

[[noreturn]] void throwConflict(const Table& table) {
    throw WriteConflict(QString("%1 的這筆資料已被其他使用者修改或刪除").arg(table.tableName()));
}

} // namespace

ServerRowSource::ServerRowSource(std::function<ServerConnection*()> connection)
    : connection_(std::move(connection)) {}

void ServerRowSource::failed(const ServerError& error) const {
    throw StoreError(error.message());
}

template <class Request>
auto ServerRowSource::guarded(const Request& request) const {
    try {
        return request();
    } catch (const ServerError& error) {
        failed(error);
        throw;
    }
}

ServerConnection& ServerRowSource::connection() const {
    ServerConnection* connection = connection_();
    if (!connection)
        throw StoreError("伺服器通道無法建立");
    return *connection;
}

void ServerRowSource::identify(const Table& table, Fields keys) {
    for (auto& [known, fields] : keys_) {
        if (known == &table) {
            fields = std::move(keys);
            return;
        }
    }
    keys_.emplace_back(&table, std::move(keys));
}

void ServerRowSource::serves(const View& view) {
    if (!keysOf(view.table()) && !view.keyFields().empty())
        identify(view.table(), view.keyFields());
}

const Fields* ServerRowSource::keysOf(const Table& table) const {
    for (const auto& [known, fields] : keys_) {
        if (known == &table)
            return &fields;
    }
    return nullptr;
}

RowId ServerRowSource::idOf(const Record& row, QHash<QString, int>* seen) {
    const Table* table = row.shape().table();
    const Fields* keys = table ? keysOf(*table) : nullptr;
    if (!keys)
        return 0;
    Identity identity{table, {}};
    QString name = table->tableName();
    for (const Field& key : *keys) {
        if (row.shape().find(key) < 0)
            return 0;
        identity.values.push_back(row.value(key));
        name += QChar(0x1f) + row.value(key).toString();
    }
    const int twin = seen ? (*seen)[name]++ : 0;
    name += QChar(0x1e) + QString::number(twin);
    if (const auto known = ids_.constFind(name); known != ids_.cend())
        return *known;
    identities_.push_back(std::move(identity));
    const RowId id = RowId(identities_.size());
    ids_.insert(name, id);
    return id;
}

std::optional<Condition> ServerRowSource::whereIdentity(RowId id) const {
    if (id <= 0 || size_t(id) > identities_.size())
        return std::nullopt;
    const Identity& identity = identities_[size_t(id) - 1];
    const Fields& keys = *keysOf(*identity.table);
    Condition where;
    for (size_t i = 0; i < keys.size(); ++i)
        where = where && keys[i] == identity.values[i];
    return where;
}

std::optional<Condition> ServerRowSource::whereValues(const Record& row) const {
    const Fields* keys = keysOf(tableOf(row));
    if (!keys)
        return std::nullopt;
    Condition where;
    for (const Field& key : *keys)
        where = where && key == row.value(key);
    return where;
}

RowSet ServerRowSource::select(const Query& query) {
    Query asked = query;
    if (const RowId id = query.id(); id != 0) {
        const std::optional<Condition> where = whereIdentity(id);
        if (!where)
            return RowSet(query.shape());
        asked.withId(0).where(*where);
    }
    RowSet rows = guarded([&] { return ServerTables(connection()).select(asked); });
    QHash<QString, int> seen;
    for (Record& row : rows)
        row.setId(idOf(row, &seen));
    return rows;
}

std::optional<Record> ServerRowSource::first(Query query) {
    RowSet rows = select(query.limit(1));
    if (rows.empty())
        return std::nullopt;
    return rows[0];
}

bool ServerRowSource::contains(const Field& key, const Value& code) {
    return count(*key.table(), key == code) > 0;
}

std::optional<Record> ServerRowSource::reread(const Record& row) {
    if (row.id() == 0)
        return std::nullopt;
    return first(from(tableOf(row)).withId(row.id()));
}

qint64 ServerRowSource::count(const Table& table, const Condition& where) {
    return guarded([&] { return ServerTables(connection()).count(table, where); });
}

RowId ServerRowSource::insert(const Record& row) {
    tableOf(row);
    guarded([&] {
        ServerTables(connection()).insert(row);
        return 0;
    });
    return idOf(row);
}

bool ServerRowSource::movesIdentity(const Record& read, const Record& changed) const {
    const Fields* keys = read.shape().table() ? keysOf(*read.shape().table()) : nullptr;
    return keys && std::ranges::any_of(
                       *keys, [&](const Field& key) { return read.value(key) != changed.value(key); });
}

void ServerRowSource::update(const Record& read, const Record& changed, WriteCheck check,
                             const Fields& keyFields) {
    const Table& table = tableOf(changed);
    Fields columns;
    for (const Field& field : changed.shape().fields()) {
        if (field.table() == &table && read.value(field) != changed.value(field))
            columns.push_back(field);
    }
    if (check != WriteCheck::Forced || columns.empty()) {
        const std::optional<Record> stored = reread(read);
        if (!stored)
            throwConflict(table);
        for (const Field& field : changed.shape().fields()) {
            if (field.table() != &table)
                continue;
            const bool isKey =
                std::ranges::any_of(keyFields, [&](const Field& key) { return key.is(field); });
            const bool isChanged = read.value(field) != changed.value(field);
            const bool compared = check == WriteCheck::AllFields || isKey || isChanged;
            if (compared && !columns.empty() && stored->value(field) != read.value(field))
                throwConflict(table);
        }
    }
    if (columns.empty())
        return;
    const std::optional<Condition> where = whereValues(read);
    if (!where)
        throw StoreError(QString("%1 沒有可寫入的資料").arg(table.tableName()));
    // An update that finds no row has failed: another workstation has deleted it or changed its key.
    // An identity stays with the values that it was read with, since the transaction may yet fail: a row
    // whose key this changes is another row when it is read again.
    if (guarded([&] { return ServerTables(connection()).updateWhere(table, *where, changed, columns); }) == 0)
        throwConflict(table);
}

qint64 ServerRowSource::updateAll(const Table& table, const Condition& where, const Record& values,
                                  const Fields& changed) {
    return guarded([&] { return ServerTables(connection()).updateWhere(table, where, values, changed); });
}

bool ServerRowSource::remove(const Record& row) {
    const std::optional<Condition> where = whereValues(row);
    if (!where)
        throw StoreError(QString("%1 沒有可刪除的資料").arg(tableOf(row).tableName()));
    return guarded([&] { return ServerTables(connection()).removeWhere(tableOf(row), *where); }) > 0;
}

qint64 ServerRowSource::removeAll(const Table& table, const Condition& where) {
    return guarded([&] { return ServerTables(connection()).removeWhere(table, where); });
}

void ServerRowSource::begin(int depth) {
    ServerConnection& server = connection();
    if (depth == 0) {
        if (!server.setManual(true))
            throw NotCommitted("伺服器無法開始異動");
        return;
    }
    guarded([&] { return server.execute(statements::savepoint(server.dialect(), depth)); });
}

void ServerRowSource::commit(int depth) {
    if (depth > 0)
        return; // what an inner transaction wrote waits for the outer commit
    ServerConnection& server = connection();
    if (!server.commit())
        throw NotCommitted("伺服器未確認存檔");
    server.setManual(false);
}

void ServerRowSource::rollback(int depth) noexcept {
    ServerConnection* server = connection_();
    if (!server)
        return;
    if (depth > 0) {
        try {
            server->execute(statements::rollbackToSavepoint(server->dialect(), depth));
        } catch (const ServerError&) {
            // The outer transaction is lost too, and will not be committed.
        }
        return;
    }
    server->rollback();
    server->setManual(false);
}

} // namespace pdvex
