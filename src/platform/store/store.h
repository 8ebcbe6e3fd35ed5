#pragma once

#include "platform/store/row_source.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pdvex {

class Driver;
struct Outcome;
struct Statement;

/// Where the databases are: one SQLite file each, or the schemas of a PostgreSQL database.
struct StoreLocation {
    struct File {
        QString database;
        QString path;
        bool mustExist = false; ///< another program's file is never created
        /// Only SQLite: the file is attached when a statement first needs it, or at the first transaction.
        /// Its use is held from the start all the same.
        bool openWhenUsed = false;
    };

    /// Every database of the store; the first is the main one. On a server the paths are not used.
    std::vector<File> files;
    /// A libpq connection string, or empty for SQLite.
    QString server;

    /// `<name>.dbc` in the folder for each name, and the server that its `server.conf` names, if any.
    static StoreLocation inFolder(const QString& folder, const QStringList& databases);
};

/// One workstation's connection to the databases. Every failure is a StoreError.
/// While it lives it holds the shared use of each database.
class Store : public RowSource {
public:
    using Status = std::function<void(const QString& line)>;

    explicit Store(const StoreLocation& location);
    ~Store();

    /// Called with true again and again while another workstation is waited for, then once with false.
    void onWait(std::function<void(bool waiting)> handler);
    /// Called once a database that opens when used has been opened, before anything else reads it. What it
    /// throws leaves the database unopened, for the next use to try again.
    void onOpen(std::function<void(const QString& database)> handler);

    // Reading. No read stays open.

    RowSet select(const Query& query) override;
    std::optional<Record> first(Query query) override;
    /// The first stored row whose `key` is exactly `code`.
    std::optional<Record> find(const Field& key, const Value& code);
    /// As find(), with a blank row for a code that is not on file.
    Record findOrBlank(const Field& key, const Value& code);
    /// The rows of many codes, in few statements. The rows of one code are in stored order.
    RowSet findAll(const Field& key, std::vector<Value> codes);
    /// The rows that any of the conditions selects, in few statements and in no order, with their ids.
    std::vector<Record> selectAny(Query query, const std::vector<Condition>& conditions);
    bool contains(const Field& key, const Value& code) override;
    /// The row of that id as it is stored now.
    std::optional<Record> reread(const Record& row) override;
    qint64 count(const Table& table, const Condition& where = {}) override;

    // Writing. Outside a Transaction each write is a transaction of its own.

    RowId insert(const Record& row) override;
    /// Appends the rows, matching fields by name.
    void insert(const Table& table, const RowSet& rows);
    /// Sends the columns in which `changed` differs from `read`, the row as it was read.
    void update(const Record& read, const Record& changed, WriteCheck check = WriteCheck::Forced,
                const Fields& keyFields = {}) override;
    /// update() from `stored`, or insert() when nothing was stored, as for the one row of a counter.
    void updateOrInsert(const std::optional<Record>& stored, const Record& row);
    /// One statement for all the rows that match.
    qint64 updateAll(const Table& table, const Condition& where, const Record& values,
                     const Fields& changed) override;
    /// False when the row was gone already.
    bool remove(const Record& row) override;
    qint64 removeAll(const Table& table, const Condition& where = {}) override;

    // Structure.

    /// Creates the database empty, replacing its declared tables, and reports each step. Other tables stay.
    void create(const Database& database, const Status& status = {});
    /// Creates it when it has no tables yet. Throws when it holds none but foreign ones.
    void createIfMissing(const Database& database, const Status& status = {});
    /// Adds the fields that the declaration has and the stored table lacks, as a later version of the
    /// program declares them, each row holding their empty value.
    void addMissingColumns(const Table& table);
    QStringList tableNames(const QString& database);
    /// A table as the engine describes it, for one that has no declaration. Null when there is none.
    std::unique_ptr<Table> describe(const QString& database, const QString& table);
    /// Writes a consistent copy as the SQLite file `<folder>/<name>.dbc`, which is replaced only once the
    /// copy is complete. Snapshots taken inside one Transaction agree with each other.
    void snapshot(const Database& database, const QString& folder);

    // Maintenance.

    /// False at once when another store uses the database. Until share(), nobody else can open it.
    bool tryExclusive(const QString& database);
    void share(const QString& database);

    // For tests and benchmarks.

    struct Counters {
        qint64 statements = 0;
        qint64 rowsRead = 0;
    };
    Counters counters() const { return counters_; }
    /// The engine's own account of how it would run the query.
    QString explain(const Query& query);
    /// The database's own time now, in milliseconds since 1970 (UTC): on a server, the server's clock. None
    /// where it gives no time; a failed statement throws, as any does.
    std::optional<qint64> clock();

private:
    friend class Maintenance;

    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) noexcept override;

    Store(const StoreLocation& location, bool holdUse);

    Outcome run(const Statement& statement);
    void runOnce(const QString& sql, const QString& subject = {});
    Outcome guarded(const std::function<Outcome()>& execute);
    Outcome write(const Statement& statement);
    void createTable(const Table& table, const std::vector<Tag>& tags);

    std::unique_ptr<Driver> driver_;
    Counters counters_;
    bool doomed_ = false; ///< a statement failed, and nothing has undone it yet
};

/// For each name that `nameOf` gives a row, the row with the smallest id: the one that a read of a single
/// row would find.
template <class Name, class NameOf>
std::map<Name, Record> firstOfEach(std::vector<Record> rows, const NameOf& nameOf) {
    std::map<Name, Record> firsts;
    for (Record& row : rows) {
        Name name = nameOf(row);
        if (const auto known = firsts.find(name); known == firsts.end())
            firsts.emplace(std::move(name), std::move(row));
        else if (row.id() < known->second.id())
            known->second = std::move(row);
    }
    return firsts;
}

} // namespace pdvex
