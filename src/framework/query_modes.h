#pragma once

#include "platform/server/server_row_source.h"
#include "platform/store/condition.h"
#include "platform/store/cursor.h"
#include "platform/store/row_buffer.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pdvex {

class Field;
class Session;
class Table;

/// The query modes of the navigation bar, the record bar and the last-record load: the key to show next
/// (`pdispkey`) is asked of the stored table instead of stepping through rows. The local query mode
/// (`pcsview`) asks the store, with the data-group filter; the server mode (`psqlview`) asks the server
/// on `_xconnectionid`, with the company filter.
class KeyQueries {
public:
    /// The server's table (`psqlmaindbf`), its key (`psqlmainfield`) and `psqlwhere`, a clause that begins
    /// with "where" and that the screen fixes.
    struct OnServer {
        QString table;
        QString key = QStringLiteral("tradeno");
        QString where;
    };
    /// The stored table of the local query mode, its key, the screen's own filter, and the field of the
    /// data group (`dtgno`) when the table has one.
    struct Local {
        const Table* table = nullptr;
        const Field* key = nullptr;
        std::optional<Condition> where;
        const Field* dataGroup = nullptr;
    };

    KeyQueries(Session& session, OnServer server) : session_(session), server_(std::move(server)) {}
    KeyQueries(Session& session, Local local) : session_(session), local_(std::move(local)) {}

    enum class Outcome { Found, None, Unreachable };
    struct Answer {
        Outcome outcome;
        QString key;
    };

    bool onServer() const { return !local_; }

    /// The greatest or the smallest key: first, last, the load and the repositioning of the record bar.
    Answer extreme(bool greatest, bool withWhere = true) const;
    /// The nearest key below or above `current`, which is bound, never written into a statement. On an
    /// Oracle server (setting 21 at '2') as the maximum or minimum.
    Answer neighbour(const QString& current, bool below) const;

private:
    Answer onServer(const QString& statement, const std::vector<Value>& values) const;
    Answer local(bool greatest, const std::optional<QString>& beyond) const;
    /// The company filter, when several companies share the server's database.
    QString companyCondition(std::vector<Value>& values) const;

    Session& session_;
    OnServer server_;
    std::optional<Local> local_;
};

} // namespace pdvex

namespace pdvex {

/// What a record or grid screen in the server mode (`psqlview`) reads on the database server.
struct RemoteView {
    /// The key queries of the navigation bar and the record bar; a grid has none.
    KeyQueries::OnServer keys;
    /// `psqlquery`: the screen opens on the greatest key.
    bool loadLast = true;
    /// `pkillmark`: with setting 76 at '1' a delete marks the row with these fields of its table, today's
    /// date in the second, and keeps its lines. Null: a delete takes the row and its lines away.
    const Field* delmark = nullptr;
    const Field* deldate = nullptr;
};

/// The rows of a screen in the server mode: the server's tables on the connection that `_xconnectionid`
/// names when the screen opens its rows (after its start program). A save runs in one manual transaction of
/// that connection, `_xconnectionid` set to it meanwhile and restored after: it begins with `sqlsettrans` and
/// commits with `sqlsetcomi`, which retry as the settings allow and tell the user of a failure. Nothing is
/// stored unless the server confirmed the commit.
///
/// Once the server has ended its connection, it takes at its next command the connection in use, when that
/// reaches the same database as the same user (as a site program connects again with `getcnt`); one to
/// another database is never taken.
class ServerViews : public ServerRowSource {
public:
    ServerViews(Session& session, const RemoteView& view);

    /// Takes the connection in use now, `_xconnectionid`, as the connection of its rows.
    void open();
    /// The handle of the connection of its rows.
    int connectionId() const { return handle_; }

    /// Whether the last transaction wrote and then went without the server's word for its commit, which
    /// may have reached the server all the same.
    bool unconfirmed() const { return unconfirmed_.has_value(); }
    /// Looks on the server for what that transaction wrote, as it wrote it, and forgets it: whether it was
    /// stored after all (Found::Some: and someone has changed it since). Throws StoreError, and forgets
    /// nothing, when the server cannot tell.
    Found storedAfterAll();
    /// The entry that it wrote is given up.
    void forgetUnconfirmed() { unconfirmed_.reset(); }
    /// Takes what that transaction wrote, once found stored, as what was read, so that what the user has
    /// changed since is saved as a change of the stored rows. `written` is what the buffer or the cursor
    /// held as it was written, new rows told apart (RowBuffer::tellNewRowsApart()); those rows, and the
    /// ones that stand for them now, get the ids that reading them from the server gives.
    void takeAsRead(RowBuffer& rows, const RowSet& written);
    void takeAsRead(Cursor& cursor, const Record& written);

    bool remove(const Record& row) override;
    bool removesForGood(const Table& table) const override { return !marks(table); }

protected:
    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) noexcept override;

private:
    bool marks(const Table& table) const;
    /// The manual transaction is over: automatic again, and `_xconnectionid` as it was.
    void end();
    /// Its own connection, or the one in use in place of one that the server has ended.
    ServerConnection* connectionNow();

    Session& session_;
    int handle_;
    std::optional<Writes> unconfirmed_;
    int before_ = 0;
    const Field* delmark_;
    const Field* deldate_;
};

} // namespace pdvex
