/*
 * Reads and writes records on a database server: reads tag rows with ids, updates check for
 * conflicts, and transactions keep a list of what they wrote. Ids come from the key fields that
 * identify or serves registers for a table, so keys must be known before rows are read; without
 * them a row gets id 0 and cannot be reread, updated or removed. An outermost begin empties the
 * list of writes, successful writes append to it, and rolling back an inner transaction cuts it
 * back. From such a list, holds works out the final state it implies and asks the server how much
 * of it is there.
 */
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

// Runs a request and turns a ServerError into the StoreError that failed throws, so callers of the
// row source handle one family of errors. Anything else that the request throws passes through
// unchanged.
template <class Request>
auto ServerRowSource::guarded(const Request& request) const {
    try {
        return request();
    } catch (const ServerError& error) {
        failed(error);
        throw;
    }
}

// Asks the function each time instead of keeping its pointer, so a connection that the function
// replaces is picked up by the next statement.
ServerConnection& ServerRowSource::connection() const {
    ServerConnection* connection = connection_();
    if (!connection)
        throw StoreError("伺服器通道無法建立");
    return *connection;
}

// Tables are told apart by address, here and in keysOf, so the same Table object must be used
// throughout. A second call for a table replaces its keys.
void ServerRowSource::identify(const Table& table, Fields keys) {
    for (auto& [known, fields] : keys_) {
        if (known == &table) {
            fields = std::move(keys);
            return;
        }
    }
    keys_.emplace_back(&table, std::move(keys));
}

// Keys that are already registered win over those of a view; the first view with key fields
// supplies them otherwise.
void ServerRowSource::serves(const View& view) {
    if (!keysOf(view.table()) && !view.keyFields().empty())
        identify(view.table(), view.keyFields());
}

// The result points into keys_, so it must not be kept across a call to identify. Null means that
// the table has no registered keys.
const Fields* ServerRowSource::keysOf(const Table& table) const {
    for (const auto& [known, fields] : keys_) {
        if (known == &table)
            return &fields;
    }
    return nullptr;
}

// Builds a name from the table and the key values and gives each new name the next id, so the same
// row keeps its id from one read to the next. Returns 0 when the table has no keys or the row
// lacks one of them.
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
        // The separator keeps neighbouring values apart: without it the keys "A", "BC" and "AB",
        // "C" would give one name.
        name += QChar(0x1f) + row.value(key).toString();
    }
    // Rows with equal keys in one result are numbered in the order they arrive. Two rows with key
    // A1 get the endings 0 and 1, hence two ids; without seen the number is 0.
    const int twin = seen ? (*seen)[name]++ : 0;
    name += QChar(0x1e) + QString::number(twin);
    if (const auto known = ids_.constFind(name); known != ids_.cend())
        return *known;
    identities_.push_back(std::move(identity));
    // An id is the position in identities_ plus one, which leaves 0 free for "no identity".
    // whereIdentity subtracts the one again, so entries must never be removed or reordered.
    const RowId id = RowId(identities_.size());
    ids_.insert(name, id);
    return id;
}

// Uses the key values noted when the id was given, whereas whereValues takes them from the record
// as it is now.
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
    // The server knows nothing of these ids, so an id in the query is swapped for a condition on
    // the key values behind it. An id that was never given out yields an empty set without a
    // statement being sent.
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

