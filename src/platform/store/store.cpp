/*
 * Turns reads and writes of records into SQL through SqlWriter and hands them to a driver for
 * SQLite or PostgreSQL. run(), runOnce() and the outermost commit pass through guarded(), which
 * counts statements and, once one has failed inside a transaction, refuses further ones until a
 * rollback. Transaction objects nest: the outermost is a real transaction, the inner ones are
 * savepoints numbered by depth_. They must end in the reverse order of their start, because each
 * restores the depth it found. A single write opens a transaction of its own when none is open.
 */
#include "platform/store/store.h"

#include "platform/store/sql_writer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <bit>
#include <span>

namespace pdvex {
namespace {

// Shared by findAll() and selectAny(): 250 codes go out in batches of 100, 100 and 50.
constexpr size_t kCodesPerStatement = 100;
// Checked after each whole row, so a statement can pass it by less than one row: with three fields
// it goes out at 167 rows, which is 501 values.
constexpr size_t kValuesPerInsert = 500;

const Table& tableOf(const Record& row) {
    if (!row.shape().table())
        throw StoreError("暫存資料不屬於任何資料表,無法寫入");
    return *row.shape().table();
}

/// The columns of a record that are its own table's, leaving out what a query joined to it.
std::vector<int> ownColumns(const Record& row) {
    std::vector<int> columns;
    for (int i = 0; i < row.shape().size(); ++i) {
        // Tables are compared by address, so the field must point to the very Table object that
        // the record's shape names.
        if (row.shape().fields()[i].table() == &tableOf(row))
            columns.push_back(i);
    }
    return columns;
}

[[noreturn]] void throwConflict(const Record& row) {
    throw WriteConflict(QString("%1 的這筆資料已被其他使用者修改或刪除").arg(tableOf(row).tableName()));
}

QString serverNamedIn(const QString& path) {
    QFile file(path);
    // No file means an empty string, which makes the Store use SQLite. A file that exists but
    // cannot be read throws instead, so it does not quietly select local files.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QString("無法讀取 %1:%2").arg(path, file.errorString()));
    QStringList words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Only a whole line can be a comment. The lines "host=a", "# test" and "dbname=b" give
        // "host=a dbname=b".
        if (!line.trimmed().startsWith('#'))
            words << line.trimmed();
    }
    return words.join(' ').trimmed();
}

} // namespace

StoreLocation StoreLocation::inFolder(const QString& folder, const QStringList& databases) {
    StoreLocation location;
    for (const QString& database : databases)
        location.files.push_back({database, QDir(folder).filePath(database + ".dbc")});
    location.server = serverNamedIn(QDir(folder).filePath("server.conf"));
    return location;
}

Store::Store(const StoreLocation& location) : Store(location, true) {}

// The public constructor passes true for holdUse; snapshot() passes false for the copy it fills.
// Only the SQLite driver is given the flag.
Store::Store(const StoreLocation& location, bool holdUse) {
    QStringList databases;
    for (const StoreLocation::File& file : location.files)
        databases << file.database;
    driver_ = location.server.isEmpty() ? openSqlite(location.files, holdUse)
                                        : openPostgres(location.server, databases);
}

// Defined here because the header only forward-declares Driver, and unique_ptr needs the complete
// type to delete it.
Store::~Store() = default;

void Store::onWait(std::function<void(bool)> handler) {
    driver_->onWait = std::move(handler);
}

void Store::onOpen(std::function<void(const QString&)> handler) {
    driver_->onOpen = std::move(handler);
}

bool Store::tryExclusive(const QString& database) {
    return driver_->tryExclusive(database);
}

void Store::share(const QString& database) {
    driver_->share(database);
}

Outcome Store::guarded(const std::function<Outcome()>& execute) {
    // After a failure an engine may have dropped the transaction; a later write would then commit alone.
    if (doomed_)
        throw StoreError("先前的寫入已失敗,本次異動未存檔");
    try {
        Outcome outcome = execute();
        ++counters_.statements;
        counters_.rowsRead += qint64(outcome.rows.size());
        return outcome;
    } catch (const StoreError&) {
        // Outside a transaction there is nothing to protect, so the flag stays false and the next
        // statement may run. Inside one it stays set until rollback() clears it.
        doomed_ = depth_ > 0;
        throw;
    }
}

Outcome Store::run(const Statement& statement) {
    return guarded([&] { return driver_->execute(statement); });
}

void Store::runOnce(const QString& sql, const QString& subject) {
    guarded([&] { return driver_->executeOnce(sql, subject); });
}

Outcome Store::write(const Statement& statement) {
    // Joins the open transaction without a savepoint, so a failure here dooms the enclosing level
    // as well.
    if (depth_ > 0)
        return run(statement);
    Transaction transaction(*this);
    Outcome outcome = run(statement);
    transaction.commit();
    return outcome;
}

