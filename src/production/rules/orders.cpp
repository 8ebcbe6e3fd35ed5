/*
 * Works out an order's material lines from the bill of its product, and what is left to make or
 * pick. materialLines explodes the bill and numbers the result after the serial that serialsInUse
 * gives, since picking slips refer to a material line by that serial.
 */
#include "production/rules/orders.h"

#include "platform/store/store.h"
#include "schema/counters.h"
#include "schema/orders.h"
#include "schema/picking.h"

namespace pdvex {

using namespace db;

const Numbering kOrderNumbering{.places = Settings::kOrderNumberingAt,
                                .counter = &mseqno.cmdno,
                                .period = &oseqno.seqno,
                                .fixedHead = 'C'};

Lines& addOrderLines(Draft& draft) {
    return draft.addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno),
                                       .serial = &manucmdi.pkno,
                                       .lastSerial = &manucmd.imaxno,
                                       .posted = {manucmdi.fneedqty}});
}

RowSet materialLines(const BillOf& billOf, const Record& order, int depthSetting, int lastSerial) {
    const auto needsAt = [&](const Explosion& how) {
        return explode(billOf, order[manucmd.goodno], order[manucmd.pshipqty], how);
    };
    const bool withLoss = order[manucmd.badmark];
    // A setting of zero or less counts as ten. The explosion gets one level more than that, so a
    // setting of 3 asks for 4 levels and an unset one for 11.
    const int depth = depthSetting > 0 ? depthSetting : 10;
    const Needs needs = order[manucmd.bomtype] == kSingleLevel
                            ? needsAt({.withLoss = withLoss})
                            : totalled(needsAt({.levels = depth + 1, .withLoss = withLoss, .decimals = 6}));

    RowSet lines(manucmdi.shape());
    for (const Need& need : needs) {
        const int position = lines.size() + 1;
        // With `lastSerial` 7 the first line gets `line_no` 1 and `pkno` 8.
        lines.append()
            .set(manucmdi.line_no, position)
            .set(manucmdi.pkno, lastSerial + position)
            .set(manucmdi.goodno, need.goodno)
            .set(manucmdi.needqty, need.quantity)
            .set(manucmdi.prodno, order[manucmd.goodno]);
    }
    return lines;
}

int serialsInUse(Store& store, const Record& order) {
    return store.contains(mop.tradeno, order[manucmd.tradeno]) ? order[manucmd.imaxno] : 0;
}

Decimal unproduced(const Record& order) {
    return order[manucmd.pshipqty] - order[manucmd.prodqty];
}

// `shipqty` grows by the product quantity of each picking slip, so this counts products, not
// materials.
Decimal unpicked(const Record& order) {
    return order[manucmd.pshipqty] - order[manucmd.shipqty];
}

} // namespace pdvex
