/*
 * Talks to a PostgreSQL server for the store, keeping each database of the store as a schema
 * there. The constructor turns the connection string into keywords and connects, and
 * ensureConnected() takes a shared advisory lock for each database, held as long as the session.
 * tryExclusive() and share() take and give back an exclusive lock on top of it, while takeTurn()
 * opens a transaction holding the one turn lock until it ends. reasonFor() clears connected_ when
 * an error means a lost connection, so that the next ensureConnected() starts a new session and
 * takes the shared locks anew.
 */
#include "platform/store/driver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <map>

namespace pdvex {
namespace {

// Advisory locks are named by two numbers. These first ones are ours.
constexpr int kTurnLock = 0x70647600;
// The second number is the hash of the database's name. Two names that hash alike would share a
// lock, so one might be refused though it is free, but never granted twice.
constexpr int kUseLocks = 0x70647601;

/// Qt takes only the keyword form of a connection string.
QString keywordForm(const QString& server) {
    const QUrl url(server);
    if (!url.scheme().startsWith("postgres"))
        return server;
    // The query items go first because libpq, like wordsOf(), lets the last of a repeated keyword
    // win: the URL's own host outranks a host among the items. Empty parts are dropped below, so
    // they override nothing. Host db, user ann, path /shop and no port give host='db' user='ann'
    // dbname='shop'; url.port() is then -1.
    auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    items << std::pair(QString("host"), url.host()) << std::pair(QString("user"), url.userName())
          << std::pair(QString("dbname"), url.path().mid(1))
          << std::pair(QString("port"), url.port() > 0 ? QString::number(url.port()) : QString());
    QStringList words;
    // Key and value go into one arg() call, so a %1 inside a value is not taken for a place
    // marker.
    for (auto [key, value] : items) {
        if (!value.isEmpty())
            words << QString("%1='%2'").arg(key, value.replace('\\', "\\\\").replace('\'', "\\'"));
    }
    return words.join(' ');
}

/// The words of a connection string, each with its value unquoted.
std::map<QString, QString> wordsOf(const QString& server) {
    // A quoted value may hold blanks and escaped quotes; an unquoted one ends at the next blank.
    static const QRegularExpression word(R"((\w+)\s*=\s*('(?:[^'\\]|\\.)*'|\S+))");
    std::map<QString, QString> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(keywordForm(server))) {
        QString value = match.captured(2);
        if (value.startsWith('\''))
            value = value.mid(1, value.size() - 2).replace("\\'", "'").replace("\\\\", "\\");
        words[match.captured(1)] = value;
    }
    return words;
}

/// Where the server is, as a user may be told: its host and port, and nothing of a password.
QString whereIs(const QString& server) {
    // Looking up a missing word adds an empty entry. Entries of a std::map do not move, so `host`
    // stays valid while `port` is added.
    std::map<QString, QString> words = wordsOf(server);
    const QString& host = words["host"];
    const QString& port = words["port"];
    return port.isEmpty() || host.isEmpty() ? host : host + ':' + port;
}

/// libpq's own words when the server asks for a password and it has none.
constexpr char kNoPassword[] = "fe_sendauth: no password supplied";

/// Where libpq looks for the password of a connection, as it does: the connection's `passfile`, else
/// PGPASSFILE, else the user's own file.
QString passwordFileOf(const QString& server) {
    // keywordForm() keeps a URL's query items, so a passfile given there is found too.
    if (QString named = wordsOf(server)["passfile"]; !named.isEmpty())
        return named;
    if (QString named = qEnvironmentVariable("PGPASSFILE"); !named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    return QDir(qEnvironmentVariable("APPDATA")).filePath("postgresql/pgpass.conf");
#else
    return QDir::home().filePath(".pgpass");
#endif
}

/// What to do about a server that asks for a password which libpq did not find. libpq says why it passed
/// over a password file only on the terminal.
QString passwordAdvice(const QString& server) {
    std::map<QString, QString> words = wordsOf(server);
    // The password file separates its fields by colons, so a colon or backslash within one is
    // escaped. If only host db and database shop are given, the line begins db:5432:shop:*: and
    // the * matches any user.
    const auto part = [&](const QString& word, const QString& otherwise) {
        const QString value = words[word].isEmpty() ? otherwise : words[word];
        return QString(value).replace('\\', "\\\\").replace(':', "\\:");
    };
    const QString line =
        QString("%1:%2:%3:%4:密碼")
            .arg(part("host", "localhost"), part("port", "5432"), part("dbname", "*"), part("user", "*"));
    const QString path = QDir::toNativeSeparators(passwordFileOf(server));
    const QFileInfo file(passwordFileOf(server));
    const QString where = QString("密碼應放在這台工作站使用者的 libpq 密碼檔 %1,一行如 %2,"
                                  "且只有擁有者可以讀取(chmod 600 %1)")
                              .arg(path, line);
    // Each check relies on those before it. What passes them all is a file that libpq can use,
    // which leaves a missing line as the reason.
    if (!file.exists())
        return QString("資料庫伺服器要求密碼,但找不到密碼檔 %1。").arg(path) + where;
    if (!file.isFile())
        return QString("密碼檔 %1 不是一般檔案,libpq 不予採用。").arg(path) + where;
#ifndef Q_OS_WIN
    // libpq passes over a file to which group or others have any access: mode 0640 sets ReadGroup
    // and is refused, 0600 passes.
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.permissions() & kOthers)
        return QString("密碼檔 %1 其他使用者也能存取,libpq 因此不予採用:請以 chmod 600 %1 "
                       "設為只有擁有者可以讀寫。")
            .arg(path);
#endif
    if (!file.isReadable())
        return QString("密碼檔 %1 無法讀取。").arg(path) + where;
    return QString("密碼檔 %1 中沒有這個連線的一行,請加上一行如 %2。").arg(path, line);
}

class PostgresDriver final : public Driver {
public:
    PostgresDriver(const QString& server, QStringList databases)
        : Driver("QPSQL"), databases_(std::move(databases)), server_(server), where_(whereIs(server)) {
        // These defaults stand before the server's own words, so a connect_timeout or options in
        // the connection string replaces them.
        connection().setConnectOptions("connect_timeout=10 options=-cclient_min_messages=warning " +
                                       keywordForm(server));
        ensureConnected();
    }

