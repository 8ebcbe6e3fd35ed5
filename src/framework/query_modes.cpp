/*
 * Finds the next key to show by query, and runs a screen's writes in a transaction on one server
 * connection. KeyQueries takes the store when local_ is set and the server otherwise; both roads
 * end in an Answer, which on the server keeps an empty result apart from a failed one. ServerViews
 * holds a connection handle for the outermost transaction: begin(0) points the session's
 * connectionId at that handle, and end() puts it back after a failed begin, a confirmed commit or
 * a rollback(0). Deeper levels return before that.
 */
#include "framework/query_modes.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/store/store.h"
#include "platform/values/text.h"

namespace pdvex {

// Adds the company code to values and returns the condition with its placeholder, or does neither
// unless cpymk is 1. It dereferences current(), so the connection has to be checked first, as both
// callers do.
QString KeyQueries::companyCondition(std::vector<Value>& values) const {
    if (session_.settings().cpymk != 1)
        return {};
    values.push_back(session_.server().companyCode);
    return session_.server().current()->quote("titleno") + " = ?";
}

KeyQueries::Answer KeyQueries::extreme(bool greatest, bool withWhere) const {
    if (local_)
        return local(greatest, std::nullopt);
    ServerConnection* connection = session_.server().current();
    if (!connection)
        return {Outcome::Unreachable, {}};
    std::vector<Value> values;
    QString where = withWhere ? server_.where.trimmed() : QString();
    if (const QString company = companyCondition(values); !company.isEmpty())
        where = where.isEmpty() ? "WHERE " + company : where + " AND " + company;
    return onServer(
        statements::extremeKey(connection->dialect(), server_.table, server_.key, greatest, where), values);
}

KeyQueries::Answer KeyQueries::neighbour(const QString& current, bool below) const {
    if (local_)
        return local(below, current);
    ServerConnection* connection = session_.server().current();
    if (!connection)
        return {Outcome::Unreachable, {}};
    const bool oracleKind = session_.settings().oracleKind();
    std::vector<Value> values;
    QString where = server_.where.trimmed();
    // The company filter holds for the Oracle kind too: another company's keys are not for this one.
    if (const QString company = companyCondition(values); !company.isEmpty())
        where = where.isEmpty() ? "WHERE " + company : where + " AND " + company;
    // Goes in after the company code: values must stand in the order of the statement's
    // placeholders.
    values.push_back(current);
    return onServer(
        statements::neighbourKey(connection->dialect(), server_.table, server_.key, below, where, oracleKind),
        values);
}

KeyQueries::Answer KeyQueries::onServer(const QString& statement, const std::vector<Value>& values) const {
    try {
        const ServerRows rows = session_.server().current()->select(statement, values);
        // MAX or MIN over no rows still gives one row, holding NULL, so an empty first value
        // counts as None too.
        if (rows.isEmpty() || rows.rows.front().empty() || !rows.rows.front().front())
            return {Outcome::None, {}};
        return {Outcome::Found, rows.rows.front().front()->toString()};
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        return {Outcome::Unreachable, {}};
    }
}

// Sorts so that the wanted key comes first. With keys 10, 20 and 30, greatest and beyond 20 keep
// the keys under 20 in descending order and give 10; without beyond the answer is 30.
KeyQueries::Answer KeyQueries::local(bool greatest, const std::optional<QString>& beyond) const {
    const Field& key = *local_->key;
    Query query = from(*local_->table);
    Fields fields{key};
    if (local_->dataGroup)
        fields.push_back(*local_->dataGroup);
    query.only(fields).orderBy({greatest ? descending(key) : SortKey(key)});
    std::optional<Condition> where = local_->where;
    if (beyond) {
        const Condition step = greatest ? key < Value(*beyond) : key > Value(*beyond);
        where = where ? *where && step : step;
    }
    if (where)
        query.where(*where);
    const ServerMode& server = session_.server();
    const bool filtered = local_->dataGroup && server.dataGroupMark == 1;
    // The group list is tested row by row below, so a limit of 1 could stop at a row of another
    // group and miss a later match.
    if (!filtered)
        query.limit(1);
    for (const Record& row : session_.store().select(query)) {
        // A blank group is inside every list.
        if (!filtered || server.dataGroupList.contains(row.value(*local_->dataGroup).text().trimmed()))
            return {Outcome::Found, row.value(key).toString()};
    }
    return {Outcome::None, {}};
}

} // namespace pdvex

