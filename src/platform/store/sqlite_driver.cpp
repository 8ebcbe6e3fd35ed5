#include "platform/store/driver.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace pdvex {
namespace {

enum SqliteCode {
    Busy = 5,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

int codeOf(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xff;
}

/// The use of one database, held as SQLite's own lock on an empty file beside it. That works wherever
/// the database's locks do, and ends with the process.
class UseLock {
public:
    explicit UseLock(const QString& databasePath) : path_(databasePath) {
        connection_->setDatabaseName(databasePath + ".use");
        connection_->setConnectOptions("QSQLITE_BUSY_TIMEOUT=50");
        if (!connection_->open())
            throw StoreError(
                QString("無法開啟資料庫 %1:%2").arg(path_, connection_->lastError().databaseText()));
        run("PRAGMA journal_mode = MEMORY");
        share();
    }

    void share() {
        run("ROLLBACK");
        if (!run("BEGIN") || !run("SELECT count(*) FROM sqlite_master"))
            throwUnderMaintenance(path_);
    }

    bool tryExclusive() {
        run("ROLLBACK");
        if (run("BEGIN EXCLUSIVE"))
            return true;
        share();
        return false;
    }

private:
    bool run(const QString& sql) { return QSqlQuery(*connection_).exec(sql); }

    QString path_;
    Connection connection_{"QSQLITE"};
};

class SqliteDriver final : public Driver {
public:
    SqliteDriver(const std::vector<StoreLocation::File>& files, bool holdUse)
        : Driver("QSQLITE"), main_(files.at(0).database) {
        for (const StoreLocation::File& file : files) {
            const QString path = QDir::toNativeSeparators(file.path);
            if (file.mustExist && !QFileInfo::exists(path))
                throw StoreError(QString("找不到資料庫 %1").arg(path));
            paths_[file.database] = path;
            if (holdUse)
                uses_.try_emplace(file.database, path);
            if (file.openWhenUsed && file.database != main_)
                unopened_ << file.database;
            else
                attach(file.database, path);
        }
        executeOnce("PRAGMA case_sensitive_like = ON");
    }

    bool tryExclusive(const QString& database) override { return uses_.at(database).tryExclusive(); }
    void share(const QString& database) override { uses_.at(database).share(); }

    void createSchema(const QString&) override {}

    void open(const QString& database) override {
        if (!unopened_.contains(database))
            return;
        if (inTransaction()) // a file is never attached inside one
            throw StoreError(refusals_.value(database, describe(database) + " 未開啟"));
        unopened_.removeOne(database);
        try {
            attach(database, paths_.value(database));
            if (onOpen)
                onOpen(database);
            refusals_.remove(database);
        } catch (const StoreError& refusal) {
            try {
                detach(database);
            } catch (const StoreError&) {
                // It was never attached.
            }
            unopened_ << database;
            refusals_[database] = refusal.message();
            throw;
        }
    }

    QStringList tableNames(const QString& database) override {
        open(database);
        QStringList names;
        const QString sql =
            "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*'";
        for (const auto& row : executeOnce(sql.arg(schema(database)), describe(database)).rows)
            names << row[0].toString();
        return names;
    }

    Outcome columns(const QString& database, const QString& table) override {
        open(database);
        return execute({"SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid",
                        {table, schemaName(database)},
                        describe(database)});
    }

    Outcome explain(const Statement& statement) override {
        return execute({"EXPLAIN QUERY PLAN " + statement.sql, statement.values});
    }

    void reindex(const Table& table) override {
        open(table.databaseName());
        executeOnce("REINDEX " + schema(table.databaseName()) + '.' + quoted(table.tableName()),
                    describe(table.databaseName()));
    }

    void pack(const QString& database) override {
        open(database);
        executeOnce("VACUUM " + schema(database), describe(database));
    }

    void erase(const QString& database) override {
        if (!unopened_.removeOne(database))
            detach(database);
        if (QFile file(paths_.value(database)); !file.remove())
            throw StoreError(QString("無法刪除 %1:%2").arg(file.fileName(), file.errorString()));
    }

    /// SQLite looks for a bare table name in the attached databases, so all are attached.
    void searchAllDatabases() override { openAll(); }

    QString schema(const QString& database) const override { return quoted(schemaName(database)); }
    QString describe(const QString& database) const override { return paths_.value(database, database); }
    /// The folders of the files, since a commit may fail on any of them.
    QString describeCommit() const override {
        QStringList folders;
        for (const QString& path : paths_)
            folders << QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        folders.sort();
        folders.removeDuplicates();
        return folders.join("、");
    }
    QString idName() const override { return "_rowid_"; } // tables made with other tools have it too
    // Without AUTOINCREMENT the id of a deleted last row would be given again.
    QString idDefinition() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
    QString indexOn(const QString& index, const Table& table) const override {
        return schema(table.databaseName()) + '.' + quoted(index) + " ON " + quoted(table.tableName());
    }
    QString emptyDate() const override { return ""; }
    QString clockStatement() const override {
        return "SELECT CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)";
    }

private:
    QString schemaName(const QString& database) const { return database == main_ ? "main" : database; }

    void attach(const QString& database, const QString& path) {
        if (database != main_) {
            execute({"ATTACH ? AS " + quoted(database), {path}, path});
        } else {
            connection().setDatabaseName(path);
            connection().setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
            if (!connection().open())
                throw StoreError(QString("%1 存取失敗:%2").arg(path, reasonFor(connection().lastError())));
        }
        // A commit over several files is atomic only with a rollback journal and full syncs.
        executeOnce("PRAGMA " + schema(database) + ".journal_mode = DELETE", path);
        executeOnce("PRAGMA " + schema(database) + ".synchronous = FULL", path);
    }

    void detach(const QString& database) {
        forgetStatements();
        executeOnce("DETACH " + schema(database), describe(database));
    }

    /// One that cannot be opened stays closed: a transaction that names it fails with its reason, and the
    /// others go on as if it were not there.
    void openAll() override {
        for (const QString& database : QStringList(unopened_)) {
            try {
                open(database);
            } catch (const StoreError&) {
                // Said again when a statement names it.
            }
        }
    }

    void takeTurn() override { executeOnce("BEGIN IMMEDIATE"); }
    bool readsForwardOnly() const override { return true; }
    bool mustWait(const QSqlError& error) const override { return codeOf(error) == Busy; }

    QString reasonFor(const QSqlError& error) override {
        switch (codeOf(error)) {
        case NotADatabase:
            return "不是本系統的資料庫檔案,或檔案已損毀";
        case Corrupt:
            return "資料庫檔案已損毀";
        case Full:
            return "磁碟空間不足";
        case IoError:
            return "磁碟讀寫錯誤";
        case ReadOnly:
        case CantOpen:
            return "檔案無法開啟或寫入";
        default:
            return error.databaseText();
        }
    }

    QString main_;
    QHash<QString, QString> paths_;
    std::map<QString, UseLock> uses_;
    /// Those to be attached when first used, and why the last try to open one failed.
    QStringList unopened_;
    QHash<QString, QString> refusals_;
};

} // namespace

std::unique_ptr<Driver> openSqlite(const std::vector<StoreLocation::File>& files, bool holdUse) {
    return std::make_unique<SqliteDriver>(files, holdUse);
}

} // namespace pdvex