RowSet Store::select(const Query& query) {
    SqlWriter writer(*driver_);
    return writer.read(query, run(writer.select(query)));
}

std::optional<Record> Store::first(Query query) {
    RowSet rows = select(query.limit(1));
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0]));
}

std::optional<Record> Store::find(const Field& key, const Value& code) {
    return first(from(*key.table()).where(key == code));
}

Record Store::findOrBlank(const Field& key, const Value& code) {
    return find(key, code).value_or(Record(*key.table()));
}

RowSet Store::findAll(const Field& key, std::vector<Value> codes) {
    // Sorting brings equal codes together for unique(). A duplicate left in could fall into two
    // batches and return its rows twice.
    std::ranges::sort(codes, [](const Value& a, const Value& b) { return compareAsKeys(a, b) < 0; });
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

    RowSet all(key.table()->shape());
    for (size_t at = 0; at < codes.size(); at += kCodesPerStatement) {
        std::vector<Value> some(codes.begin() + at,
                                codes.begin() + std::min(at + kCodesPerStatement, codes.size()));
        // Pads by repeating the last code, which selects no row twice: 5 codes become 8, 50 become
        // 64 and 100 become 128.
        some.resize(std::bit_ceil(some.size()), Value(some.back())); // few lengths, few statements to prepare
        for (const Record& row : select(from(*key.table()).where(oneOf(key, some)).orderBy({key})))
            all.append(row);
    }
    return all;
}

std::vector<Record> Store::selectAny(Query query, const std::vector<Condition>& conditions) {
    query.inAnyOrder();
    std::vector<Record> all;
    for (size_t at = 0; at < conditions.size(); at += kCodesPerStatement) {
        const auto some =
            std::span(conditions).subspan(at, std::min(kCodesPerStatement, conditions.size() - at));
        // Each batch starts from a fresh copy of the query, so the conditions of one batch do not
        // carry over into the next.
        for (Record& row : select(Query(query).where(anyOf(some))))
            all.push_back(std::move(row));
    }
    return all;
}

bool Store::contains(const Field& key, const Value& code) {
    return first(from(*key.table()).only({key}).where(key == code)).has_value();
}

std::optional<Record> Store::reread(const Record& row) {
    // A record with id 0 yields nothing, without a statement being sent.
    return row.id() == 0 ? std::nullopt : first(from(tableOf(row)).withId(row.id()));
}

qint64 Store::count(const Table& table, const Condition& where) {
    return run(SqlWriter(*driver_).count(table, where)).rows[0][0].toLongLong();
}

QString Store::explain(const Query& query) {
    QStringList lines;
    for (const auto& row : driver_->explain(SqlWriter(*driver_).select(query)).rows)
        lines << row.back().toString();
    return lines.join('\n');
}

std::optional<qint64> Store::clock() {
    const Outcome outcome = run({.sql = driver_->clockStatement(), .subject = "clock"});
    bool read = false;
    // With no row or no column `read` stays false, and toLongLong() clears it for a value that is
    // not a number, so a real 0 differs from no time.
    const qint64 now =
        outcome.rows.empty() || outcome.rows[0].empty() ? 0 : outcome.rows[0][0].toLongLong(&read);
    return read ? std::optional(now) : std::nullopt;
}

RowId Store::insert(const Record& row) {
    Fields fields;
    std::vector<Value> values;
    for (const int i : ownColumns(row)) {
        fields.push_back(row.shape().fields()[i]);
        values.push_back(row.at(i));
    }
    Statement statement = SqlWriter(*driver_).insert(tableOf(row), fields, std::move(values));
    statement.sql += " RETURNING " + driver_->idName();
    return write(statement).rows.at(0)[0].toLongLong();
}

void Store::insert(const Table& table, const RowSet& rows) {
    Fields fields;
    std::vector<int> sources;
    for (const Field& field : table.fields()) {
        // A field that the rows lack, or hold under the same name with another kind, is left out
        // of the statement.
        if (const int i = rows.shape().find(field); i >= 0 && rows.fields()[i].kind() == field.kind()) {
            fields.push_back(field);
            sources.push_back(i);
        }
    }

    Transaction transaction(*this);
    std::vector<Value> values;
    for (int row = 0; row < rows.size(); ++row) {
        // With no field in common, each source row still becomes one blank row, so the number of
        // rows is kept.
        if (fields.empty())
            insert(Record(table));
        for (size_t i = 0; i < fields.size(); ++i)
            values.push_back(fields[i].conform(rows[row].at(sources[i])));
        // The second test sends the remainder after the last row. exchange() hands the values over
        // and leaves an empty vector for the next batch.
        if (values.size() >= kValuesPerInsert || (!values.empty() && row + 1 == rows.size()))
            run(SqlWriter(*driver_).insert(table, fields, std::exchange(values, {})));
    }
    transaction.commit();
}

