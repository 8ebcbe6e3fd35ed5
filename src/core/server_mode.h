#pragma once

#include "platform/server/server_tables.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pdvex {

class Session;

/// The server mode of a run: the connections to database servers that it opened, and the one in use,
/// `_xconnectionid`. None of them is the store's. The procedures speak to the user through `say`, with a
/// `msgbox` text whose first letter picks the box.
class ServerMode {
public:
    explicit ServerMode(Session& session) : session_(session) {}
    ~ServerMode();

    struct Prompts {
        std::function<void(const QString& text)> say = [](const QString&) {};
        /// Whether the user has pressed Tab to stop a look-up that keeps retrying.
        std::function<bool()> tabWaiting = [] { return false; };
        /// Takes away the notice of a 'C' text.
        std::function<void()> clearNotice = [] {};
    };
    Prompts prompts;

    const Session& session() const { return session_; }

    /// `_xnowpwd`: the password given at login. It opens server connections only, and is never saved.
    void rememberPassword(const QString& password) { password_ = password; }

    /// `getcnt`: opens a connection as the user of the login, with the driver that the settings name.
    /// A positive handle, or a negative one when the server could not be reached or refused the login.
    int getcnt(const QString& server, const QString& database);
    /// The same with a login of the caller's own; the driver, when empty, is that of the settings.
    int connect(ServerLogin login);
    /// Null for a handle that names no open connection.
    ServerConnection* connection(int handle) const;

    /// `_xconnectionid`.
    int connectionId = 0;
    /// `_xStitleno`: the company whose rows the server mode shows while `_xcpymk` is 1. Nothing sets it.
    QString companyCode;
    /// `_xdtgmark` and `_xdtglist`: while the mark is 1, the local query mode shows only the rows whose
    /// data group is in the list.
    int dataGroupMark = 0;
    QString dataGroupList = QStringLiteral("DBUSER");
    ServerConnection* current() const { return connection(connectionId); }

    /// `sqlrun`: runs a statement on `_xconnectionid` with its values bound; the rows, when asked for,
    /// arrive in `rows`. A refusal shows its stop box and gives false.
    bool sqlrun(const QString& statement, const std::vector<Value>& values = {}, ServerRows* rows = nullptr);
    /// The same for the program's own statements, written by `ServerTables` on `_xconnectionid`.
    bool sqlrun(const std::function<void(ServerTables& tables)>& statements);
    /// `sqlsettrans`: 1 automatic, 2 manual. Retries as setting 81 allows; 1, or the last failure's code.
    int sqlsettrans(int handle, int mode);
    /// `sqlsetcomi`: commits, retrying only while the transaction is still open on the server.
    int sqlsetcomi(int handle);

    /// `savesqlmark`: keeps one settings string of the run, or `value` when given, in the server's table
    /// `sysinit`. 1 saved, -1 the program's row could not be read, -2 not updated, -3 not inserted, -4 no
    /// such string.
    int savesqlmark(const QString& program, const QString& column,
                    const std::optional<QString>& value = std::nullopt);
    /// `getsqlmark`: puts the strings of the program's row in force; the file is left alone. 1 loaded, -1
    /// the row could not be read, -2 there is none. The names of the strings that took a value are
    /// added to `loaded`.
    int getsqlmark(const QString& program, QStringList* loaded = nullptr);

    /// `getsqlname`, `get2sqlname`, `get3sqlname`: a column of the first row whose key fields hold the
    /// values. One blank for a missing first value and for a text that nothing matched; retries by
    /// setting 101. The table, the fields and the select list are the program's, never the user's.
    Value getsqlname(const std::vector<std::optional<Value>>& values, const QString& table,
                     const QStringList& keyFields, const QString& selectList, const QString& resultColumn);

private:
    Session& session_;
    QString password_;
    std::map<int, std::unique_ptr<ServerConnection>> connections_;
    int lastHandle_ = 0;
};

/// `getmemotrim`: the text without its outer blanks and with its line breaks taken out.
QString getmemotrim(const QString& text);

/// `GetSQLServersList`: the servers that the driver manager finds, sorted; one empty name when none.
/// The notice shows while it looks.
QStringList sqlServersList(const ServerMode::Prompts& prompts);

/// The settings strings that the server's table `sysinit` has a column for, in its order.
const QStringList& serverSettingsColumns();

} // namespace pdvex
