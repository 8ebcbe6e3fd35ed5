/*
 * Works out anew, from the slips, issues, receipts and settlements in a store, the running totals
 * kept beside them, and returns a line of text for each one that differs. The add methods read the
 * documents and book each amount to the Balance objects it concerns; the comparison may start only
 * after the last of them, because it uses up the sums. The payment marks of receipts are checked
 * separately, from the fields of the receipt itself. An empty list means that everything agrees.
 */
#include "support/balances.h"

#include "platform/store/store.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"

#include <map>

namespace pdvex::test {
namespace {

using namespace db;

/// What one stored number should hold, for each key.
class Balance {
public:
    /// With `mustExist`, a total without a row is wrong; else its row may have been deleted.
    Balance(const Field& amount, Fields key, bool mustExist = false)
        : amount_(amount), key_(std::move(key)), mustExist_(mustExist) {}

    /// `key` names the fields of `row` that hold this balance's key.
    void add(const Record& row, const Fields& key, const Decimal& amount) {
        // Each amount is rounded before it is added, to the decimals of the stored field. The
        // order matters: with two decimals, 1.004 twice gives 2.00, while rounding the sum 2.008
        // would give 2.01.
        expected_[keyOf(row, key)] += amount.rounded(amount_.decimals());
    }

    // Can be run once for a set of sums, as it takes them out while it goes over the stored rows.
    void compare(Store& store, QStringList& wrong) {
        const auto report = [&](const QString& key, const QString& stored, const Decimal& expected) {
            wrong << QString("%1 of %2 is %3, not %4")
                         .arg(amount_.fullName(), key, stored, expected.toString());
        };
        for (const Record& row : store.select(from(*amount_.table()))) {
            const QString key = keyOf(row, key_);
            // The exchange leaves 0 behind, so a key that has a row is not reported again as
            // missing below. A row without any document finds no sum and is expected to hold 0,
            // and so is a second row with the same key.
            if (const Decimal expected = std::exchange(expected_[key], 0);
                row.value(amount_).number() != expected)
                report(key, row.value(amount_).toString(), expected);
        }
        // What is not zero by now belongs to keys without a stored row. It is reported for dgoods
        // and ssgoods, and passed over where the row may have been deleted.
        for (const auto& [key, expected] : expected_) {
            if (mustExist_ && !expected.isZero())
                report(key, "missing", expected);
        }
    }

private:
    // The key is the values joined in the order given, such as "A/G1" for room A and product G1. A
    // document's fields must therefore be passed in the same order as the balance's own key, or
    // the sums miss their rows.
    static QString keyOf(const Record& row, const Fields& key) {
        QStringList values;
        for (const Field& field : key)
            values << row.value(field).toString();
        return values.join('/');
    }

    Field amount_;
    Fields key_;
    bool mustExist_;
    std::map<QString, Decimal> expected_;
};

/// A document's type 1 counts forwards, any other backwards.
int signOf(const Record& row, const Number& type) {
    return row[type] == 1 ? 1 : -1;
}

// Each member pairs a stored total with the fields that identify its row. One document line can
// touch several of them, and as they only sum, the add methods may run in any order.
struct Balances {
    Balance firmStock{goods.quantity, {goods.goodno}};
    Balance roomStock{dgoods.quantity, {dgoods.stno, dgoods.goodno}, true};
    Balance pickedFor{manucmd.shipqty, {manucmd.tradeno}};
    Balance produced{manucmd.prodqty, {manucmd.tradeno}};
    Balance materialPicked{manucmdi.fneedqty, {manucmdi.tradeno, manucmdi.pkno}};
    Balance lotStock{bgoods.quantity, {bgoods.lotno, bgoods.goodno, bgoods.stno}};
    Balance supplierStock{ssgoods.quantity, {ssgoods.supno, ssgoods.goodno}, true};
    Balance materialIssued{outworki.fneedqty, {outworki.tradeno, outworki.goodno}};
    Balance returned{outworkp.shipqty, {outworkp.tradeno, outworkp.pkno}};
    Balance paid{outinp.moneypay, {outinp.inpno}};
    Balance allowed{outinp.discount, {outinp.inpno}};
    Balance setOff{outsub.clsmark, {outsub.tradeno}};

    std::vector<Balance*> all() {
        // A balance missing from this list would be filled but never compared.
        return {&firmStock,     &roomStock,      &pickedFor, &produced, &materialPicked, &lotStock,
                &supplierStock, &materialIssued, &returned,  &paid,     &allowed,        &setOff};
    }

    void addSlips(Store& store) {
        for (const Record& slip : store.select(from(mop)))
            pickedFor.add(slip, {mop.tradeno}, signOf(slip, mop.moptype) * slip[mop.goodqty]);
        // Type and order number come from the head of the slip, found by mopno, because the sign
        // and the first key both depend on them.
        for (const Record& line :
             store.select(from(mopitem).lookUp(mop.mopno, mopitem.mopno, {mop.moptype, mop.tradeno}))) {
            // Picking 5 on a slip of type 1 adds 5 to the order's material and takes 5 from the
            // firm's and the room's stock; any other type does the opposite.
            const Decimal taken = signOf(line, mop.moptype) * line[mopitem.mopqty];
            materialPicked.add(line, {mop.tradeno, mopitem.pkno}, taken);
            firmStock.add(line, {mopitem.goodno}, -taken);
            roomStock.add(line, {mopitem.stno, mopitem.goodno}, -taken);
        }
    }

