#pragma once

#include "platform/values/error.h"
#include "platform/values/value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace pdvex {

/// The database systems whose statements differ. A connection takes it from the system that its driver
/// reports.
enum class Dialect { SqlServer, Oracle, PostgreSql };

/// What opens a connection. The password is held only as long as the login that carries it.
struct ServerLogin {
    /// The driver's name as the driver manager knows it.
    QString driver = QStringLiteral("SQL SERVER");
    QString server;
    QString database;
    QString user;
    QString password;
};

/// The ODBC connection text of a login. A value is braced by the driver manager's rules wherever it could
/// otherwise end its attribute or add another.
QString connectionText(const ServerLogin& login);

/// The server refused a statement, or could not be reached. The text never holds a password.
class ServerError : public Error {
public:
    using Error::Error;
};

/// The rows of a statement. A null is an absent value; the kind of each column says what its empty
/// value is.
struct ServerRows {
    QStringList columns;
    std::vector<Value::Kind> kinds;
    std::vector<std::vector<std::optional<Value>>> rows;

    /// By name, in any case; -1 when there is none.
    int column(const QString& name) const;
    bool isEmpty() const { return rows.empty(); }
};

/// One connection to a database server, through the ODBC driver manager. It shares nothing with the
/// store. Values are always bound to the statement's `?` marks, never written into it, and identifiers
/// are quoted by quote(); only texts that the program itself fixes are part of a statement.
class ServerConnection {
public:
    /// Throws ServerError when the server cannot be reached or refuses the login.
    explicit ServerConnection(const ServerLogin& login);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    Dialect dialect() const { return dialect_; }
    /// An identifier as the dialect quotes it.
    QString quote(const QString& identifier) const;

    /// Throws ServerError when the server refuses the statement.
    ServerRows select(const QString& statement, const std::vector<Value>& values = {});
    /// For statements that give no rows: the number of rows that it changed. Throws ServerError when the
    /// server refuses it.
    int execute(const QString& statement, const std::vector<Value>& values = {});

    /// Manual transactions wait for commit(); automatic ones commit every statement. Going back to
    /// automatic rolls back what is still open. False when the driver refused the switch.
    bool setManual(bool manual);
    bool isManual() const { return manual_; }
    /// False when the server did not confirm it: nothing is committed, or (when the connection was lost as
    /// it committed) it may be. A transaction in which a statement failed, or that the server has ended, is
    /// never committed.
    bool commit();
    /// Whether a commit could still be tried: the transaction is open on the server and no statement
    /// of it failed.
    bool canCommit();
    void rollback();

    /// Whether another connection reaches the same database of the same server as the same user, as their
    /// logins name them: the driver and the server in any case, the database and the user exactly.
    bool reachesSameAs(const ServerConnection& other) const;
    /// Whether the server has ended it: something failed on it, and it no longer answers. Asked only
    /// between transactions, where asking begins none.
    bool isGone();

private:
    /// The statement with its values bound, run. A refusal throws, and fails a transaction in progress.
    QSqlQuery run(const QString& statement, const std::vector<Value>& values);
    [[noreturn]] void refuse(const QSqlQuery& query);
    /// Whether the server holds a transaction of this connection that has written. Throws ServerError when
    /// the connection does not answer.
    bool holdsTransaction();

    QString name_;
    /// The driver, the server, the database and the user of its login; never the password.
    ServerLogin reaches_;
    Dialect dialect_ = Dialect::SqlServer;
    bool manual_ = false;
    bool failedInTransaction_ = false;
    /// Something failed since it last answered; once it no longer does, it is gone for good.
    bool mayBeGone_ = false;
    bool gone_ = false;
};

/// The statements that differ by server, written once per dialect. The names are quoted; `where` is a
/// condition that the program fixes, with its values bound, and may be empty.
namespace statements {

/// The greatest (or smallest) key, as one row of one column.
QString extremeKey(Dialect dialect, const QString& table, const QString& key, bool greatest,
                   const QString& where);
/// The first key beyond a bound value, below it when `below`: by order and first row, or (`asExtreme`,
/// the Oracle kind of setting) as the maximum or minimum, which answers null when there is none.
QString neighbourKey(Dialect dialect, const QString& table, const QString& key, bool below,
                     const QString& where, bool asExtreme);
/// A select of only its first rows. `select` begins with "SELECT " and ends with its order.
QString firstRows(Dialect dialect, const QString& select, int rows);
/// One row of one column that is null (or 0) unless this connection holds a transaction that has written:
/// a commit that failed may have ended the transaction, and a probe would only begin an empty one.
QString heldTransaction(Dialect dialect);
/// The savepoint of an inner transaction, and the rollback to it.
QString savepoint(Dialect dialect, int depth);
QString rollbackToSavepoint(Dialect dialect, int depth);

} // namespace statements

/// The servers that the driver manager can browse for, through the drivers named. Sorted, without
/// repeats in any case, "(local)" named as this computer; one empty name when there is none.
QStringList browseServers(const QStringList& connectionTexts, const QString& computerName);

} // namespace pdvex
