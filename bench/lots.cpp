// Recomputing 50,000 lots, all of them wrong, from 1,000,000 lines, against one SQL aggregate that writes the
// same rows: its time, and the memory that it takes.

#include "bench.h"
#include "lots_labels/rules/lot_recompute.h"
#include "platform/store/store.h"
#include "schema/databases.h"

#include <QFile>
#include <QRegularExpression>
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

/// A million movement lines in a folder of their own, with a bare connection to the same files.
class Movements {
public:
    explicit Movements(const QString& connection)
        : store_(StoreLocation::inFolder(folder_.path(), {"pd", "st"})), connection_(connection) {
        store_.create(db::pdDatabase());
        store_.create(db::stDatabase());
        QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", connection_);
        bare.setDatabaseName(folder_.filePath("pd.dbc"));
        bare.open();
        run(QString("ATTACH '%1' AS st").arg(folder_.filePath("st.dbc")));
        run(QString(kLines).arg("outinpp", "inpqty", "20.125"));
        run(QString(kLines).arg("outmopi", "mopqty", "1.5"));
    }
    ~Movements() { QSqlDatabase::removeDatabase(connection_); }

    // Left right, the lots would spare us the writing. Both sides spoil them alike.
    void recompute() {
        run(kSpoil);
        recomputeLotStock(store_, {}, [](const Lot&) {});
    }
    void aggregate() {
        run(kSpoil);
        run(kAggregate);
    }

private:
    static constexpr char kSpoil[] = "UPDATE bgoods SET quantity = 0";

    void run(const QString& sql) {
        if (QSqlQuery statement(QSqlDatabase::database(connection_)); !statement.exec(sql))
            qFatal("%s", qPrintable(statement.lastError().text()));
    }

    QTemporaryDir folder_;
    Store store_;
    QString connection_;
};

/// The process's peak memory in megabytes while the work runs, counted from its start.
double peakMegabytesOf(const std::function<void()>& work) {
    QFile reset("/proc/self/clear_refs");
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        qFatal("The peak memory cannot be reset");
    reset.close();
    work();
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const auto peak = QRegularExpression(R"(VmHWM:\s+(\d+) kB)").match(status.readAll());
    return peak.captured(1).toDouble() / 1024;
}

const bench::Row row("lots", [] {
    Movements movements("lots");
    return bench::timeInTurns(
        3, [&] { movements.recompute(); }, [&] { movements.aggregate(); });
});

/// In megabytes, for the whole process; the floor is the same aggregate.
const bench::Row memory("lots-memory", [] {
    Movements movements("lots-memory");
    return bench::measureInTurns(
        1, [&] { return peakMegabytesOf([&] { movements.recompute(); }); },
        [&] { return peakMegabytesOf([&] { movements.aggregate(); }); });
});

} // namespace
} // namespace pdvex