void Store::update(const Record& read, const Record& changed, WriteCheck check, const Fields& keyFields) {
    const std::vector<int> own = ownColumns(changed);
    const Fields& fields = changed.shape().fields();
    // The old value is looked up by field and the new one by position, so the two records may have
    // their columns in different order.
    const auto isChanged = [&](int i) { return read.value(fields[i]) != changed.at(i); };
    std::vector<int> columns;
    std::ranges::copy_if(own, std::back_inserter(columns), isChanged);

    // Makes the look and the write one unit even without a caller's transaction. A conflict thrown
    // below rolls it back through the destructor.
    std::optional<Transaction> transaction;
    if (depth_ == 0)
        transaction.emplace(*this);

    // Writers take turns, so nobody can change the row between this look and the write.
    if (check != WriteCheck::Forced || columns.empty()) {
        const std::optional<Record> stored = reread(changed);
        if (!stored)
            throwConflict(changed);
        // With nothing to write, the loop runs over no columns, and only the row's existence has
        // been checked.
        for (const int i : columns.empty() ? columns : own) {
            const bool isKey =
                std::ranges::any_of(keyFields, [&](const Field& key) { return key.is(fields[i]); });
            // Short of AllFields, another user's change to a column that is neither a key nor
            // changed here is no conflict, and it survives because that column is not sent.
            const bool compared = check == WriteCheck::AllFields || isKey || isChanged(i);
            if (compared && stored->value(fields[i]) != read.value(fields[i]))
                throwConflict(changed);
        }
    }
    // For a forced write with changes this is the sole check: a row that is gone affects 0 rows
    // and counts as a conflict.
    if (!columns.empty() && run(SqlWriter(*driver_).update(changed, columns)).affected != 1)
        throwConflict(changed);
    if (transaction)
        transaction->commit();
}

void Store::updateOrInsert(const std::optional<Record>& stored, const Record& row) {
    if (stored)
        update(*stored, row);
    else
        insert(row);
}

qint64 Store::updateAll(const Table& table, const Condition& where, const Record& values,
                        const Fields& changed) {
    if (changed.empty())
        return 0;
    return write(SqlWriter(*driver_).update(table, where, values, changed)).affected;
}

bool Store::remove(const Record& row) {
    // Called only for its exception, which stops a record that belongs to no table before any SQL
    // is built.
    tableOf(row);
    return write(SqlWriter(*driver_).remove(row)).affected > 0;
}

qint64 Store::removeAll(const Table& table, const Condition& where) {
    return write(SqlWriter(*driver_).remove(table, where)).affected;
}

void Store::begin(int depth) {
    if (depth == 0)
        driver_->begin();
    else
        runOnce(QString("SAVEPOINT s%1").arg(depth));
}

void Store::rollback(int depth) noexcept {
    // Must come first, because guarded() would refuse the two savepoint statements below while the
    // flag is set.
    doomed_ = false;
    if (depth == 0) {
        driver_->rollback();
        return;
    }
    try {
        runOnce(QString("ROLLBACK TO SAVEPOINT s%1").arg(depth));
        // Rolling back to a savepoint leaves it in place, so it has to be released as well.
        runOnce(QString("RELEASE SAVEPOINT s%1").arg(depth));
    } catch (const StoreError&) {
        // The outer transaction is lost too; the store remembers that, and its commit will fail.
    }
}

void Store::commit(int depth) {
    if (depth > 0) {
        runOnce(QString("RELEASE SAVEPOINT s%1").arg(depth));
    } else {
        // Going through guarded() makes the commit of a doomed transaction throw instead of
        // storing part of the work.
        guarded([this] {
            driver_->commit();
            return Outcome();
        });
    }
}

Transaction::Transaction(RowSource& source) : source_(source), level_(source.depth_) {
    // Begins before raising the depth: if this throws, no destructor runs, and depth_ must still
    // be as it was.
    source_.begin(level_);
    ++source_.depth_;
}

Transaction::~Transaction() {
    if (!open_)
        return;
    // Restored before the rollback, so that a failing savepoint rollback at level 1 or deeper
    // dooms the outer transaction, while level 0 leaves no depth behind.
    source_.depth_ = level_;
    source_.rollback(level_);
}

void Transaction::commit() {
    // If this throws, open_ is still true and the destructor rolls back.
    source_.commit(level_);
    source_.depth_ = level_;
    open_ = false;
}

} // namespace pdvex