    void addIssues(Store& store, const QStringList& withoutLots) {
        for (const Record& line : store.select(
                 from(outmopi).lookUp(outmop.mopno, outmopi.mopno, {outmop.tradeno, outmop.supno}))) {
            // Issued material changes hands: the supplier's stock rises by what the firm, the room
            // and the lot lose.
            const Decimal issued = line[outmopi.mopqty];
            materialIssued.add(line, {outmop.tradeno, outmopi.goodno}, issued);
            supplierStock.add(line, {outmop.supno, outmopi.goodno}, issued);
            firmStock.add(line, {outmopi.goodno}, -issued);
            roomStock.add(line, {outmopi.stno, outmopi.goodno}, -issued);
            // Documents named in withoutLots still move the other stocks; just the lot is left
            // alone, here and for the receipts below.
            if (!withoutLots.contains(line[outmopi.mopno]))
                lotStock.add(line, {outmopi.lotno, outmopi.goodno, outmopi.stno}, -issued);
        }
    }

    void addSupplierReceipts(Store& store, const QStringList& withoutLots) {
        // The older screen gives no notice line's serial, and returns to the first line with the product.
        std::map<QString, Record> firstLines;
        // try_emplace keeps the entry already there, so later lines with the same order and
        // product do not replace the first.
        for (const Record& product : store.select(from(outworkp)))
            firstLines.try_emplace(product[outworkp.tradeno] + '/' + product[outworkp.prodno], product);
        for (const Record& line : store.select(from(outinpp).where(outinpp.goodno != QString()))) {
            const Decimal received = line[outinpp.inpqty];
            const auto first = firstLines.find(line[outinpp.tradeno] + '/' + line[outinpp.goodno]);
            // A serial of 0 stands for none given, and the first line with the product takes the
            // amount. If the order has no such line, the amount is booked under serial 0, where a
            // key without a row is passed over.
            if (line[outinpp.wpkno] != 0 || first == firstLines.end())
                returned.add(line, {outinpp.tradeno, outinpp.wpkno}, received);
            else
                returned.add(first->second, {outworkp.tradeno, outworkp.pkno}, received);
            firmStock.add(line, {outinpp.goodno}, received);
            roomStock.add(line, {outinpp.stno, outinpp.goodno}, received);
            if (!withoutLots.contains(line[outinpp.inpno]))
                lotStock.add(line, {outinpp.lotno, outinpp.goodno, outinpp.stno}, received);
        }
        // Material used up for a receipt leaves the supplier's stock. The lines are tied to the
        // supplier through the head of the receipt.
        for (const Record& line : store.select(from(outinpi)
                                                   .where(outinpi.goodno != QString())
                                                   .lookUp(outinp.inpno, outinpi.inpno, {outinp.supno})))
            supplierStock.add(line, {outinp.supno, outinpi.goodno}, -line[outinpi.mopqty]);
    }

    void addSettlements(Store& store) {
        for (const Record& line : store.select(from(cashotra))) {
            // The discount is contained in tpay: with a tpay of 100 and a tdis of 5, 95 count as
            // paid and 5 as allowed.
            paid.add(line, {cashotra.inpno}, line[cashotra.tpay] - line[cashotra.tdis]);
            allowed.add(line, {cashotra.inpno}, line[cashotra.tdis]);
        }
        // Grouping gives one row for each tradeno, so a document ticked more than once still adds
        // 1, which is what a mark can hold.
        for (const Record& ticked :
             store.select(from(cashotrb).where(cashotrb.cshmark == 1).groupBy({cashotrb.tradeno})))
            setOff.add(ticked, {cashotrb.tradeno}, 1);
    }

    void addReceipts(Store& store) {
        for (const Record& line :
             store.select(from(inpitem).lookUp(finp.inpno, inpitem.inpno, {finp.inptype}))) {
            const int sign = signOf(line, finp.inptype);
            // Good pieces count as produced and enter the firm's stock and their room. Bad ones go
            // to badstno and nowhere else: 90 good and 10 bad raise the firm's stock by 90.
            produced.add(line, {inpitem.tradeno}, sign * line[inpitem.inpqty]);
            firmStock.add(line, {inpitem.goodno}, sign * line[inpitem.inpqty]);
            roomStock.add(line, {inpitem.stno, inpitem.goodno}, sign * line[inpitem.inpqty]);
            roomStock.add(line, {inpitem.badstno, inpitem.goodno}, sign * line[inpitem.badqty]);
        }
    }
};

/// What is owed on every receipt that a settlement has marked, also after its total was changed since.
void checkPaidMarks(Store& store, QStringList& wrong) {
    for (const Record& receipt : store.select(from(outinp))) {
        const QString number = receipt[outinp.inpno];
        // A receipt without a mark and without a settlement line has never been settled, so its
        // fields are not judged.
        if (receipt[outinp.clsmark].isEmpty() && !store.contains(cashotra.inpno, number))
            continue;
        // A total of 100 with 95 paid and 5 allowed leaves 0 and asks for Y. If the total is later
        // raised to 120, unpay must be 20 and the mark N. The paid and allowed amounts are taken
        // as stored, since their own balances check them.
        const Decimal open = receipt[outinp.tamount] - receipt[outinp.moneypay] - receipt[outinp.discount];
        if (receipt[outinp.unpay] != open || receipt[outinp.clsmark] != (open.isZero() ? u"Y" : u"N"))
            wrong << QString("outinp.unpay or clsmark of %1 does not show a balance of %2")
                         .arg(number, open.toString());
    }
}

} // namespace

QStringList wrongBalances(Store& store, const SavedWithoutLots& withoutLots) {
    Balances balances;
    balances.addSlips(store);
    balances.addReceipts(store);
    balances.addIssues(store, withoutLots.issues);
    balances.addSupplierReceipts(store, withoutLots.receipts);
    balances.addSettlements(store);

    QStringList wrong;
    for (Balance* balance : balances.all())
        balance->compare(store, wrong);
    checkPaidMarks(store, wrong);
    return wrong;
}

} // namespace pdvex::test