    bool tryExclusive(const QString& database) override {
        // The server counts repeated locks of one session and wants as many unlocks, so a lock
        // already held is not asked for again. The session's own shared lock does not stand in the
        // way; another session's does.
        if (!exclusive_.contains(database) && useLock("pg_try_advisory_lock", database))
            exclusive_ << database;
        return exclusive_.contains(database);
    }

    void share(const QString& database) override {
        // Only the exclusive lock goes. The shared one from ensureConnected() stays, so the
        // database still counts as in use.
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
        // to_regclass() gives NULL for a table that does not exist, so the result is then empty
        // rather than an error. System columns have an attnum below 1, and dropped columns keep
        // their entry, hence the two other conditions.
        return execute({"SELECT attname, format_type(atttypid, atttypmod) FROM pg_attribute "
                        "WHERE attrelid = to_regclass(?) AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
                        {schema(database) + '.' + quoted(table)}});
    }

    /// EXPLAIN cannot be prepared, so here alone the values go in as literals.
    Outcome explain(const Statement& statement) override {
        // Every ? must be a placeholder, as the values fill the gaps between the pieces: "a = ?
        // AND b = ?" gives three pieces for two values, and O'Neil goes in as 'O''Neil'.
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
        // VACUUM cannot run in a transaction block. Each table is a statement of its own, so a
        // failure leaves the tables before it packed.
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
        // LOCAL lasts until the transaction ends, so one must be open. A table name found in
        // several schemas means the one earliest in databases_.
        executeOnce("SET LOCAL search_path = " + schemas.join(", "));
    }

