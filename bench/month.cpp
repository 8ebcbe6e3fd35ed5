// One month of production reports out of five years, 1,000,000 picking lines and as many receipt lines,
// against the same reports on a store that holds only that month's slips and receipts. Both have the same
// goods, rooms, lines and orders, so the ratio shows what the other months cost.

#include "bench.h"
#include "platform/store/store.h"
#include "production/rules/material_reports.h"
#include "production/rules/result_reports.h"
#include "schema/databases.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace pdvex {
namespace {

// Gives 2,000 materials, 200 products, 4 rooms, 5 lines and 100,000 orders. Order n = 1007 becomes
// C101007 for product PD-1007 on line L3. Names without a prefix go to pd.dbc, those with st. to
// the attached file. run() splits the script at every semicolon, so no text in it may contain one.
constexpr char kMasters[] = R"(
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 1999)
    INSERT INTO st.goods (goodno, goodname, unit) SELECT 'MT-' || (10000 + n), '不鏽鋼六角螺絲 M' || n, '個' FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 199)
    INSERT INTO st.goods (goodno, goodname, unit) SELECT 'PD-' || (1000 + n), '主管辦公桌 ' || n, '張' FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 3)
    INSERT INTO st.stock (stno, stname) SELECT 'ST' || n, '倉庫 ' || n FROM n;
    WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n WHERE n < 5)
    INSERT INTO workline (line_no, linename) SELECT 'L' || n, '組立 ' || n || ' 線' FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 99999)
    INSERT INTO manucmd (tradeno, goodno, salcno, line_no, stno)
    SELECT 'C' || (100000 + n), 'PD-' || (1000 + n % 200), 'SO' || (100000 + n), 'L' || (1 + n % 5), 'ST1' FROM n;)";

/// 200,000 headers and five lines to each, spread evenly over 1,826 days from 2020 on.
constexpr char kDocuments[] = R"(
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 199999)
    INSERT INTO mop (mopno, datadate, tradeno, line_no, goodno, moptype)
    SELECT 'M' || (1000000 + n), date('2020-01-01', '+' || (n * 1826 / 200000) || ' days'), 'C' || (100000 + n / 2),
           'L' || (1 + n / 2 % 5), 'PD-' || (1000 + n / 2 % 200), CASE WHEN n % 10 = 9 THEN 2 ELSE 1 END FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 999999)
    INSERT INTO mopitem (mopno, datadate, line_no, goodno, needqty, mopqty, stno)
    SELECT 'M' || (1000000 + n / 5), date('2020-01-01', '+' || (n / 5 * 1826 / 200000) || ' days'), 1 + n % 5,
           'MT-' || (10000 + n % 2000), 40 + n % 13, 38.5 + n % 11, 'ST0' FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 199999)
    INSERT INTO finp (inpno, datadate, line_no, inptype)
    SELECT 'R' || (1000000 + n), date('2020-01-01', '+' || (n * 1826 / 200000) || ' days'), 'L' || (1 + n % 5),
           CASE WHEN n % 20 = 19 THEN 2 ELSE 1 END FROM n;
    WITH RECURSIVE n(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM n WHERE n < 999999)
    INSERT INTO inpitem (inpno, datadate, line_no, tradeno, goodno, inpqty, badqty, stno)
    SELECT 'R' || (1000000 + n / 5), date('2020-01-01', '+' || (n / 5 * 1826 / 200000) || ' days'), 1 + n % 5,
           'C' || (100000 + n / 10), 'PD-' || (1000 + n % 200), 10 + n % 7, n % 3, 'ST1' FROM n;)";

// copyJuneOf() has the same two dates written out in its SQL, so a change of period must be made
// in both. In the five years these are days 1247 to 1276 from 2020-01-01, which take headers
// 136583 to 139868: 3,286 slips with 16,430 lines, and as many receipts.
const Period kJune{QDate(2023, 6, 1), QDate(2023, 6, 30)};

