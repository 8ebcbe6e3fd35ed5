// Importing 50,000 addresses from their file, against the same rows, ready decoded, through one prepared
// statement in one transaction.

#include "schema/addresses.h"

#include "bench.h"
#include "masters/rules/address_tree.h"
#include "platform/dbf/dbf.h"
#include "platform/store/store.h"
#include "schema/databases.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace pdvex {
namespace {

using db::addr;

// Each serno is unique, while runs of 140 rows share a fatherno: n = 139 gives 200001, n = 140
// gives 200002 and the last row 200358. The fields areano and type stay unset.
RowSet roads() {
    RowSet rows(addr.shape());
    for (int n = 1; n <= 50'000; ++n)
        rows.append()
            .set(addr.serno, QString::number(300'000 + n))
            .set(addr.fatherno, QString::number(200'001 + n / 140))
            .set(addr.name, QString("中山路%1巷").arg(n % 999))
            .set(addr.scoop, "單91號以下");
    return rows;
}

void insertBare(QSqlDatabase& database, const RowSet& rows) {
    database.transaction();
    // Given SQL text, the constructor runs the DELETE at once, inside the transaction, so each
    // round replaces the table instead of adding 50,000 rows to the last round's.
    QSqlQuery statement("DELETE FROM addr", database);
    statement.prepare(
        "INSERT INTO addr (serno, fatherno, name, areano, type, scoop) VALUES (?, ?, ?, ?, ?, ?)");
    for (const Record& row : rows) {
        // Values are bound by position, so the shape must list its fields in the order of the
        // INSERT's columns. Qt binds a null QString as SQL NULL; the literal stores an empty text
        // instead.
        for (int i = 0; i < row.shape().size(); ++i)
            statement.bindValue(i, row.at(i).text().isEmpty() ? "" : row.at(i).text());
        statement.exec();
    }
    database.commit();
}

const bench::Row row("addresses", [] {
    const QTemporaryDir folder;
    const RowSet rows = roads();
    writeDbf(folder.filePath("oaddr.dbf"), rows);
    Store store(StoreLocation::inFolder(folder.path(), {"st"}));
    store.create(db::stDatabase());

    QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "bare");
    bare.setDatabaseName(folder.filePath("st.dbc"));
    bare.open();
    return bench::timeInTurns(
        3, [&] { replaceAddressTree(store, readDbf(folder.filePath("oaddr.dbf")), [](int, int) {}); },
        [&] { insertBare(bare, rows); });
});

} // namespace
} // namespace pdvex
