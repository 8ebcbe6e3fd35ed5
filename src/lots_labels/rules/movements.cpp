/*
 * Reads the lines described by movementSources() and turns them into signed quantities by lot.
 * Line interprets one row together with its header, and both totals and single movements go
 * through it, so they agree on lot and sign. Linked tables are walked line by line and matched to
 * headers in memory, while our own tables are summed by the store. Stock needs linkedTotals() plus
 * addOwnTotals(); the ledger gets both kinds from readMovements().
 */
#include "lots_labels/rules/movements.h"

#include "core/inventory_tables.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/store/store.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using Source = MovementSource;
using Use = Source::Use;

const Value& valueOf(const Record& row, const QString& field, const QString& table) {
    const int column = row.shape().find(field);
    // Names come from the source descriptions, so a table without the expected column stops the
    // reading with an Error.
    if (column < 0)
        throw Error(QString("資料表 %1 沒有欄位 %2").arg(table, field));
    return row.at(column);
}

/// A line with its header, as its source says that they are read.
struct Line {
    const Source& source;
    const Record& row;
    // Null when the headers were not read for this use, or when none has the line's number.
    const Record* header = nullptr;

    const Value& own(const QString& field) const { return valueOf(row, field, source.table); }
    Value ofHeader(const QString& field) const {
        return header ? valueOf(*header, field, source.header.table) : Value();
    }

    // smpitemp needs its header for Ledger, 6. Without one, the line still counts for Stock (6 & 1
    // is 0) but not for Opening (6 & 4 is 4).
    bool countsFor(Use use) const { return header || !(source.header.neededFor & use); }
    // The date can depend on the use: insitem takes the header's for Period but its own for
    // Opening.
    QDate dateFor(Use use) const {
        return (source.header.givesDateFor & use ? ofHeader("datadate") : own(source.date)).date();
    }

    Lot lot() const {
        // Codes are brought to the form of the stock table's key, so that lines with differently
        // padded codes add up in one lot.
        const auto fitted = [](const Value& code, const Field& to) {
            return trimmedRight(cutToWidth(code.text(), to.width()));
        };
        return {fitted(source.header.givesRoom ? ofHeader("stno") : own(source.room), db::bgoods.stno),
                fitted(own("lotno"), db::bgoods.lotno), fitted(own("goodno"), db::bgoods.goodno)};
    }

    bool goesOut() const {
        using enum Source::Sign;
        return source.sign == Out || (source.sign == ByType && own("ttype").text() == u"-") ||
               (source.sign == ByMark && own("outmark").logical());
    }
    // Rounds each line before it is added up. Goods going out count as negative, so 5 sold gives
    // -5.
    Decimal quantity() const { return own(source.quantity).number().rounded(4) * (goesOut() ? -1 : 1); }

    Movement movement() const {
        using enum Source::Party;
        return {.line = row,
                .lot = lot(),
                .quantity = quantity(),
                .kind = goesOut() && !source.kindOut.isEmpty() ? source.kindOut : source.kind,
                .date = dateFor(Use::Period),
                .number = own(source.number).text(),
                .party = source.party,
                .partyCode = source.party == None ? QString()
                                                  : own(source.party == Supplier ? "supno" : "ctmno").text(),
                .invoice = source.header.givesInvoice ? ofHeader("recpno").text() : QString()};
    }
};

bool dropsKeptOut(const Source::Header& header, const Settings& settings) {
    return header.keptOut == Source::KeptOut::Dropped ||
           (header.keptOut == Source::KeptOut::DroppedIfSetSo && settings.keptOutPurchasesDropped());
}

