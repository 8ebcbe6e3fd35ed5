/*
 * Produces two reports on projects from two different sources. `projectWork` is a single query on
 * the program's own store. `projectProgress` reads tables of the purchase-and-sales program into
 * memory and joins them by hand: headers give the document numbers of the project, these pick out
 * the lines, and the quantities are summed by goods. The order lines decide which goods appear;
 * what the documents hold is then filled in beside them.
 */
#include "payables/rules/project_reports.h"

#include "core/inventory_tables.h"
#include "core/session.h"
#include "payables/rules/totals.h"
#include "platform/store/store.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

// What we rely on in the other program's tables. Only names and kinds count: the files give the widths.
const Text salcno("salcno", 10);
const Text tradeno("tradeno", 10);
const Text caseno("caseno", 10);
const Text goodno("goodno", 20);
const Memo goodname("goodname");
const Date shipdate("shipdate");
const Date tradedate("tradedate");
const Number tradeqty("tradeqty", 15, 3);

// Columns of the report itself, not read from a table; `withReportColumns` makes room for them.
const Number qty1("qty1", 15, 3);
const Number per1("per1", 15, 3);
const Number qty2("qty2", 15, 3);
const Number per2("per2", 15, 3);

// Both ends belong to the period. A null date sorts before a valid one in Qt, so it is outside a
// period that has a first day.
bool holds(const Period& period, QDate date) {
    return period.first <= date && date <= period.last;
}

// 30 of 120 gives 25. A total of zero gives 0 instead of a division by zero, and a part larger
// than the whole gives more than 100.
Decimal percent(const Decimal& part, const Decimal& whole) {
    return whole.isZero() ? 0 : part * 100 / whole;
}

RowSet read(const Session& session, const QString& table, const Fields& needed) {
    return readInventoryTable(session.paths(), session.settings(), table, needed);
}

/// The text in `of` for each key; of rows with the same key, the first counts.
QHash<QString, QString> textsBy(const RowSet& rows, const Text& key, const Field& of) {
    // The test is needed because `insert` on a `QHash` replaces the value of a key that is already
    // there, which would make the last row count.
    QHash<QString, QString> texts;
    for (const Record& row : rows) {
        if (!texts.contains(row[key]))
            texts.insert(row[key], row.value(of).text());
    }
    return texts;
}

/// The numbers of the projects' documents in a table of headers, each with its project.
QHash<QString, QString> documentsOf(const Session& session, const Projects& projects, const QString& table,
                                    const Text& number) {
    // Headers of other projects go before the hash is built, so a number that occurs under two
    // projects keeps the one asked for. With the code A1, a whole project is A1 alone; otherwise
    // A10 is taken in too.
    RowSet headers = read(session, table, {number, caseno});
    headers.removeIf([&](const Record& header) {
        return projects.isWhole ? header[caseno] != projects.code : !header[caseno].startsWith(projects.code);
    });
    return textsBy(headers, number, caseno);
}

/// Room for the report's own columns, which take the place of any that the order lines have by those names.
RowSet withReportColumns(const RowSet& orderLines) {
    // The project's code is added anew as a memo, though the lines may have a column of that name.
    const Shape added({Memo(caseno.name()), goodname, qty1, per1, qty2, per2});
    Fields fields = orderLines.fields();
    // Clashing columns are dropped first, so that no name occurs twice once the report's own are
    // added.
    std::erase_if(fields, [&](const Field& field) { return added.find(field.name()) >= 0; });
    RowSet rows(fields);
    for (const Record& line : orderLines)
        rows.append(line);
    return rows.withFields(added.fields());
}

} // namespace

// Follows the same rule for the project as `documentsOf`, equality or prefix, but lets the store
// apply it.
PrintJob projectWork(Session& session, const Projects& projects, const Period& sent) {
    const Query lines = from(outworkp)
                            .lookUp(sup.supno, outworkp.supno, {sup.supname})
                            .lookUp(goods.goodno, outworkp.prodno, {goods.goodname, goods.unit, goods.spec})
                            .lookUp(workno.work_no, outworkp.work_no, {workno.workname})
                            .lookUp(ctm.ctmno, outworkp.ctmno, {ctm.ctmname})
                            .where(projects.isWhole ? outworkp.caseno == projects.code
                                                    : beginsWith(outworkp.caseno, projects.code))
                            .where(sent.of(outworkp.datadate))
                            .orderBy({outworkp.datadate, outworkp.tradeno});
    return {"rpcasework", {session.store().select(lines)}};
}

PrintJob projectProgress(Session& session, const Projects& projects, const Period& period) {
    // An order line is kept if its order belongs to the project and its `shipdate` is in the
    // period.
    RowSet due = read(session, "sitem", {salcno, goodno, shipdate, tradeqty});
    const auto orders = documentsOf(session, projects, "salc", salcno);
    due.removeIf(
        [&](const Record& line) { return !orders.contains(line[salcno]) || !holds(period, line[shipdate]); });

    // A line within the period is added to both sums, so the figure for the period is a part of
    // the one for all dates.
    QHash<QString, Decimal> atAllDates;
    QHash<QString, Decimal> inPeriod;
    const auto documents = documentsOf(session, projects, "sgoods", tradeno);
    for (const Record& line : read(session, "sgitem", {tradeno, goodno, tradeqty, tradedate})) {
        if (!documents.contains(line[tradeno]))
            continue;
        atAllDates[line[goodno]] += line[tradeqty];
        if (holds(period, line[tradedate]))
            inPeriod[line[goodno]] += line[tradeqty];
    }

    const auto names = textsBy(read(session, "goods", {goodno, goodname}), goodno, goodname);
    // Widening precedes the totalling, as the sums stay in `tradeqty`. The result has one row for
    // each goods, and goods that only the documents mention get none.
    RowSet totals = withReportColumns(widened(due, {tradeqty}).totalledBy({goodno}, {tradeqty}));
    for (Record& row : totals) {
        // With a prefix, a total can span several projects; the one shown belongs to the order
        // whose number the totalled row carries. Goods without a name in the table get an empty
        // one.
        row.set(caseno, orders[row[salcno]]).set(goodname, names[row[goodno]]);
        row.set(qty1, atAllDates.value(row[goodno])).set(qty2, inPeriod.value(row[goodno]));
        // Reads back the quantities set just above, so it must come after them. With 200 ordered,
        // 150 at all dates and 50 in the period, the percentages are 75 and 25.
        row.set(per1, percent(row[qty1], row[tradeqty])).set(per2, percent(row[qty2], row[tradeqty]));
    }
    return {"rpcstot", {std::move(totals)}};
}

} // namespace pdvex
