#include "platform/store/driver.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace pdvex {
namespace {

// Advisory locks are named by two numbers. These first ones are ours.
constexpr int kTurnLock = 0x70647600;
constexpr int kUseLocks = 0x70647601;

/// Qt takes only the keyword form of a connection string.
QString keywordForm(const QString& server) {
    const QUrl url(server);
    if (!url.scheme().startsWith("postgres"))
        return server;
    auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    items << std::pair(QString("host"), url.host()) << std::pair(QString("user"), url.userName())
          << std::pair(QString("dbname"), url.path().mid(1))
          << std::pair(QString("port"), url.port() > 0 ? QString::number(url.port()) : QString());
    QStringList words;
    for (auto [key, value] : items) {
        if (!value.isEmpty())
            words << QString("%1='%2'").arg(key, value.replace('\\', "\\\\").replace('\'', "\\'"));
    }
    return words.join(' ');
}

/// Where the server is, as a user may be told: its host and port, and nothing of a password.
QString whereIs(const QString& server) {
    static const QRegularExpression word(R"((\w+)\s*=\s*('(?:[^'\\]|\\.)*'|\S+))");
    QString host;
    QString port;
    for (const QRegularExpressionMatch& match : word.globalMatch(keywordForm(server))) {
        QString value = match.captured(2);
        if (value.startsWith('\''))
            value = value.mid(1, value.size() - 2).replace("\\'", "'").replace("\\\\", "\\");
        if (match.captured(1) == u"host")
            host = value;
        else if (match.captured(1) == u"port")
            port = value;
    }
    return port.isEmpty() || host.isEmpty() ? host : host + ':' + port;
}

class PostgresDriver final : public Driver {
public:
    PostgresDriver(const QString& server, QStringList databases)
        : Driver("QPSQL"), databases_(std::move(databases)), where_(whereIs(server)) {
        connection().setConnectOptions("connect_timeout=10 options=-cclient_min_messages=warning " +
                                       keywordForm(server));
        ensureConnected();
    }

    bool tryExclusive(const QString& database) override {
        if (!exclusive_.contains(database) && useLock("pg_try_advisory_lock", database))
            exclusive_ << database;
        return exclusive_.contains(database);
    }

    void share(const QString& database) override {
        if (exclusive_.removeOne(database))
            useLock("pg_advisory_unlock", database);
    }

    void createSchema(const QString& database) override {
        executeOnce("CREATE SCHEMA IF NOT EXISTS " + schema(database), describe(database));
    }

    QStringList tableNames(const QString& database) override {
        QStringList names;
        for (const auto& row :
             execute({"SELECT tablename FROM pg_tables WHERE schemaname = ?", {database}}).rows)
            names << row[0].toString();
        return names;
    }

    Outcome columns(const QString& database, const QString& table) override {
        return execute({"SELECT attname, format_type(atttypid, atttypmod) FROM pg_attribute "
                        "WHERE attrelid = to_regclass(?) AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
                        {schema(database) + '.' + quoted(table)}});
    }

    /// EXPLAIN cannot be prepared, so here alone the values go in as literals.
    Outcome explain(const Statement& statement) override {
        const QStringList pieces = statement.sql.split('?');
        QString sql = "EXPLAIN " + pieces[0];
        for (size_t i = 0; i < statement.values.size(); ++i)
            sql += '\'' + bindable(statement.values[i]).replace('\'', "''") + '\'' + pieces[qsizetype(i) + 1];
        return executeOnce(sql);
    }

    void reindex(const Table& table) override {
        executeOnce("REINDEX TABLE " + schema(table.databaseName()) + '.' + quoted(table.tableName()),
                    describe(table.databaseName()));
    }

    void pack(const QString& database) override {
        for (const QString& table : tableNames(database))
            executeOnce("VACUUM (FULL, ANALYZE) " + schema(database) + '.' + quoted(table),
                        describe(database));
    }

    void erase(const QString& database) override {
        throw StoreError(describe(database) + " 在伺服器上,沒有可刪除的檔案");
    }

    void searchAllDatabases() override {
        QStringList schemas;
        for (const QString& database : databases_)
            schemas << schema(database);
        executeOnce("SET LOCAL search_path = " + schemas.join(", "));
    }

    QString schema(const QString& database) const override { return quoted(database); }
    QString describe(const QString& database) const override { return "資料庫 " + database; }
    QString describeCommit() const override {
        return where_.isEmpty() ? "資料庫伺服器" : "資料庫伺服器 " + where_;
    }
    QString idName() const override { return kIdColumn; }
    QString idDefinition() const override { return "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"; }
    QString indexOn(const QString& index, const Table& table) const override {
        return quoted(index) + " ON " + schema(table.databaseName()) + '.' + quoted(table.tableName());
    }
    QString emptyDate() const override { return "-infinity"; }
    QString byteOrder() const override { return " COLLATE \"C\""; }
    bool joinsLaterally() const override { return true; }

private:
    bool useLock(const QString& function, const QString& database) {
        return execute({QString("SELECT %1(%2, hashtext(?))").arg(function).arg(kUseLocks), {database}})
            .rows[0][0]
            .toBool();
    }

    void ensureConnected() override {
        if (connected_)
            return;
        forgetStatements();
        connection().close();
        exclusive_.clear();
        if (!connection().open())
            throw StoreError("無法連接資料庫伺服器:" + connection().lastError().databaseText().trimmed());
        connected_ = true;
        for (const QString& database : databases_) {
            if (!useLock("pg_try_advisory_lock_shared", database)) {
                connected_ = false;
                forgetStatements();
                connection().close();
                throwUnderMaintenance(database);
            }
        }
    }

    void takeTurn() override {
        executeOnce("BEGIN");
        if (execute({QString("SELECT pg_try_advisory_xact_lock(%1, 0)").arg(kTurnLock)}).rows[0][0].toBool())
            return;
        // Waiting in slices keeps the window painted.
        repeatWhileWaiting([this] {
            executeOnce("SET LOCAL lock_timeout = 200");
            QSqlQuery lock(connection());
            if (lock.exec(QString("SELECT pg_advisory_xact_lock(%1, 0)").arg(kTurnLock)))
                return true;
            if (lock.lastError().nativeErrorCode() != "55P03")
                throw StoreError("資料存取失敗:" + reasonFor(lock.lastError()));
            executeOnce("ROLLBACK");
            executeOnce("BEGIN");
            return false;
        });
        executeOnce("SET LOCAL lock_timeout = 0");
    }

    QString reasonFor(const QSqlError& error) override {
        const QString state = error.nativeErrorCode();
        if (state.isEmpty() || state.startsWith("08") || state.startsWith("57P")) {
            connected_ = false;
            return "與資料庫伺服器的連線中斷";
        }
        return state == "53100" ? "資料庫伺服器的磁碟空間不足" : error.databaseText().section('\n', 0, 0);
    }

    QStringList databases_;
    QString where_;
    QStringList exclusive_;
    bool connected_ = false;
};

} // namespace

std::unique_ptr<Driver> openPostgres(const QString& server, const QStringList& databases) {
    return std::make_unique<PostgresDriver>(server, databases);
}

} // namespace pdvex
