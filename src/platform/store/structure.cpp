// The members of Store that create, describe and copy whole databases.

#include "platform/store/cursor.h"
#include "platform/store/sql_writer.h"
#include "platform/store/view.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>
#include <filesystem>

namespace pdvex {
namespace {

// Rows held in memory at a time while snapshot() copies a table; insert() splits them further into
// statements.
constexpr int kRowsPerCopy = 2000;

/// The declared tags that a table of perhaps another structure can have.
std::vector<Tag> tagsFor(const Table& described, const Database& database) {
    std::vector<Tag> tags;
    for (const Table* declared : database.tables) {
        if (declared->tableName() != described.tableName())
            continue;
        // A tag is kept only if every field of its key exists in the described table, since an
        // index on a missing column could not be created.
        std::ranges::copy_if(declared->tags(), std::back_inserter(tags), [&](const Tag& tag) {
            return std::ranges::all_of(tag.key(),
                                       [&](const Field& f) { return described.shape()->find(f) >= 0; });
        });
    }
    return tags;
}

} // namespace

// The tags are passed separately because snapshot() creates tables from a description and supplies
// only the tags that fit.
void Store::createTable(const Table& table, const std::vector<Tag>& tags) {
    const SqlWriter writer(*driver_);
    const QString subject = driver_->describe(table.databaseName());
    runOnce(writer.createTable(table), subject);
    for (const Tag& tag : tags)
        runOnce(writer.createIndex(tag), subject);
}

// Everything from the drops to the trial of the views is one transaction, so a failure at any step
// brings the old tables back. Called from createIfMissing(), it becomes a savepoint in that
// transaction.
void Store::create(const Database& database, const Status& status) {
    const auto report = [&](const QString& line) {
        if (status)
            status(line);
    };
    report("Creating database...");
    Transaction transaction(*this);
    driver_->forgetStatements();
    driver_->createSchema(database.name);
    // Tables of its own that a site has added stay, as files beside the database would.
    for (const QString& table : tableNames(database.name)) {
        // Ignores case, so a stored table whose name differs from the declared one only in case is
        // dropped too.
        const auto isDeclared = [&](const Table* t) {
            return t->tableName().compare(table, Qt::CaseInsensitive) == 0;
        };
        if (std::ranges::any_of(database.tables, isDeclared))
            runOnce("DROP TABLE " + SqlWriter(*driver_).qualified(database.name, table),
                    driver_->describe(database.name));
    }

    for (const Table* table : database.tables) {
        report("Creating table " + table->tableName().toUpper() + "...");
        createTable(*table, table->tags());
    }
    // A view lives in its declaration; creating it proves that it runs on the new tables.
    for (const View* view : database.views) {
        report("Creating view " + view->name().toUpper() + "...");
        // Reads at most one row and discards it. A view that cannot run throws here and undoes the
        // whole creation.
        first(view->query());
    }
    transaction.commit();
    report("Finished.");
}

void Store::createIfMissing(const Database& database, const Status& status) {
    // The first look is made without a transaction, so a start with existing tables does not open
    // one. Only the second look, inside the transaction, decides.
    if (tableNames(database.name).isEmpty()) {
        Transaction transaction(*this);
        if (tableNames(database.name).isEmpty()) // another workstation may have started at the same time
            create(database, status);
        transaction.commit();
    }
    // Listed again because the tables may have just been created, here or by another workstation.
    // A single declared table is enough to accept the database.
    const QStringList found = tableNames(database.name);
    if (std::ranges::none_of(database.tables, [&](const Table* t) { return found.contains(t->tableName()); }))
        throw StoreError(QString("%1 不是本系統的資料庫").arg(driver_->describe(database.name)));
}

void Store::addMissingColumns(const Table& table) {
    // Compares names in lower case and returns pointers into the table's own fields. It is called
    // twice: first as a cheap look, then inside the transaction for the list that is acted on.
    const auto missing = [&] {
        std::vector<const Field*> fields;
        QStringList stored;
        for (const auto& column : driver_->columns(table.databaseName(), table.tableName()).rows)
            stored << column[0].toString().toLower();
        for (const Field& field : table.fields()) {
            if (!stored.contains(field.name().toLower()))
                fields.push_back(&field);
        }
        return fields;
    };
    if (missing().empty())
        return;
    Transaction transaction(*this);
    // Another workstation of the new version may have added them meanwhile.
    for (const Field* field : missing())
        runOnce(SqlWriter(*driver_).addColumn(*field), driver_->describe(table.databaseName()));
    driver_->forgetStatements();
    transaction.commit();
}

QStringList Store::tableNames(const QString& database) {
    QStringList names = driver_->tableNames(database);
    names.sort();
    return names;
}

std::unique_ptr<Table> Store::describe(const QString& database, const QString& table) {
    auto described = std::make_unique<Table>(database, table);
    bool hasId = false;
    // Column 0 of each row is the name and column 1 the type. The id column is noted but does not
    // become a field.
    for (const auto& column : driver_->columns(database, table).rows) {
        if (column[0].toString() == kIdColumn)
            hasId = true;
        else
            addDescribedField(*described, column[0].toString(), column[1].toString());
    }
    // SQLite gives every table a row id of its own; a server has only the column.
    if (!hasId && driver_->idName() == kIdColumn)
        described->setWithoutStoredIds();
    // No fields means that the engine reported no columns besides a possible id, and the caller
    // gets null.
    return described->fields().empty() ? nullptr : std::move(described);
}

void Store::snapshot(const Database& database, const QString& folder) {
    const QString target = QDir(folder).absoluteFilePath(database.name + ".dbc");
    const QString partial = target + ".part";
    // The journal is the file that SQLite keeps beside a database during a transaction; one left
    // behind must not be applied to a new partial file.
    const auto discardPartial = [&] {
        QFile::remove(partial);
        QFile::remove(partial + "-journal");
    };
    // Clears what an interrupted run may have left, so the copy starts from an empty file.
    discardPartial();
    // Also runs when the copy fails. After a successful rename the partial file has gone and there
    // is nothing to remove.
    const auto tidy = qScopeGuard(discardPartial);
    QDir().mkpath(folder);
    {
        // Keeps all tables of the copy at one state. It is never committed: this store only reads
        // here, so the rollback at the end of the block loses nothing.
        const Transaction holdWritersOff(*this);
        Store copy({.files = {{database.name, partial}}}, false);
        // One transaction around the whole copy; the one inside each insert() becomes a savepoint
        // instead of a separate commit.
        Transaction filling(copy);
        for (const QString& name : tableNames(database.name)) {
            const std::unique_ptr<Table> table = describe(database.name, name);
            copy.createTable(*table, tagsFor(*table, database));
            // A table without stored ids is read whole by one select, while the others come in
            // pages.
            if (!table->hasStoredIds()) {
                copy.insert(*table, select(from(*table).inAnyOrder()));
                continue;
            }
            for (Pager pager(*this, from(*table)); !pager.atEnd();)
                copy.insert(*table, pager.next(kRowsPerCopy));
        }
        filling.commit();
    }
    std::error_code failure;
    // Runs after the block has closed the copy. Both names are in the same folder, and an existing
    // target is replaced, which QFile::rename() would refuse to do.
    std::filesystem::rename(partial.toStdU16String(), target.toStdU16String(), failure);
    if (failure)
        throw StoreError(QString("無法寫入 %1:%2").arg(target, QString::fromLocal8Bit(failure.message())));
}

} // namespace pdvex