namespace pdvex {

// The callback uses session_ and handle_, which are initialised after the base, so it must not run
// before construction is over.
ServerViews::ServerViews(Session& session, const RemoteView& view)
    : ServerRowSource([this] { return connectionNow(); }),
      session_(session),
      handle_(session.server().connectionId),
      delmark_(view.delmark),
      deldate_(view.deldate) {}

void ServerViews::open() {
    handle_ = session_.server().connectionId;
}

ServerConnection* ServerViews::connectionNow() {
    ServerMode& server = session_.server();
    ServerConnection* own = server.connection(handle_);
    // Inside a transaction the connection stays what it is: what it began, it ends.
    if (depth_ > 0 || handle_ == server.connectionId || !own)
        return own;
    ServerConnection* inUse = server.current();
    // The handle moves only when its own connection is gone and the one in use is alive and
    // reaches the same place; else the caller gets the old connection, gone or not.
    if (inUse && own->isGone() && inUse->reachesSameAs(*own) && !inUse->isGone())
        handle_ = server.connectionId;
    return server.connection(handle_);
}

ServerRowSource::Found ServerViews::storedAfterAll() {
    if (!unconfirmed_)
        return Found::None;
    const Found found = holds(*unconfirmed_);
    // Not reached when holds() throws, so the writes stay for another look.
    unconfirmed_.reset();
    return found;
}

void ServerViews::takeAsRead(RowBuffer& rows, const RowSet& written) {
    const RowSet read = asRead(written);
    QHash<RowId, RowId> ids;
    // Pairs the two sets by position, so asRead() must keep the order and number of the written
    // rows.
    for (int row = 0; row < read.size(); ++row)
        ids.insert(written[row].id(), read[row].id());
    std::vector<Record> now;
    for (Record row : rows) {
        // A row that the save did not write is new.
        row.setId(ids.value(row.id(), 0));
        now.push_back(std::move(row));
    }
    rows.rebase({read.begin(), read.end()}, std::move(now));
}

void ServerViews::takeAsRead(Cursor& cursor, const Record& written) {
    const Record read = asRead(RowSet(written.sharedShape(), {written}))[0];
    Record now = cursor.record();
    now.setId(read.id());
    cursor.rebase(read, std::move(now));
}

bool ServerViews::marks(const Table& table) const {
    return delmark_ && delmark_->table() == &table && session_.settings().deletesMarked();
}

bool ServerViews::remove(const Record& row) {
    const Table* table = row.shape().table();
    if (!table || !marks(*table))
        return ServerRowSource::remove(row);
    // The unmarked row goes to update() beside this copy, as the state before the change.
    Record marked = row;
    marked.set(*delmark_, 1);
    if (deldate_)
        marked.set(*deldate_, session_.today());
    update(row, marked);
    return true;
}

void ServerViews::begin(int depth) {
    if (depth > 0) {
        ServerRowSource::begin(depth);
        return;
    }
    // May move handle_, so it runs before the handle goes into connectionId and sqlsettrans.
    connectionNow();
    writesBegin(depth);
    ServerMode& server = session_.server();
    before_ = server.connectionId;
    server.connectionId = handle_;
    if (server.sqlsettrans(handle_, 2) != 1) {
        end();
        throw NotCommitted(bilingual("通道連結不成功", "The connection is not successful"));
    }
}

void ServerViews::commit(int depth) {
    writesEnd(depth, false);
    if (depth > 0)
        return;
    // On failure end() is not called here: connectionId keeps pointing at handle_ until
    // rollback(0) runs, which takes the transaction back first.
    if (session_.server().sqlsetcomi(handle_) != 1) {
        // It may have been stored: the next save of the entry looks for it first.
        if (!lastWrites().empty())
            unconfirmed_ = lastWrites();
        throw NotCommitted(bilingual("存檔通道連結不成功", "The save is not confirmed"));
    }
    unconfirmed_.reset();
    end();
}

void ServerViews::rollback(int depth) noexcept {
    if (depth > 0) {
        ServerRowSource::rollback(depth);
        return;
    }
    writesEnd(depth, true);
    // What the server did not confirm is taken back, so that nothing is left half-way.
    if (ServerConnection* connection = session_.server().connection(handle_))
        connection->rollback();
    end();
}

void ServerViews::end() {
    ServerMode& server = session_.server();
    server.sqlsettrans(handle_, 1);
    // before_ is set only in begin(0), so end() belongs to a transaction that got that far.
    server.connectionId = before_;
}

} // namespace pdvex
