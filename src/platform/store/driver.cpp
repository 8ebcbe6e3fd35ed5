/*
 * Runs SQL over one Qt connection for whichever engine derives from Driver. Prepared and one-time
 * statements both pass through finish(), which repeats them while the engine says to wait, copies
 * out the rows and turns failures into StoreError. The transaction flag is shared by all of them:
 * while it is set, nothing reconnects.
 */
#include "platform/store/driver.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlRecord>
#include <QStringBuilder>

#include <atomic>

namespace pdvex {
namespace {

// Once more than this many are kept, all are dropped before the next prepared statement outside a
// transaction.
constexpr size_t kMostPrepared = 500;

} // namespace

QString quoted(const QString& identifier) {
    return u'"' % QString(identifier).replace(u'"', QStringLiteral("\"\"")) % u'"';
}

void throwUnderMaintenance(const QString& database) {
    throw StoreError(QString("資料庫 %1 正由其他使用者專用中,請稍後再試").arg(database));
}

Connection::Connection(const QString& qtDriver) {
    // Qt replaces a connection whose name is used again, so each gets a number of its own.
    static std::atomic<int> serial;
    database_ = QSqlDatabase::addDatabase(qtDriver, QString("store%1").arg(++serial));
    // Numbers arrive as text instead of passing through a double, which could lose digits.
    database_.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

Connection::~Connection() {
    // Qt wants no handle left when a connection is removed, so the member is emptied first. Driver
    // declares its prepared queries after the connection, so they are destroyed before it.
    const QString name = std::exchange(database_, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

Outcome Driver::execute(const Statement& statement) {
    if (!inTransaction_) {
        ensureConnected();
        if (prepared_.size() > kMostPrepared)
            forgetStatements();
    }

    // It leaves the cache while it runs: painting during a wait may run the same statement.
    auto cached = prepared_.extract(statement.sql);
    bool ready = !cached.empty();
    QSqlQuery query = ready ? std::move(cached.mapped()) : QSqlQuery(connection());
    query.setForwardOnly(readsForwardOnly());
    // Runs on an exception too, so a statement that was prepared returns to the cache even when it
    // fails. One that could not be prepared is not kept.
    const auto keep = qScopeGuard([&] {
        if (ready)
            prepared_.insert_or_assign(statement.sql, std::move(query));
    });

    return finish(query, statement.subject, [&] {
        // Preparing is part of the attempt, since it may have to wait as well. A repeat skips it
        // once it has worked, and only binds and runs again.
        if (!ready && !(ready = query.prepare(statement.sql)))
            return false;
        for (size_t i = 0; i < statement.values.size(); ++i)
            query.bindValue(int(i), bindable(statement.values[i]));
        return query.exec();
    });
}

Outcome Driver::executeOnce(const QString& sql, const QString& subject) {
    if (!inTransaction_)
        ensureConnected();
    QSqlQuery query(connection());
    return finish(query, subject, [&] { return query.exec(sql); });
}

Outcome Driver::finish(QSqlQuery& query, const QString& subject, const std::function<bool()>& run) {
    const auto fail = [&] {
        const QString reason = reasonFor(query.lastError());
        query.finish();
        throw StoreError(subject.isEmpty() ? "資料存取失敗:" + reason
                                           : QString("%1 存取失敗:%2").arg(subject, reason));
    };
    repeatWhileWaiting([&] {
        if (run())
            return true;
        // fail() throws, so only a failure worth waiting for leads to another attempt.
        if (!mustWait(query.lastError()))
            fail();
        return false;
    });

    Outcome outcome;
    if (query.isSelect()) {
        const int columns = query.record().count();
        while (query.next()) {
            std::vector<QVariant>& row = outcome.rows.emplace_back();
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.push_back(query.value(i));
        }
        // next() also gives false when reading breaks off, and without this test a partial result
        // would pass for a whole one.
        if (query.lastError().isValid())
            fail();
    } else {
        outcome.affected = query.numRowsAffected();
    }
    // Lets go of the result but keeps the statement prepared for its next run.
    query.finish();
    return outcome;
}

// The first attempt is silent, so onWait hears only of real waits.
void Driver::repeatWhileWaiting(const std::function<bool()>& attempt) {
    if (attempt())
        return;
    const auto notify = [this](bool waiting) {
        // onWait may itself run a statement that has to wait; that inner wait is not reported
        // again.
        if (onWait && !notifying_) {
            const QScopedValueRollback once(notifying_, true);
            onWait(waiting);
        }
    };
    // Tells the end of the wait also when an attempt throws.
    const auto done = qScopeGuard([&] { notify(false); });
    do
        notify(true);
    while (!attempt());
}

/// Everything goes as text, which both engines convert by the column's type without loss.
QString Driver::bindable(const Value& value) const {
    switch (value.kind()) {
    case Value::Kind::Date:
        return value.date().isValid() ? value.date().toString(Qt::ISODate) : emptyDate();
    case Value::Kind::Logical:
        return QString(value.logical() ? "1" : "0");
    case Value::Kind::Number:
    case Value::Kind::Text:
        break;
    }
    const QString text = value.toString();
    return text.isNull() ? QString("") : text; // Qt would bind a null string as NULL
}

void Driver::begin() {
    // Connecting and opening come before the flag is set, since neither may happen inside a
    // transaction. The flag is set before takeTurn(), so that statements run there do not
    // reconnect.
    ensureConnected();
    openAll();
    inTransaction_ = true;
    try {
        takeTurn();
    } catch (const StoreError&) {
        // Clears the flag, whether or not the engine had begun.
        rollback();
        throw;
    }
}

void Driver::commit() {
    // If this throws, the flag stays set until rollback() is called.
    executeOnce("COMMIT", describeCommit());
    inTransaction_ = false;
}

void Driver::rollback() noexcept {
    try {
        executeOnce("ROLLBACK");
    } catch (const StoreError&) {
        // The engine has rolled back by itself, or the connection is gone and the transaction with it.
    }
    inTransaction_ = false;
}

} // namespace pdvex
