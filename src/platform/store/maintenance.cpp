#include "platform/store/maintenance.h"

#include "platform/store/driver.h"

#include <QRegularExpression>

namespace pdvex {
namespace {

/// The engines differ in what they make of several statements, and a server can be made to start programs.
void requireOnePlainStatement(const QString& sql) {
    static const QRegularExpression quotedOrComment(R"('[^']*'|"[^"]*"|--.*|/\*.*?\*/)");
    static const QRegularExpression second(R"(;\s*\S)");
    static const QRegularExpression shell(R"(^\s*COPY\b.*\bPROGRAM\b)",
                                          QRegularExpression::CaseInsensitiveOption);
    const QString words = QString(sql).replace(quotedOrComment, " ");
    if (words.contains(second))
        throw StoreError("一次只能執行一個 SQL 指令");
    if (words.contains(shell))
        throw StoreError("不可執行作業系統的指令");
}

} // namespace

std::unique_ptr<Store> Maintenance::openCopy(const std::vector<StoreLocation::File>& files) {
    std::unique_ptr<Store> copy(new Store({.files = files}, false));
    copy->runOnce("BEGIN");
    for (const StoreLocation::File& file : files)
        copy->tableNames(file.database); // takes the file's read lock
    return copy;
}

void Maintenance::reindex(const Table& table) {
    Transaction transaction(store_);
    store_.driver_->reindex(table);
    transaction.commit();
}

void Maintenance::pack(const QString& database) {
    store_.driver_->pack(database);
}

void Maintenance::erase(const QString& database) {
    store_.driver_->erase(database);
}

std::vector<QStringList> Maintenance::run(const QString& sql) {
    requireOnePlainStatement(sql);
    Transaction transaction(store_);
    store_.driver_->forgetStatements(); // it may change a table's structure
    store_.driver_->searchAllDatabases();
    const Outcome outcome = store_.driver_->executeOnce(sql);
    transaction.commit();

    std::vector<QStringList> rows;
    for (const std::vector<QVariant>& row : outcome.rows) {
        QStringList& texts = rows.emplace_back();
        for (const QVariant& value : row)
            texts << value.toString();
    }
    return rows;
}

bool isSameServerDatabase(const QString& one, const QString& other) {
    // One server goes by many names, so each is asked who it is.
    const auto identity = [](const QString& server) {
        return openPostgres(server, {})
            ->executeOnce("SELECT extract(epoch FROM pg_postmaster_start_time())::text, current_database()")
            .rows;
    };
    return one == other || (!one.isEmpty() && !other.isEmpty() && identity(one) == identity(other));
}

} // namespace pdvex
