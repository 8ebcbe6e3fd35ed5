#include "core/server_mode.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/values/text.h"

#include <QSysInfo>

namespace pdvex {
namespace {

/// The string of the settings that a column of `sysinit` holds; none for `sysmark1`.
std::optional<char> stringOf(const QString& column) {
    const QString name = column.trimmed().toLower();
    if (name == "sysmark")
        return Settings::kFirst;
    if (name.size() == 8 && name.startsWith("sysmark") && name != "sysmark1")
        return name[7].toLatin1();
    return std::nullopt;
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
    return connect({.server = server,
                    .database = database,
                    .user = session_.user().trimmed(),
                    .password = password_.trimmed()});
}

int ServerMode::connect(ServerLogin login) {
    if (login.driver.isEmpty() || login.driver == ServerLogin().driver)
        login.driver = session_.settings().sqlDriver;
    try {
        auto opened = std::make_unique<ServerConnection>(login);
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
    try {
        ServerConnection* connection = current();
        if (!connection)
            throw ServerError("no connection");
        ServerRows answer = connection->select(statement, values);
        if (rows)
            *rows = std::move(answer);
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
        if (connection && connection->setManual(mode == 2))
            return 1;
        if (attempt >= limit) {
            prompts.say(bilingual("W通道連結不成功(Set Trans. Error),請重存",
                                  "WConnection is not successful(Set Trans. Error),please re-save"));
            return -1;
        }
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
        for (const char k : std::string_view("1234567890abcdefghij"))
            names << QString("sysmark") + QChar(k);
        return names;
    }();
    return columns;
}

int ServerMode::savesqlmark(const QString& program, const QString& column,
                            const std::optional<QString>& value) {
    const std::optional<char> string = stringOf(column);
    if (!serverSettingsColumns().contains(column.trimmed().toLower()) || !string)
        return -4;
    ServerConnection* connection = current();
    if (!connection)
        return -1;
    const QString table = connection->quote("sysinit");
    const QString prgname = connection->quote("prgname");
    ServerRows rows;
    try {
        rows = connection->select(QString("SELECT %1 FROM %2 WHERE %1 = ?").arg(prgname, table), {program});
    } catch (const ServerError&) {
        return -1;
    }
    const QString kept =
        padToWidth(value.value_or(session_.settings().wholeString(*string)), Settings::kLength);
    const QString name = connection->quote(column.trimmed().toLower());
    if (!rows.isEmpty()) {
        return sqlrun(QString("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, name, prgname), {kept, program})
                   ? 1
                   : -2;
    }
    return sqlrun(QString("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(table, prgname, name), {program, kept})
               ? 1
               : -3;
}

int ServerMode::getsqlmark(const QString& program, QStringList* loaded) {
    ServerConnection* connection = current();
    if (!connection)
        return -1;
    QStringList names;
    for (const QString& column : serverSettingsColumns())
        names << connection->quote(column);
    ServerRows rows;
    try {
        rows = connection->select(
            QString("SELECT %1 FROM %2 WHERE %3 = ?")
                .arg(names.join(", "), connection->quote("sysinit"), connection->quote("prgname")),
            {program});
    } catch (const ServerError&) {
        return -1;
    }
    if (rows.isEmpty())
        return -2;
    Settings settings = session_.settings();
    for (int i = 0; i < serverSettingsColumns().size(); ++i) {
        const std::optional<char> string = stringOf(serverSettingsColumns()[i]);
        const std::optional<Value>& stored = rows.rows.front()[i];
        // A column that was never saved leaves its string as it is.
        if (string && stored) {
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
    if (values.empty() || !values.front())
        return blank;
    const int limit = limitOf(session_.settings().lookUpAttempts(), 0);
    for (int failed = 0; limit == 0 || failed < limit; ++failed) {
        ServerConnection* connection = current();
        QString notice = "#3";
        if (connection) {
            QStringList conditions;
            std::vector<Value> bound;
            for (size_t i = 0; i < values.size() && i < size_t(keyFields.size()); ++i) {
                conditions << connection->quote(keyFields[int(i)]) + " = ?";
                bound.push_back(values[i].value_or(Value()));
            }
            try {
                const ServerRows rows = connection->select(
                    QString("SELECT %1 FROM %2 WHERE %3")
                        .arg(selectList, connection->quote(table), conditions.join(" AND ")),
                    bound);
                const int column = rows.column(resultColumn);
                if (rows.columns.isEmpty()) {
                    notice = "#2";
                } else if (column < 0 && !rows.isEmpty()) {
                    notice = "#1";
                } else if (column < 0) {
                    return blank;
                } else {
                    const Value::Kind kind = rows.kinds[size_t(column)];
                    const Value empty = kind == Value::Kind::Text ? blank : Value::empty(kind);
                    return rows.isEmpty() ? empty : rows.rows.front()[size_t(column)].value_or(empty);
                }
            } catch (const ServerError& error) {
                qWarning("server: %s", error.what());
            }
        }
        prompts.say(bilingual("C遠端存取中.........", "CRemote Access.........") + notice);
        if (prompts.tabWaiting())
            break;
    }
    return blank;
}

QString getmemotrim(const QString& text) {
    QString joined = text.trimmed();
    joined.remove('\r');
    joined.remove('\n');
    return joined;
}

QStringList sqlServersList(const ServerMode::Prompts& prompts) {
    QString computer = qEnvironmentVariable("COMPUTERNAME").trimmed();
    if (computer.isEmpty())
        computer = QSysInfo::machineHostName();
    prompts.say("C 尋找可用的 SQL 伺服器 ... 請稍待");
    const QStringList names =
        browseServers({"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}, computer);
    prompts.clearNotice();
    return names;
}

} // namespace pdvex
