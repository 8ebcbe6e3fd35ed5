#include "platform/server/server_connection.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace pdvex {
namespace {

/// A value that could end its attribute or add another is braced, with a closing brace doubled, as the
/// driver manager reads it. Others stay plain, since some drivers take braces only around a password.
QString braced(const QString& value) {
    static const QRegularExpression plain(R"(^[^;{}=\s](?:[^;{}=]*[^;{}=\s])?$)");
    if (plain.match(value).hasMatch() || value.isEmpty())
        return value;
    QString escaped = value;
    return '{' + escaped.replace('}', "}}") + '}';
}

Dialect dialectOf(const QSqlDriver& driver) {
    switch (driver.dbmsType()) {
    case QSqlDriver::Oracle:
        return Dialect::Oracle;
    case QSqlDriver::PostgreSQL:
        return Dialect::PostgreSql;
    default:
        return Dialect::SqlServer;
    }
}

QVariant bound(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Text:
        // An empty text is a text, not a null, which the driver would make of a null string and which
        // matches nothing and goes into no column that must hold a value.
        return value.text().isNull() ? QStringLiteral("") : value.text();
    case Value::Kind::Number: {
        const Decimal number = value.number();
        if (number.truncated() == number)
            return QVariant::fromValue<qlonglong>(number.toInt());
        // Drivers compare a bound text with a number column as text, or not at all.
        return number.toDouble();
    }
    case Value::Kind::Date:
        return value.date();
    case Value::Kind::Logical:
        return value.logical();
    }
    return {};
}

Value::Kind kindOf(const QSqlField& field) {
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Value::Kind::Number;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Value::Kind::Date;
    case QMetaType::Bool:
        return Value::Kind::Logical;
    default:
        return Value::Kind::Text;
    }
}

std::optional<Value> valueOf(const QVariant& value, Value::Kind kind) {
    if (value.isNull())
        return std::nullopt;
    switch (kind) {
    case Value::Kind::Number:
        return Value(Decimal::parse(value.toString().trimmed()).value_or(Decimal()));
    case Value::Kind::Date:
        return Value(value.toDate());
    case Value::Kind::Logical:
        return Value(value.toBool());
    case Value::Kind::Text:
        break;
    }
    return Value(value.toString());
}

/// "WHERE condition", or the clause with the condition joined to it.
QString joined(const QString& where, const QString& condition) {
    const QString clause = where.trimmed();
    if (clause.isEmpty())
        return condition.isEmpty() ? QString() : " WHERE " + condition;
    return ' ' + clause + (condition.isEmpty() ? QString() : " AND " + condition);
}

QString quoted(Dialect dialect, const QString& identifier) {
    QString name = identifier.trimmed();
    if (dialect == Dialect::SqlServer)
        return '[' + name.replace(']', "]]") + ']';
    // Oracle keeps the names of tables made without quotes in upper case.
    if (dialect == Dialect::Oracle)
        name = name.toUpper();
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace

QString connectionText(const ServerLogin& login) {
    return QString("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5")
        .arg(braced(login.driver), braced(login.server), braced(login.database), braced(login.user),
             braced(login.password));
}

int ServerRows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

ServerConnection::ServerConnection(const ServerLogin& login)
    : name_("server-" + QUuid::createUuid().toString(QUuid::Id128)), reaches_(login) {
    reaches_.password.clear();
    if (!QSqlDatabase::isDriverAvailable("QODBC"))
        throw ServerError("ODBC 驅動程式未安裝");
    QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", name_);
    db.setDatabaseName(connectionText(login));
    db.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=10");
    const bool opened = db.open();
    // The connection text holds the password, which is not kept once it has been used.
    db.setDatabaseName({});
    if (!opened) {
        const QString complaint = db.lastError().text();
        db = {};
        QSqlDatabase::removeDatabase(name_);
        throw ServerError("無法連結伺服器 " + login.server + ": " + complaint);
    }
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    dialect_ = dialectOf(*db.driver());
}

ServerConnection::~ServerConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (manual_)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QString ServerConnection::quote(const QString& identifier) const {
    return quoted(dialect_, identifier);
}

QSqlQuery ServerConnection::run(const QString& statement, const std::vector<Value>& values) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.setForwardOnly(true);
    bool done = query.prepare(statement);
    for (const Value& value : values)
        query.addBindValue(bound(value));
    if (!done || !query.exec())
        refuse(query);
    return query;
}

void ServerConnection::refuse(const QSqlQuery& query) {
    failedInTransaction_ = manual_;
    mayBeGone_ = true;
    throw ServerError("伺服器拒絕指令: " + query.lastError().text());
}

ServerRows ServerConnection::select(const QString& statement, const std::vector<Value>& values) {
    QSqlQuery query = run(statement, values);
    ServerRows rows;
    const QSqlRecord shape = query.record();
    for (int i = 0; i < shape.count(); ++i) {
        rows.columns << shape.fieldName(i);
        rows.kinds.push_back(kindOf(shape.field(i)));
    }
    while (query.next()) {
        auto& row = rows.rows.emplace_back();
        for (int i = 0; i < shape.count(); ++i)
            row.push_back(valueOf(query.value(i), rows.kinds[i]));
    }
    if (query.lastError().isValid())
        refuse(query);
    return rows;
}

int ServerConnection::execute(const QString& statement, const std::vector<Value>& values) {
    return run(statement, values).numRowsAffected();
}

