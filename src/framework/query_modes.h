#pragma once

#include "platform/store/condition.h"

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

class ServerConnection;

/// The record bar's save of remote views (`psqlview`), over the connection of the views: a manual
/// transaction, every write tried even after one has failed, and `_xconnectionid` set to that connection
/// meanwhile and restored after. Nothing is stored unless the server confirmed the commit.
class ServerSave {
public:
    enum class Outcome { Saved, NotStarted, WriteFailed, NotCommitted };
    /// The writes of the main view and of up to ten views of lines, in that order. One that throws failed.
    using Write = std::function<void(ServerConnection&)>;

    ServerSave(Session& session, int connection) : session_(session), connection_(connection) {}

    /// A failed write shows "S存檔不成功!請檢查及重新輸入!(" with one flag per view, '0' where it failed,
    /// unless the caller gives a message of its own.
    Outcome run(const std::vector<Write>& writes, const QString& failed = {});

private:
    Session& session_;
    int connection_;
};

} // namespace pdvex