// Without a linked inventory nothing is called. The Line handed to `take` refers to the current
// row and is good only during that call.
void forEachLinkedLine(const Session& session, Use uses, const std::function<void(const Line&)>& take) {
    const Settings& settings = session.settings();
    if (!settings.inventoryLinked())
        return;
    for (const Source& source : movementSources()) {
        if (source.own)
            continue;
        const Source::Header& header = source.header;
        // The header table is read only if these uses need it. Dates, invoice numbers and `stmark`
        // depend on it too, so a source that takes them must also set givesRoom or a fitting
        // neededFor.
        const bool joins = header.givesRoom || header.neededFor & uses;
        const RowSet headers =
            joins ? readInventoryTable(session.paths(), settings, header.table, {}) : RowSet();
        // The pointers lead into `headers`, which must stay unchanged until this source's lines
        // are done.
        QHash<QString, const Record*> headerOf;
        for (int i = headers.size() - 1; i >= 0; --i) // the first of a number holds
            headerOf[valueOf(headers[i], header.link, header.table).text()] = &headers[i];

        const bool drops = dropsKeptOut(header, settings);
        const Fields needed{db::bgoods.goodno, db::bgoods.lotno, Number(source.quantity, 13)};
        for (const Record& row : readInventoryTable(session.paths(), settings, source.table, needed)) {
            Line line{source, row};
            if (joins)
                line.header = headerOf.value(line.own(header.link).text());
            if (!drops || Decimal::leading(line.ofHeader("stmark").toString()) != 1)
                take(line);
        }
    }
}

/// The store adds the lines up: there may be millions.
void addTotals(Store& store, const Source& source, const Condition& where, LotTotals& totals) {
    const Table& table = *source.own;
    // The sum keeps the name of the quantity column, so that Line can read a summed row like a
    // single one. It has no date or number, and movement() cannot be used on it.
    const Query sums =
        from(table)
            .where(where)
            .groupBy({table.field(source.room), table.field("lotno"), table.field("goodno")})
            .total(Query::Total::Sum, table.field(source.quantity), Number(source.quantity, 22, 4));
    for (const Record& row : store.select(sums)) {
        const Line line{source, row};
        // Adds rather than assigns: other sources may have the same lot, and two groups can become
        // one when their codes are fitted.
        totals[line.lot()] += line.quantity();
    }
}

} // namespace

LotTotals linkedTotals(const Session& session) {
    LotTotals totals;
    forEachLinkedLine(session, Use::Stock, [&](const Line& line) {
        // Leaves out lines whose source requires a header for stock and that have none.
        if (line.countsFor(Use::Stock))
            totals[line.lot()] += line.quantity();
    });
    return totals;
}

void addOwnTotals(Store& store, LotTotals& totals) {
    for (const Source& source : movementSources()) {
        if (source.own)
            addTotals(store, source, {}, totals);
    }
}

LotTotals readMovements(const Session& session, const Codes& goods, const Period& period,
                        const std::function<void(const Movement&)>& take) {
    LotTotals before;
    forEachLinkedLine(session, Use::Ledger, [&](const Line& line) {
        const Lot lot = line.lot();
        // Linked tables are narrowed to the chosen goods here, both ends included; our own are
        // narrowed by the query below.
        if (compareBytes(lot.goodno, goods.first) < 0 || compareBytes(lot.goodno, goods.last) > 0)
            return;
        // Opening and period are tested separately, since header and date may be judged
        // differently for each. A line dated after the period passes neither test.
        if (line.countsFor(Use::Opening) && line.dateFor(Use::Opening) < period.first)
            before[lot] += line.quantity();
        const QDate date = line.dateFor(Use::Period);
        if (line.countsFor(Use::Period) && date >= period.first && date <= period.last)
            take(line.movement());
    });

    Store& store = session.store();
    for (const Source& source : movementSources()) {
        if (!source.own)
            continue;
        const Condition ofGoods = goods.of(source.own->field("goodno"));
        const Field& date = source.own->field(source.date);
        // What lies before the period is needed only as a sum, so the store adds it up. Lines
        // within the period are fetched singly, because each is shown.
        addTotals(store, source, ofGoods && date < period.first, before);
        for (const Record& row : store.select(from(*source.own).where(ofGoods && period.of(date))))
            take(Line{source, row}.movement());
    }
    // By now `take` has had every movement of the period, source by source and not by date.
    return before;
}

} // namespace pdvex
