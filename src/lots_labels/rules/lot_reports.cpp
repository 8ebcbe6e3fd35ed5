/*
 * Builds two print jobs about lots. The ledger takes movements one by one through a callback while
 * they are read, then adds the opening balances that the reading returns, and sorts the whole at
 * the end. The stock report instead prints the stored quantities straight from a single query.
 */
#include "lots_labels/rules/lot_reports.h"

#include "core/session.h"
#include "lots_labels/rules/cut_copy.h"
#include "lots_labels/rules/movements.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/parties.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

/// The names of a master's codes, read at once.
QHash<QString, QString> namesOf(Store& store, const Text& code, const Text& name,
                                const Condition& where = {}) {
    QHash<QString, QString> names;
    // Going backwards lets the first row of a repeated code be written last, so its name is the
    // one that stays.
    for (const Record& row : store.select(from(*code.table()).only({code, name}).where(where).backwards()))
        names[row[code]] = row[name];
    return names;
}

/// The rows of the ledger: an issue line's columns, and these.
class Ledger {
public:
    // Keeps a reference to the choice, which must outlive the ledger. Names are read once here, so
    // add() needs no query for each movement.
    Ledger(Store& store, const LedgerChoice& choice)
        : choice_(choice),
          goodsNames_(namesOf(store, goods.goodno, goods.goodname, choice.goods.of(goods.goodno))),
          customers_(namesOf(store, ctm.ctmno, ctm.ctmname)),
          suppliers_(namesOf(store, sup.supno, sup.supname)) {}

    void add(const Movement& movement) {
        using enum MovementSource::Party;
        if (!isChosen(movement.lot))
            return;
        // The line's own columns go in first. What fill() and the calls below set then replaces
        // columns of the same name, so this order matters.
        Record& row = appendCut(rows_, movement.line);
        fill(row, movement.lot, movement.quantity, movement.kind, movement.date);
        const QHash<QString, QString>& names = movement.party == Supplier ? suppliers_ : customers_;
        // A code without a master row gives an empty name, and the movement is still listed.
        const QString name = movement.party == None ? QString() : names.value(movement.partyCode);
        setCut(row, outmopi.tradeno, movement.number);
        setCut(row, invoice_, movement.invoice);
        setCut(row, party_, movement.party == CustomerInBrief ? cutToWidth(name, 4) : name);
        // The supplier's name goes in twice: cut to 16 in the party column above, and here in its
        // own column. For other parties this one is blank.
        row.set(sup.supname, movement.party == Supplier ? name : QString());
    }

    // Dated the day before the period, so for a period from 1 May the balance stands under 30
    // April and sorts ahead of the lot's movements.
    void addOpening(const Lot& lot, const Decimal& quantity) {
        if (isChosen(lot))
            fill(rows_.append(), lot, quantity, "上期庫存", choice_.period.first.addDays(-1));
    }

    // Tells whether anything was added, rows of 0 included. Ask before takeRows(), which drops
    // those and gives the rows away.
    bool empty() const { return rows_.empty(); }

    RowSet takeRows() {
        // Zero rows go only now, after empty() has had its chance to count them.
        rows_.removeIf([this](const Record& row) { return row[quantity_].isZero(); });
        rows_.sortBy({outmopi.goodno, outmopi.lotno, date_, outmopi.tradeno});
        return std::move(rows_);
    }

private:
    // Checks only room and lot; the range of goods has been applied by readMovements(). A blank
    // choice lets everything through.
    bool isChosen(const Lot& lot) const {
        return (choice_.room.isEmpty() || lot.stno == choice_.room) &&
               (choice_.lot.isEmpty() || lot.lotno == choice_.lot);
    }

    void fill(Record& row, const Lot& lot, const Decimal& quantity, const QString& kind, QDate date) const {
        row.set(outmopi.goodno, lot.goodno)
            .set(outmopi.lotno, lot.lotno)
            .set(outmopi.stno, lot.stno)
            .set(goods.goodname, goodsNames_.value(lot.goodno))
            .set(quantity_, quantity)
            .set(kind_, kind)
            .set(date_, date);
    }

    const LedgerChoice& choice_;
    const QHash<QString, QString> goodsNames_, customers_, suppliers_;
    const Number quantity_{"tradeqty", 13, 3};
    const Text kind_{"gmark2", 20};
    const Text invoice_{"remark2", 40};
    const Date date_{"tradedate"};
    const Text party_{"remark", 16};
    // Built from the fields declared above it, and members are initialised in order of
    // declaration, so it has to stay below them.
    RowSet rows_ = RowSet(outmopi.shape())
                       .withFields({quantity_, kind_, invoice_, date_, goods.goodname, party_, sup.supname});
};

} // namespace

PrintJob lotLedger(const Session& session, const LedgerChoice& choice) {
    Ledger ledger(session.store(), choice);
    // Movements within the period reach the ledger during this call. The result holds only what
    // came before the period, summed by lot.
    const LotTotals before = readMovements(session, choice.goods, choice.period,
                                           [&](const Movement& movement) { ledger.add(movement); });
    for (const auto& [lot, quantity] : before)
        ledger.addOpening(lot, quantity);

    // Rows that are all 0 were found, and so give a page without rows.
    const QString whenEmpty = ledger.empty() ? kNothingFound : QString();
    report::Feed feed{ledger.takeRows()};
    feed.relate(session.store(), outmopi.goodno, goods.goodno);
    return {"rplgio", std::move(feed), whenEmpty};
}

PrintJob lotStockReport(Store& store, const LotStockChoice& choice) {
    RowSet rows =
        store.select(from(bgoods)
                         .require(goods.goodno, bgoods.goodno, {goods.goodname, goods.supno, goods.unit})
                         .where(choice.goods.of(bgoods.goodno) && choice.rooms.of(bgoods.stno) &&
                                choice.lots.of(bgoods.lotno) && choice.suppliers.of(goods.supno) &&
                                (choice.withZero ? Condition() : bgoods.quantity != 0)));
    // The chosen order decides only the leading sort column. By lot the keys are lotno, goodno,
    // lotno, stno, where the repeated one changes nothing.
    const Field& first = choice.order == LotOrder::Room  ? bgoods.stno
                         : choice.order == LotOrder::Lot ? bgoods.lotno
                                                         : bgoods.goodno;
    rows.sortBy({first, bgoods.goodno, bgoods.lotno, bgoods.stno});
    // Orders by lot and by room share a layout; the order by goods has its own.
    return {choice.order == LotOrder::Goods ? "rplgqty" : "rplgqty2", {std::move(rows)}};
}

} // namespace pdvex
