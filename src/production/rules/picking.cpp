/*
 * Builds the lines of picking and return slips and the postings that a slip makes. Lines start
 * from the order's material lines or from a fresh explosion of the bill. The serial `pkno` ties a
 * slip line to its material line: linesFor copies it, and postingsOfSlip and outstandingFor look
 * the material up by it.
 */
#include "production/rules/picking.h"

#include "production/rules/orders.h"
#include "products/rules/stock_postings.h"
#include "schema/counters.h"
#include "schema/orders.h"
#include "schema/picking.h"

namespace pdvex {
namespace {

using namespace db;

/// A slip line for each of the order's material lines, without a quantity.
RowSet linesFor(const RowSet& materials) {
    RowSet lines(mopitem.shape());
    for (const Record& material : materials)
        lines.append().assign(material,
                              {mopitem.line_no, mopitem.goodno, mopitem.needqty, mopitem.stno, mopitem.pkno});
    return lines;
}

} // namespace

const Numbering kPickingNumbering{
    .places = Settings::kPickingNumberingAt, .counter = &mseqno.mopno, .period = &mopseqno.seqno};

Lines& addSlipLines(Draft& draft) {
    return draft.addLines(mopitem_v, {.isEmpty = without(mopitem.goodno)});
}

// A picking of 5 pieces adds 5 to the material line's `fneedqty` and takes 5 from both the firm's
// and the room's stock. A return turns each sign round, and the order's `shipqty` follows the
// slip's product quantity in the same way.
Postings postingsOfSlip(const Document& slip) {
    const QString order = slip.header[mop.tradeno];
    const bool isPicking = slip.header[mop.moptype] == kPicking;
    const int sign = isPicking ? 1 : -1;
    // The first picking dates the start of the order. Later pickings keep that date, and a return
    // leaves it alone.
    const auto startOrder = [isPicking, date = slip.header[mop.datadate]](Record& row) {
        if (isPicking && !row[manucmd.fbegdate].isValid())
            row.set(manucmd.fbegdate, date);
    };

    Postings postings{{.balance = manucmd.shipqty,
                       .key = {{manucmd.tradeno, order}},
                       .amount = sign * slip.header[mop.goodqty],
                       .then = startOrder}};
    for (const Record& line : slip.linesIn(mopitem)) {
        const Decimal taken = sign * line[mopitem.mopqty];
        postings.push_back(
            {manucmdi.fneedqty, {{manucmdi.tradeno, order}, {manucmdi.pkno, line[mopitem.pkno]}}, taken});
        postings.push_back(toFirmStock(line[mopitem.goodno], -taken));
        postings.push_back(toRoomStock(line[mopitem.stno], line[mopitem.goodno], -taken));
    }
    return postings;
}

RowSet outstandingLines(Store& store, const QString& tradeno) {
    // Materials issued in full or beyond their need are left out, so no line gets a zero or
    // negative quantity.
    const RowSet materials =
        store.select(manucmdi_v.query(tradeno).where(manucmdi.needqty > manucmdi.fneedqty));
    RowSet lines = linesFor(materials);
    // The index fits both sets because linesFor makes one line for each material, in the same
    // order.
    for (int i = 0; i < lines.size(); ++i)
        lines[i].set(mopitem.mopqty, materials[i][manucmdi.needqty] - materials[i][manucmdi.fneedqty]);
    return lines;
}

RowSet recomputedLines(Store& store, const Record& slip, const RowSet& lines, int depthSetting) {
    const std::optional<Record> order = store.find(manucmd.tradeno, slip[mop.tradeno]);
    const bool withLoss = order && (*order)[manucmd.badmark];
    const BillOf billOf = storedBills(store);

    if (order && (*order)[manucmd.bomtype] != kSingleLevel) {
        // A setting below 1 counts as 1, so at least two levels are asked for.
        const Explosion how{.levels = std::max(1, depthSetting) + 1, .withLoss = withLoss, .decimals = 6};
        RowSet exploded(mopitem.shape());
        for (const Need& need : totalled(explode(billOf, slip[mop.goodno], slip[mop.goodqty], how))) {
            const int position = exploded.size() + 1;
            exploded.append()
                .set(mopitem.line_no, position)
                .set(mopitem.goodno, need.goodno)
                .set(mopitem.needqty, need.quantity);
        }
        return exploded;
    }

    const Needs needs = explode(billOf, slip[mop.goodno], slip[mop.goodqty], {.withLoss = withLoss});
    // A slip without lines starts from the order's stored materials, which bring their room and
    // serial along.
    RowSet result = lines.empty() ? linesFor(store.select(manucmdi_v.query(slip[mop.tradeno]))) : lines;
    for (Record& line : result) {
        // Goods that the bill does not call for get 0, so no quantity from an earlier calculation
        // stays behind.
        const auto need = std::ranges::find(needs, line[mopitem.goodno], &Need::goodno);
        line.set(mopitem.mopqty, need == needs.end() ? 0 : need->quantity);
    }
    return result;
}

// Without a matching material line the whole need is outstanding. The result is negative once more
// was issued than needed.
Decimal outstandingFor(Store& store, const QString& tradeno, const Record& line) {
    const auto material =
        store.first(from(manucmdi).where(manucmdi.tradeno == tradeno && manucmdi.pkno == line[mopitem.pkno]));
    return line[mopitem.needqty] - (material ? (*material)[manucmdi.fneedqty] : 0);
}

} // namespace pdvex
