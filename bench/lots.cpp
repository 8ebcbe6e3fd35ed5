// Recomputing 50,000 lots, all of them wrong, from 1,000,000 lines, against one SQL aggregate that writes the
// same rows.

#include "bench.h"
#include "lots_labels/rules/lot_recompute.h"
#include "platform/store/store.h"
#include "schema/databases.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace pdvex {
namespace {

/// The receipts and the issues each go ten times round all the lots.
constexpr char kLines[] = R"(
    WITH RECURSIVE line(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM line WHERE n < 499999)
    INSERT INTO %1 (lotno, goodno, stno, %2, tradeno, supno, datadate)
    SELECT 'LOT-' || (100000 + n % 50000), 'MT-' || (10000 + n % 2000), 'ST' || (n % 4), %3 + n % 7,
           'W' || (100000 + n / 5), 'S001', date('2020-01-01', '+' || (n / 400) || ' days')
    FROM line)";

constexpr char kAggregate[] = R"(
    UPDATE bgoods SET quantity = moved.quantity
    FROM (SELECT stno, lotno, goodno, ROUND(SUM(quantity), 3) AS quantity
          FROM (SELECT stno, lotno, goodno, -mopqty AS quantity FROM outmopi
                UNION ALL SELECT stno, lotno, goodno, inpqty FROM outinpp)
          GROUP BY stno, lotno, goodno) AS moved
    WHERE (bgoods.lotno, bgoods.goodno, bgoods.stno) = (moved.lotno, moved.goodno, moved.stno))";

const bench::Row row("lots", [] {
    const QTemporaryDir folder;
    Store store(StoreLocation::inFolder(folder.path(), {"pd", "st"}));
    store.create(db::pdDatabase());
    store.create(db::stDatabase());

    QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "lots");
    bare.setDatabaseName(folder.filePath("pd.dbc"));
    bare.open();
    const auto run = [&](const QString& sql) {
        if (QSqlQuery statement(bare); !statement.exec(sql))
            qFatal("%s", qPrintable(statement.lastError().text()));
    };
    run(QString("ATTACH '%1' AS st").arg(folder.filePath("st.dbc")));
    run(QString(kLines).arg("outinpp", "inpqty", "20.125"));
    run(QString(kLines).arg("outmopi", "mopqty", "1.5"));

    // Left right, the lots would spare us the writing. Both sides spoil them alike.
    const QString spoil = "UPDATE bgoods SET quantity = 0";
    return bench::timeInTurns(
        3,
        [&] {
            run(spoil);
            recomputeLotStock(store, {}, [](const Lot&) {});
        },
        [&] {
            run(spoil);
            run(kAggregate);
        });
});

} // namespace
} // namespace pdvex
