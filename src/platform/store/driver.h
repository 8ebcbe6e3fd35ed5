#pragma once

#include "platform/store/store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <unordered_map>

namespace pdvex {

/// The hidden id's column, the last of every table.
inline constexpr char kIdColumn[] = "_id";

struct Statement {
    QString sql;
    std::vector<Value> values;
    /// What it works on, for the error message.
    QString subject;
};

struct Outcome {
    std::vector<std::vector<QVariant>> rows;
    qint64 affected = 0;
};

QString quoted(const QString& identifier);

/// A Qt SQL connection that gives its name back when it ends.
class Connection {
public:
    explicit Connection(const QString& qtDriver);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase& operator*() { return database_; }
    QSqlDatabase* operator->() { return &database_; }

private:
    QSqlDatabase database_;
};

/// All that differs between the engines. Only the store sees it.
class Driver {
public:
    virtual ~Driver() = default;

    /// Runs a statement to its end, waiting for other workstations as long as it takes.
    Outcome execute(const Statement& statement);
    /// For statements that are run once, or cannot be prepared.
    Outcome executeOnce(const QString& sql, const QString& subject = {});
    void forgetStatements() { prepared_.clear(); }

    /// Waits for the writers' turn.
    void begin();
    void commit();
    void rollback() noexcept;

    virtual bool tryExclusive(const QString& database) = 0;
    virtual void share(const QString& database) = 0;

    virtual void createSchema(const QString& database) = 0;
    virtual QStringList tableNames(const QString& database) = 0;
    /// Name and declared type of each column.
    virtual Outcome columns(const QString& database, const QString& table) = 0;
    virtual Outcome explain(const Statement& statement) = 0;

    virtual void reindex(const Table& table) = 0;
    virtual void pack(const QString& database) = 0;
    virtual void erase(const QString& database) = 0;
    /// Until the transaction ends, a table's bare name is looked for in every database.
    virtual void searchAllDatabases() {}

    /// Makes the database's tables reachable, if they are not yet. Never inside a transaction.
    virtual void open(const QString&) {}
    /// The quoted name that qualifies the database's tables.
    virtual QString schema(const QString& database) const = 0;
    /// What a database is called in messages.
    virtual QString describe(const QString& database) const = 0;
    /// What a commit writes to, for its message.
    virtual QString describeCommit() const { return {}; }
    virtual QString idName() const = 0;
    virtual QString idDefinition() const = 0;
    /// "<index> ON <table>".
    virtual QString indexOn(const QString& index, const Table& table) const = 0;
    virtual QString emptyDate() const = 0;
    /// A statement whose one value is the database's time now, in milliseconds since 1970 (UTC).
    virtual QString clockStatement() const = 0;
    /// What makes a text column compare by plain bytes.
    virtual QString byteOrder() const { return {}; }
    /// Whether a subquery that is joined can refer to the tables before it.
    virtual bool joinsLaterally() const { return false; }

    std::function<void(bool waiting)> onWait;
    std::function<void(const QString& database)> onOpen;

protected:
    explicit Driver(const QString& qtDriver) : connection_(qtDriver) {}

    virtual void takeTurn() = 0;
    /// Forward-only spares Qt a large cache for each result, but makes a server send its rows one by one.
    virtual bool readsForwardOnly() const { return false; }
    /// Whether the statement only has to be tried again.
    virtual bool mustWait(const QSqlError&) const { return false; }
    /// A chance to note the failure, and its reason in the user's words.
    virtual QString reasonFor(const QSqlError& error) = 0;
    /// Called before each statement outside a transaction.
    virtual void ensureConnected() {}
    /// Called before a transaction begins, which must find every database open.
    virtual void openAll() {}

    /// Repeats `attempt` until it gives true, telling the user's side that it is waiting.
    void repeatWhileWaiting(const std::function<bool()>& attempt);
    QString bindable(const Value& value) const;
    QSqlDatabase& connection() { return *connection_; }
    bool inTransaction() const { return inTransaction_; }

private:
    Outcome finish(QSqlQuery& query, const QString& subject, const std::function<bool()>& run);

    Connection connection_;
    std::unordered_map<QString, QSqlQuery> prepared_;
    bool inTransaction_ = false;
    bool notifying_ = false;
};

/// Without `holdUse` the files are private, and no use locks are made beside them.
std::unique_ptr<Driver> openSqlite(const std::vector<StoreLocation::File>& files, bool holdUse);
std::unique_ptr<Driver> openPostgres(const QString& server, const QStringList& databases);

[[noreturn]] void throwUnderMaintenance(const QString& database);

} // namespace pdvex