// Numbers the rows the way select does, so written rows in the same order receive the ids that a
// read would give them.
RowSet ServerRowSource::asRead(const RowSet& written) {
    RowSet rows = written;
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

// An id of 0 gives no record, which update then reports as a conflict.
std::optional<Record> ServerRowSource::reread(const Record& row) {
    if (row.id() == 0)
        return std::nullopt;
    return first(from(tableOf(row)).withId(row.id()));
}

qint64 ServerRowSource::count(const Table& table, const Condition& where) {
    return guarded([&] { return ServerTables(connection()).count(table, where); });
}

RowId ServerRowSource::insert(const Record& row) {
    const Table& table = tableOf(row);
    guarded([&] {
        ServerTables(connection()).insert(row);
        return 0;
    });
    // Noted only after the server accepted the row. Without keys, the condition falls back to all
    // of the row's fields in this table.
    wrote(Write::Kind::Holds, row, row.shape().fields(), whereValues(row).value_or(whereAll(table, row)));
    return idOf(row);
}

bool ServerRowSource::movesIdentity(const Record& read, const Record& changed) const {
    const Fields* keys = read.shape().table() ? keysOf(*read.shape().table()) : nullptr;
    return keys && std::ranges::any_of(
                       *keys, [&](const Field& key) { return read.value(key) != changed.value(key); });
}

// Sends only the fields that differ between the two records, to the row that still has the key
// values of read. The check decides which stored values must still equal those that were read.
void ServerRowSource::update(const Record& read, const Record& changed, WriteCheck check,
                             const Fields& keyFields) {
    const Table& table = tableOf(changed);
    Fields columns;
    for (const Field& field : changed.shape().fields()) {
        if (field.table() == &table && read.value(field) != changed.value(field))
            columns.push_back(field);
    }
    // With nothing to write, the row is still read again, even when forced, so a deleted row is
    // reported; its values are then not compared.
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
            // Say name was read as Pen and is changed to Ink. A stored Nib is a conflict under any
            // check that gets here, while a price that someone else altered counts only under
            // AllFields or when price is among keyFields.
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
    // After a key change the row is found under its new key, so the note carries the condition of
    // changed, not that of read.
    wrote(Write::Kind::Holds, changed, columns, whereValues(changed).value_or(*where));
}

// Not noted among the writes: rows changed by a condition alone cannot be told from others' afterwards.
qint64 ServerRowSource::updateAll(const Table& table, const Condition& where, const Record& values,
                                  const Fields& changed) {
    return guarded([&] { return ServerTables(connection()).updateWhere(table, where, values, changed); });
}

bool ServerRowSource::remove(const Record& row) {
    const std::optional<Condition> where = whereValues(row);
    if (!where)
        throw StoreError(QString("%1 沒有可刪除的資料").arg(tableOf(row).tableName()));
    const bool removed =
        guarded([&] { return ServerTables(connection()).removeWhere(tableOf(row), *where); }) > 0;
    // Noted even when no row was removed, because the expected end state is the same: no row with
    // this key.
    wrote(Write::Kind::NoRow, row, {}, *where);
    return removed;
}

qint64 ServerRowSource::removeAll(const Table& table, const Condition& where) {
    const qint64 removed = guarded([&] { return ServerTables(connection()).removeWhere(table, where); });
    // The empty record is there only to carry the table, which wrote reads from it.
    wrote(Write::Kind::NoRows, Record(table), {}, where);
    return removed;
}

Condition ServerRowSource::whereAll(const Table& table, const Record& row) {
    Condition where;
    for (const Field& field : row.shape().fields()) {
        if (field.table() == &table)
            where = where && field == row.value(field);
    }
    return where;
}

// Like the name in idOf but without the number for equal keys, so holds treats rows with equal
// keys as one. Without registered keys, every field of the table takes part.
QString ServerRowSource::identityName(const Record& row) const {
    const Table& table = tableOf(row);
    const Fields* keys = keysOf(table);
    QString name = table.tableName();
    for (const Field& field : keys ? *keys : row.shape().fields()) {
        if (field.table() == &table)
            name += QChar(0x1f) + row.value(field).toString();
    }
    return name;
}

void ServerRowSource::wrote(Write::Kind kind, const Record& row, Fields columns, Condition where) {
    if (depth_ == 0)
        return; // a statement on its own is committed as it runs
    const Table& table = tableOf(row);
    std::erase_if(columns, [&](const Field& field) { return field.table() != &table; });
    writes_.push_back({kind, &table, row, std::move(columns), std::move(where)});
}

void ServerRowSource::writesBegin(int depth) {
    if (depth == 0) {
        writes_.clear();
        savepoints_.clear();
    } else {
        // Remembers how long the list was. With 3 writes before and 2 inside, a rollback erases
        // from position 3 and leaves the first 3; an inner commit drops only the mark, so all 5
        // belong to the outer transaction.
        savepoints_.push_back(writes_.size());
    }
}

void ServerRowSource::writesEnd(int depth, bool rolledBack) {
    // The end of the outermost transaction leaves the list as it is, so it can still be compared
    // with the server; the next outermost begin clears it.
    if (depth == 0 || savepoints_.empty())
        return;
    if (rolledBack)
        writes_.erase(writes_.begin() + std::ptrdiff_t(savepoints_.back()), writes_.end());
    savepoints_.pop_back();
}

// First folds the writes into one expectation per row, then checks each on the server. An empty
// list gives All. The expectations point into writes, which must stay unchanged meanwhile.
ServerRowSource::Found ServerRowSource::holds(const Writes& writes) {
    // What the writes leave at the end: the last write of a row decides, a later one's columns over an
    // earlier one's; a deletion by a condition leaves only rows that are written after it.
    struct Expected {
        const Write* write;
        Record values;
        Fields columns;
        bool moved = false; ///< the values of a row deleted before it, under another identity
    };
    std::vector<Expected> expected;
    QHash<QString, size_t> byName;
    std::vector<const Write*> conditions;
    for (const Write& write : writes) {
        if (write.kind == Write::Kind::NoRows) {
            conditions.push_back(&write);
            continue;
        }
        const QString name = identityName(write.row);
        const auto known = byName.constFind(name);
        if (known != byName.cend() && write.kind == Write::Kind::Holds &&
            expected[*known].write->kind == Write::Kind::Holds) {
            // Two writes that set name to Ink and then to Nib leave one expectation, Nib. The
            // first write stays the source of the condition, which fits because both have the same
            // identity.
            Expected& earlier = expected[*known];
            for (const Field& column : write.columns) {
                if (std::ranges::none_of(earlier.columns, [&](const Field& f) { return f.is(column); }))
                    earlier.columns.push_back(column);
                earlier.values.set(column, write.row.value(column));
            }
            continue;
        }
        Expected now{&write, write.row, write.columns};
        const Fields* keys = keysOf(*write.table);
        const auto isKey = [&](const Field& field) {
            return keys && std::ranges::any_of(*keys, [&](const Field& key) { return key.is(field); });
        };
        // Deleting row 2 with name Pen and writing row 1 with name Pen marks the latter as moved,
        // since only its key differs. The whole list is searched, whatever the order of the two
        // writes.
        now.moved = write.kind == Write::Kind::Holds && std::ranges::any_of(writes, [&](const Write& other) {
                        if (&other == &write)
                            return false;
                        if (other.kind != Write::Kind::NoRow || other.table != write.table)
                            return false;
                        return std::ranges::all_of(write.columns, [&](const Field& column) {
                            return isKey(column) || (other.row.shape().find(column) >= 0 &&
                                                     other.row.value(column) == write.row.value(column));
                        });
                    });
        // A deletion after a write, or a write after a deletion, replaces the earlier expectation
        // entirely.
        if (known != byName.cend())
            expected[*known] = std::move(now);
        else
            byName.insert(name, expected.size()), expected.push_back(std::move(now));
    }

    return guarded([&] {
        ServerTables tables(connection());
        bool all = true;
        bool some = false;
        for (const Expected& each : expected) {
            const Table& table = *each.write->table;
            if (each.write->kind == Write::Kind::NoRow) {
                // A missing row never sets some, since its absence does not show who removed it. A
                // list of deletions alone therefore gives All or None.
                all = all && tables.count(table, each.write->where) == 0;
                continue;
            }
            const RowSet rows = tables.select(from(table).only(each.columns).where(each.write->where));
            // The condition may match several rows, so one that has all the expected values is
            // enough.
            const bool held = std::ranges::any_of(rows, [&](const Record& row) {
                return std::ranges::all_of(each.columns, [&](const Field& column) {
                    return row.value(column) == each.values.value(column);
                });
            });
            all = all && held;
            // A moved row must be present for All, but finding it is not enough for Some.
            some = some || (held && !each.moved);
        }
        for (const Write* deletion : conditions) {
            for (const Record& row : tables.select(from(*deletion->table).where(deletion->where))) {
                const auto known = byName.constFind(identityName(row));
                all = all && known != byName.cend() && expected[*known].write->kind == Write::Kind::Holds;
            }
        }
        return all ? Found::All : some ? Found::Some : Found::None;
    });
}

void ServerRowSource::begin(int depth) {
    writesBegin(depth);
    ServerConnection& server = connection();
    if (depth == 0) {
        if (!server.setManual(true))
            throw NotCommitted("伺服器無法開始異動");
        return;
    }
    guarded([&] { return server.execute(statements::savepoint(server.dialect(), depth)); });
}

void ServerRowSource::commit(int depth) {
    writesEnd(depth, false);
    if (depth > 0)
        return; // what an inner transaction wrote waits for the outer commit
    ServerConnection& server = connection();
    if (!server.commit())
        throw NotCommitted("伺服器未確認存檔");
    // ServerConnection::commit has already opened a new, empty transaction; this ends it and
    // returns to automatic. When the commit is not confirmed, the connection is left in manual
    // mode until an outermost rollback.
    server.setManual(false);
}

void ServerRowSource::rollback(int depth) noexcept {
    writesEnd(depth, true);
    // Calls the function directly, because connection() throws when there is none and an exception
    // leaving a noexcept function ends the program.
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