    QString schema(const QString& database) const override { return quoted(database); }
    QString describe(const QString& database) const override { return "資料庫 " + database; }
    QString describeCommit() const override {
        return where_.isEmpty() ? "資料庫伺服器" : "資料庫伺服器 " + where_;
    }
    QString idName() const override { return kIdColumn; }
    // BY DEFAULT, unlike ALWAYS, lets an INSERT bring its own id.
    QString idDefinition() const override { return "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"; }
    // The index name has no schema because CREATE INDEX accepts none: an index lives in its
    // table's schema.
    QString indexOn(const QString& index, const Table& table) const override {
        return quoted(index) + " ON " + schema(table.databaseName()) + '.' + quoted(table.tableName());
    }
    // Sorts before every real date and, unlike NULL, equals itself.
    QString emptyDate() const override { return "-infinity"; }
    QString clockStatement() const override {
        // clock_timestamp() moves on within a transaction, where now() would stand still. The
        // result is in whole milliseconds.
        return "SELECT CAST(floor(extract(epoch FROM clock_timestamp()) * 1000) AS bigint)";
    }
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
        // Prepared statements and session locks end with the old session, so both records of them
        // are emptied before a new one opens.
        forgetStatements();
        connection().close();
        exclusive_.clear();
        if (!connection().open()) {
            // libpq breaks its reason over indented lines, which a box shows as one paragraph.
            QString failure = "無法連接資料庫伺服器:" + connection().lastError().databaseText().simplified();
            if (failure.contains(kNoPassword))
                failure += '\n' + passwordAdvice(server_);
            throw StoreError(failure);
        }
        connected_ = true;
        for (const QString& database : databases_) {
            // Refused while another session holds the exclusive lock. Closing gives back the
            // shared locks already taken for earlier databases, and connected_ is false again so
            // that the next call starts from the beginning.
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
        // An xact lock has no unlock: COMMIT or ROLLBACK releases it.
        if (execute({QString("SELECT pg_try_advisory_xact_lock(%1, 0)").arg(kTurnLock)}).rows[0][0].toBool())
            return;
        // Waiting in slices keeps the window painted.
        repeatWhileWaiting([this] {
            // Set again in each slice, since the ROLLBACK below undoes it.
            executeOnce("SET LOCAL lock_timeout = 200");
            QSqlQuery lock(connection());
            if (lock.exec(QString("SELECT pg_advisory_xact_lock(%1, 0)").arg(kTurnLock)))
                return true;
            // 55P03 is the lock timeout, the one error that means to go on waiting.
            if (lock.lastError().nativeErrorCode() != "55P03")
                throw StoreError("資料存取失敗:" + reasonFor(lock.lastError()));
            // The timeout has aborted the transaction, which accepts nothing more until it is
            // rolled back.
            executeOnce("ROLLBACK");
            executeOnce("BEGIN");
            return false;
        });
        // 0 means no limit; otherwise the 200 ms would also apply to the locks of the caller's
        // statements.
        executeOnce("SET LOCAL lock_timeout = 0");
    }

    QString reasonFor(const QSqlError& error) override {
        const QString state = error.nativeErrorCode();
        // No state at all, class 08 and the 57P codes, such as a server shutdown, count as a lost
        // connection. Clearing connected_ here is what makes ensureConnected() reconnect.
        if (state.isEmpty() || state.startsWith("08") || state.startsWith("57P")) {
            connected_ = false;
            return "與資料庫伺服器的連線中斷";
        }
        return state == "53100" ? "資料庫伺服器的磁碟空間不足" : error.databaseText().section('\n', 0, 0);
    }

    QStringList databases_;
    QString server_;
    QString where_;
    QStringList exclusive_;
    bool connected_ = false;
};

} // namespace

// Connects at once, so an unreachable server throws StoreError here. With no databases no use lock
// is taken, which lets isSameServerDatabase() ask a server who it is without counting as a user.
std::unique_ptr<Driver> openPostgres(const QString& server, const QStringList& databases) {
    return std::make_unique<PostgresDriver>(server, databases);
}

} // namespace pdvex
