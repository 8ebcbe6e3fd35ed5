/*
 * Defines how outsourcing deductions are numbered, which of their lines are kept, and how their
 * amount follows from quantity and price.
 */
#include "outsourcing/rules/deductions.h"

#include "schema/counters.h"
#include "schema/deductions.h"

namespace pdvex {

using namespace db;

const Numbering kDeductionNumbering{
    .places = Settings::kDeductionNumberingAt, .counter = &mseqno.outsseqno, .period = &otsseqno.seqno};

Lines& addDeductionLines(Draft& draft) {
    return draft.addLines(ositem_v, {.isEmpty = withoutGoodsOrNumber(ositem.goodno, ositem.line_no),
                                     .stamped = {ositem.supno}});
}

Pricing deductionCharge(const Settings& settings) {
    return {ositem.tradeqty, ositem.saleprice, settings.amountMask().decimals};
}

void addUpAtSave(Draft& draft, const Lines& lines, const Settings& settings) {
    // The callback runs at a later save and refers to the draft and its lines, so both must still
    // exist then. The pricing is copied, which fixes its decimals now.
    draft.workOutAtSave({outsub.amount}, [&draft, &lines, charge = deductionCharge(settings)] {
        draft.header().set(outsub.amount, charge.total(lines));
    });
}

} // namespace pdvex