bool ServerConnection::setManual(bool manual) {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (manual == manual_)
        return true;
    failedInTransaction_ = false;
    if (manual) {
        manual_ = db.transaction();
        mayBeGone_ = mayBeGone_ || !manual_;
        return manual_;
    }
    // The driver goes back to automatic as it rolls back; a connection that is gone has nothing open.
    db.rollback();
    manual_ = false;
    return true;
}

bool ServerConnection::canCommit() {
    if (!manual_ || failedInTransaction_)
        return false;
    try {
        // Not a mere probe: after a refused commit it would begin a new, empty transaction, whose commit
        // then succeeds although nothing is stored.
        return holdsTransaction();
    } catch (const ServerError&) {
        return false;
    }
}

bool ServerConnection::holdsTransaction() {
    const ServerRows held = select(statements::heldTransaction(dialect_));
    const std::optional<Value> cell =
        held.rows.empty() || held.rows[0].empty() ? std::nullopt : held.rows[0][0];
    return cell && !cell->isEmpty() && cell->toString().trimmed() != "0";
}

bool ServerConnection::commit() {
    if (!manual_ || failedInTransaction_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.commit()) {
        mayBeGone_ = true;
        return false;
    }
    // The driver's word is not enough. A driver that lost the connection while it tidied up after a
    // statement takes it that no transaction is open, and answers for a commit that it never sent. The
    // connection, now automatic, must answer and hold no transaction, which a lost one cannot.
    bool confirmed = false;
    try {
        confirmed = !holdsTransaction();
    } catch (const ServerError&) {
    }
    // The driver switches to automatic as it commits; the mode stays manual until it is set back.
    manual_ = db.transaction();
    // Nothing is tried again on the new transaction, which holds none of the writes.
    failedInTransaction_ = !confirmed;
    mayBeGone_ = mayBeGone_ || !confirmed;
    return confirmed;
}

void ServerConnection::rollback() {
    if (!manual_)
        return;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.rollback();
    failedInTransaction_ = false;
    manual_ = db.transaction();
}

bool ServerConnection::reachesSameAs(const ServerConnection& other) const {
    const ServerLogin& mine = reaches_;
    const ServerLogin& theirs = other.reaches_;
    const auto same = [](const QString& one, const QString& another, Qt::CaseSensitivity cases) {
        return one.trimmed().compare(another.trimmed(), cases) == 0;
    };
    return same(mine.driver, theirs.driver, Qt::CaseInsensitive) &&
           same(mine.server, theirs.server, Qt::CaseInsensitive) &&
           same(mine.database, theirs.database, Qt::CaseSensitive) &&
           same(mine.user, theirs.user, Qt::CaseSensitive);
}

bool ServerConnection::isGone() {
    if (gone_ || !mayBeGone_ || manual_)
        return gone_;
    try {
        holdsTransaction();
        mayBeGone_ = false;
    } catch (const ServerError&) {
        gone_ = true;
    }
    return gone_;
}

namespace statements {

QString extremeKey(Dialect dialect, const QString& table, const QString& key, bool greatest,
                   const QString& where) {
    return QString("SELECT %1(%2) FROM %3%4")
        .arg(greatest ? "MAX" : "MIN", quoted(dialect, key), quoted(dialect, table), joined(where, {}));
}

QString neighbourKey(Dialect dialect, const QString& table, const QString& key, bool below,
                     const QString& where, bool asExtreme) {
    const QString k = quoted(dialect, key);
    const QString t = quoted(dialect, table);
    const QString condition = joined(where, k + (below ? " < ?" : " > ?"));
    if (asExtreme)
        return QString("SELECT %1(%2) FROM %3%4").arg(below ? "MAX" : "MIN", k, t, condition);
    const QString order = QString(" ORDER BY %1 %2").arg(k, below ? "DESC" : "ASC");
    switch (dialect) {
    case Dialect::SqlServer:
        return QString("SELECT TOP 1 %1 FROM %2%3%4").arg(k, t, condition, order);
    case Dialect::Oracle:
        return QString("SELECT %1 FROM %2%3%4 FETCH FIRST 1 ROWS ONLY").arg(k, t, condition, order);
    case Dialect::PostgreSql:
        break;
    }
    return QString("SELECT %1 FROM %2%3%4 LIMIT 1").arg(k, t, condition, order);
}

QString firstRows(Dialect dialect, const QString& select, int rows) {
    switch (dialect) {
    case Dialect::SqlServer:
        return QString("SELECT TOP %1 %2").arg(rows).arg(select.mid(int(qstrlen("SELECT "))));
    case Dialect::Oracle:
        return QString("%1 FETCH FIRST %2 ROWS ONLY").arg(select).arg(rows);
    case Dialect::PostgreSql:
        break;
    }
    return QString("%1 LIMIT %2").arg(select).arg(rows);
}

QString heldTransaction(Dialect dialect) {
    switch (dialect) {
    case Dialect::SqlServer:
        return "SELECT @@TRANCOUNT";
    case Dialect::Oracle:
        return "SELECT DBMS_TRANSACTION.LOCAL_TRANSACTION_ID FROM DUAL";
    case Dialect::PostgreSql:
        break;
    }
    return "SELECT txid_current_if_assigned()";
}

QString savepoint(Dialect dialect, int depth) {
    return QString(dialect == Dialect::SqlServer ? "SAVE TRANSACTION s%1" : "SAVEPOINT s%1").arg(depth);
}

QString rollbackToSavepoint(Dialect dialect, int depth) {
    return QString(dialect == Dialect::SqlServer ? "ROLLBACK TRANSACTION s%1" : "ROLLBACK TO SAVEPOINT s%1")
        .arg(depth);
}

} // namespace statements

} // namespace pdvex
