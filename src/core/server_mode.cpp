/*
 * Opens connections to database servers, hands out number handles for them and runs statements,
 * transactions and look-ups on them. Most procedures work on the connection that connectionId
 * names, looked up at the time of use, while the transaction calls take a handle. Server errors
 * are caught here and become result codes, blanks or messages through `prompts`. savesqlmark and
 * getsqlmark carry settings strings between the session and the server's table, relying on the
 * shared column list for their order.
 */
#include "core/server_mode.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/store/query.h"
#include "platform/store/table.h"
#include "platform/values/text.h"

#include <QSysInfo>

namespace pdvex {
namespace {

/// The string of the settings that a column of `sysinit` holds; none for `sysmark1`.
std::optional<char> stringOf(const QString& column) {
    const QString name = column.trimmed().toLower();
    if (name == "sysmark")
        return Settings::kFirst;
    // The prefix has seven characters, so the eighth is the string's letter: `sysmarka` gives 'a'.
    // A letter without a column, as in `sysmarkz`, passes too, which is why savesqlmark also
    // checks the column list.
    if (name.size() == 8 && name.startsWith("sysmark") && name != "sysmark1")
        return name[7].toLatin1();
    return std::nullopt;
}

/// The server's table of the settings strings: a row for each program, a column for each string.
struct Sysinit : Table {
    Sysinit() : Table("server", "sysinit") {
        // The member prgname is constructed before this body runs, so it precedes the strings.
        for (const QString& column : serverSettingsColumns())
            Text(this, column, Settings::kLength);
    }
    Memo prgname{this, "prgname"}; ///< the program's code
};

const Sysinit& sysinit() {
    // Built on the first call and shared from then on, so the conditions and fields taken from it
    // stay valid.
    static const Sysinit table;
    return table;
}

QString attemptNumber(int attempt) {
    return QString::number(attempt).rightJustified(5);
}

/// The limit that a setting gives; 0 means `otherwise`.
int limitOf(int limit, int otherwise) {
    return limit > 0 ? limit : otherwise;
}

} // namespace

ServerMode::~ServerMode() = default;

int ServerMode::getcnt(const QString& server, const QString& database) {
    // The driver is left at its default, which connect() replaces with the one from the settings.
    return connect({.server = server,
                    .database = database,
                    .user = session_.user().trimmed(),
                    .password = password_.trimmed()});
}

int ServerMode::connect(ServerLogin login) {
    // A driver equal to the default of ServerLogin counts as not chosen, just like an empty one.
    if (login.driver.isEmpty() || login.driver == ServerLogin().driver)
        login.driver = session_.settings().sqlDriver;
    try {
        auto opened = std::make_unique<ServerConnection>(login);
        // The count goes up after the connection has opened, so a failed attempt uses no handle.
        // The first handle is 1, and the initial connectionId of 0 therefore names no connection.
        connections_[++lastHandle_] = std::move(opened);
        return lastHandle_;
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        return -1;
    }
}

ServerConnection* ServerMode::connection(int handle) const {
    const auto found = connections_.find(handle);
    return found == connections_.end() ? nullptr : found->second.get();
}

bool ServerMode::sqlrun(const QString& statement, const std::vector<Value>& values, ServerRows* rows) {
    return sqlrun([&](ServerTables& tables) {
        // The statement runs even when nobody wants the rows. On failure `rows` keeps what it
        // held, because it is assigned after the select has succeeded.
        ServerRows answer = tables.connection().select(statement, values);
        if (rows)
            *rows = std::move(answer);
    });
}

bool ServerMode::sqlrun(const std::function<void(ServerTables& tables)>& statements) {
    try {
        ServerConnection* connection = current();
        // Thrown to reach the handler below, so that a missing connection and a refused statement
        // end in the same message and result. Exceptions of other types pass through to the
        // caller.
        if (!connection)
            throw ServerError("no connection");
        ServerTables tables(*connection);
        statements(tables);
        return true;
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        prompts.say(
            bilingual("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter the"));
        return false;
    }
}

int ServerMode::sqlsettrans(int handle, int mode) {
    const int limit = limitOf(session_.settings().transactionAttempts(), 20);
    for (int attempt = 1;; ++attempt) {
        ServerConnection* connection = this->connection(handle);
        // Mode 2 turns manual transactions on; other numbers give automatic.
        if (connection && connection->setManual(mode == 2))
            return 1;
        if (attempt >= limit) {
            prompts.say(bilingual("W通道連結不成功(Set Trans. Error),請重存",
                                  "WConnection is not successful(Set Trans. Error),please re-save"));
            return -1;
        }
        // Shows the number of the coming attempt. With a limit of 3, the first two failures
        // announce 2 and 3, and the third ends with the stop text and -1.
        prompts.say(bilingual("C通道品質不良,請檢查通道<trans error>.....#",
                              "CConnection quality is poor, check the connection<trans error>.....#") +
                    attemptNumber(attempt + 1));
    }
}

int ServerMode::sqlsetcomi(int handle) {
    const int limit = limitOf(session_.settings().transactionAttempts(), 20);
    const QString stop = bilingual("W存檔通道連結不成功(Set Commit. Error),請重存",
                                   "WSave connection is not successful(Set Commit. Error),請重存");
    for (int attempt = 1;; ++attempt) {
        // Looked up afresh in each round; an unknown handle ends the loop at the check below
        // without a retry.
        ServerConnection* connection = this->connection(handle);
        if (connection && connection->commit())
            return 1;
        // Trying again is worth it only while the server still holds the transaction.
        if (attempt >= limit || !connection || !connection->canCommit()) {
            prompts.say(stop);
            return -1;
        }
        prompts.say(bilingual("C通道品質不良,請檢查通道<commimt error>...#",
                              "CConnection quality is poor, check the connection<commimt error>...#") +
                    attemptNumber(attempt + 1));
    }
}

const QStringList& serverSettingsColumns() {
    static const QStringList columns = [] {
        QStringList names{"sysmark"};
        // The order matters, since getsqlmark matches the values of a row to these names by index.
        // `sysmark1` has a column here, but stringOf gives it no string, so it is neither saved
        // nor loaded.
        for (const char k : std::string_view("1234567890abcdefghij"))
            names << QString("sysmark") + QChar(k);
        return names;
    }();
    return columns;
}

int ServerMode::savesqlmark(const QString& program, const QString& column,
                            const std::optional<QString>& value) {
    const std::optional<char> string = stringOf(column);
    // Checked before the connection, so a wrong name gives -4 even when no server is in use.
    if (!serverSettingsColumns().contains(column.trimmed().toLower()) || !string)
        return -4;
    ServerConnection* connection = current();
    if (!connection)
        return -1;
    const Sysinit& table = sysinit();
    const Condition ofProgram = table.prgname == program;
    bool stored = false;
    try {
        // Decides between update and insert below, and which code a failure gives. It does not go
        // through sqlrun, so a failure here shows the user no box.
        stored = ServerTables(*connection).count(table, ofProgram) > 0;
    } catch (const ServerError&) {
        return -1;
    }
    // A given value goes before the session's own string. Either is padded to the width of the
    // column.
    const QString kept =
        padToWidth(value.value_or(session_.settings().wholeString(*string)), Settings::kLength);
    const Field& target = table.field(column.trimmed().toLower());
    const bool written = sqlrun([&](ServerTables& tables) {
        if (stored)
            tables.updateWhere(table, ofProgram, {{target, kept}});
        else
            tables.insert(table, {{table.prgname, program}, {target, kept}});
    });
    // The code tells which write failed: -2 when the row was there, -3 when it had to be added.
    return written ? 1 : stored ? -2 : -3;
}

int ServerMode::getsqlmark(const QString& program, QStringList* loaded) {
    ServerConnection* connection = current();
    if (!connection)
        return -1;
    const Sysinit& table = sysinit();
    // Selected in the order of serverSettingsColumns(), so that index i below means the same
    // column in both.
    Fields strings;
    for (const QString& column : serverSettingsColumns())
        strings.push_back(table.field(column));
    ServerRows rows;
    try {
        rows = ServerTables(*connection).read(from(table).only(strings).where(table.prgname == program));
    } catch (const ServerError&) {
        return -1;
    }
    if (rows.isEmpty())
        return -2;
    // Changes are collected on a copy and handed to the session in one go after the loop.
    Settings settings = session_.settings();
    for (int i = 0; i < serverSettingsColumns().size(); ++i) {
        const std::optional<char> string = stringOf(serverSettingsColumns()[i]);
        const std::optional<Value>& stored = rows.rows.front()[i];
        // A column that was never saved leaves its string as it is.
        if (string && stored) {
            // Column `sysmarka` becomes `_xsysmarka`. Trimming takes the letter off again when it
            // is a blank.
            const QString name = (QString("_xsysmark") + QChar(*string)).trimmed();
            settings.setVariable(name, stored->toString());
            if (loaded)
                *loaded << name;
        }
    }
    session_.changeSettings(settings);
    return 1;
}

Value ServerMode::getsqlname(const std::vector<std::optional<Value>>& values, const QString& table,
                             const QStringList& keyFields, const QString& selectList,
                             const QString& resultColumn) {
    const Value blank(QStringLiteral(" "));
    // A missing first value is answered without asking the server, and so without any retry.
    if (values.empty() || !values.front())
        return blank;
    Fields keys;
    for (const QString& key : keyFields)
        keys.emplace_back(nullptr, key, Field::Type::Memo);
    const std::unique_ptr<Table> searched = serverTable(table, keys);
    Condition matching;
    // Values and key fields are paired by position and the surplus of either is ignored. A missing
    // value after the first still takes part, as a default Value.
    for (size_t i = 0; i < values.size() && i < keys.size(); ++i)
        matching = matching && compared(searched->fields()[i], " = ", values[i].value_or(Value()));
    const Query query = from(*searched).where(matching);

    // With the setting at 0 there is no limit: the loop goes on until the server answers or the
    // user presses Tab.
    const int limit = limitOf(session_.settings().lookUpAttempts(), 0);
    for (int failed = 0; limit == 0 || failed < limit; ++failed) {
        ServerConnection* connection = current();
        // The wait text of why this attempt failed: the server refused, sent nothing, or no such column.
        QString notice = bilingual("C遠端存取中.........#3", "CRemote Access.........#3");
        if (connection) {
            try {
                const ServerRows rows = ServerTables(*connection).read(query, {.columns = selectList});
                const int column = rows.column(resultColumn);
                // Tested first, because an answer without columns also lacks the wanted one, and
                // would otherwise end the look-up with a blank instead of a retry.
                if (rows.columns.isEmpty()) {
                    notice = bilingual("C遠端存取中.........#2", "CRemote Access.........#2");
                } else if (column < 0 && !rows.isEmpty()) {
                    notice = bilingual("C遠端存取中.........#1", "CRemote Access.........#1");
                } else if (column < 0) {
                    // The server did answer, with no rows, so this is final.
                    return blank;
                } else {
                    const Value::Kind kind = rows.kinds[size_t(column)];
                    // Stands in both for no matching row and for a null in the row found: one
                    // blank for text, the empty value of its kind for other columns.
                    const Value empty = kind == Value::Kind::Text ? blank : Value::empty(kind);
                    return rows.isEmpty() ? empty : rows.rows.front()[size_t(column)].value_or(empty);
                }
            } catch (const ServerError& error) {
                qWarning("server: %s", error.what());
            }
        }
        prompts.say(notice);
        // Asked after each failed attempt, so at least one attempt is made before Tab can end the
        // look-up. The blank returned then looks the same as that for a text without a match.
        if (prompts.tabWaiting())
            break;
    }
    return blank;
}

QString getmemotrim(const QString& text) {
    // Outer line breaks go here along with the blanks. Inner ones are taken out below with nothing
    // in their place, so two lines "ab" and "cd" become "abcd".
    QString joined = text.trimmed();
    joined.remove('\r');
    joined.remove('\n');
    return joined;
}

QStringList sqlServersList(const ServerMode::Prompts& prompts) {
    // Windows sets this variable; where it is missing or blank, Qt's host name is used.
    QString computer = qEnvironmentVariable("COMPUTERNAME").trimmed();
    if (computer.isEmpty())
        computer = QSysInfo::machineHostName();
    prompts.say("C 尋找可用的 SQL 伺服器 ... 請稍待");
    const QStringList names =
        browseServers({"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}, computer);
    // Takes away the 'C' notice shown before the search, which would otherwise stay up.
    prompts.clearNotice();
    return names;
}

} // namespace pdvex