// A store in a folder of its own, with a bare connection to the same two files. The bare
// connection fills the tables in bulk, and the reports read them through the store.
class Firm {
public:
    explicit Firm(const QString& name) : name_(name) {
        // Both files get their tables before the bare connection opens the one and attaches the
        // other.
        store_.create(db::pdDatabase());
        store_.create(db::stDatabase());
        bare_ = QSqlDatabase::addDatabase("QSQLITE", name);
        bare_.setDatabaseName(folder_.filePath("pd.dbc"));
        bare_.open();
        run(QString("ATTACH '%1' AS st").arg(folder_.filePath("st.dbc")));
    }
    ~Firm() {
        bare_.close();
        // Qt wants no QSqlDatabase object to refer to a connection when it is removed, so the
        // member is emptied first.
        bare_ = {};
        QSqlDatabase::removeDatabase(name_);
    }

    void run(const QString& script) {
        // The SQLite driver runs one statement per exec(), hence the split. What follows the last
        // semicolon may be only white space and is skipped.
        for (const QString& statement : script.split(';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            if (QSqlQuery query(bare_); !query.exec(statement))
                qFatal("%s", qPrintable(query.lastError().text()));
        }
    }

    /// The masters and orders of `other`, and only June's slips and receipts.
    void copyJuneOf(const Firm& other) {
        run(QString("ATTACH '%1' AS bigpd; ATTACH '%2' AS bigst")
                .arg(other.folder_.filePath("pd.dbc"), other.folder_.filePath("st.dbc")));
        // The prefix big is joined to the whole name, so st.goods is read from bigst.goods, the
        // other firm's attached file.
        for (const char* table : {"st.goods", "st.stock"})
            run(QString("INSERT INTO %1 SELECT * FROM big%1").arg(table));
        for (const char* table : {"workline", "manucmd"})
            run(QString("INSERT INTO %1 SELECT * FROM bigpd.%1").arg(table));
        // The line tables carry datadate too, so each table is cut to June by itself, without a
        // join to its headers. SELECT * relies on both firms having the same column order, which
        // the common schema gives them.
        for (const char* table : {"mop", "mopitem", "finp", "inpitem"})
            run(QString(
                    "INSERT INTO %1 SELECT * FROM bigpd.%1 WHERE datadate BETWEEN '2023-06-01' AND '2023-06-30'")
                    .arg(table));
        run("DETACH bigpd; DETACH bigst");
    }

    /// The figures of the reports, so that nothing can be left out unseen.
    qsizetype reportJune() {
        // The sum of the row counts also lets the caller compare two firms. The detail has lines
        // to show: of June's receipt lines, 82 are for PD-1007.
        return pickingByMaterial(store_, kJune).feed.rows.size() +
               productionTotals(store_, kJune, {"", "~"}).feed.rows.size() +
               productionDetail(store_, {.product = "PD-1007", .received = kJune}).feed.rows.size();
    }

private:
    QString name_;
    // Must stand before store_, whose initializer uses its path. Members are destroyed in reverse,
    // so the store goes before the folder is deleted.
    QTemporaryDir folder_;
    Store store_{StoreLocation::inFolder(folder_.path(), {"pd", "st"})};
    QSqlDatabase bare_;
};

const bench::Row row("month", [] {
    Firm years("years");
    years.run(kMasters);
    years.run(kDocuments);
    Firm june("june");
    // Copies from the filled firm, so it has to come after both scripts have run.
    june.copyJuneOf(years);
    const qsizetype rows = june.reportJune();
    // Equal, nonzero counts are required before timing, or the ratio would set different work
    // against each other.
    if (rows == 0 || years.reportJune() != rows)
        qFatal("The month's reports differ, or are empty.");
    return bench::timeInTurns(
        5, [&] { years.reportJune(); }, [&] { june.reportJune(); });
});

} // namespace
} // namespace pdvex
