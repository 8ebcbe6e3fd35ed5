/*
 * Manages the lines of a notice: works out materials from its products and keeps their issued
 * quantities right. noticeMaterials() makes fresh lines that know nothing of earlier issues.
 * saveNotice() therefore stores the draft first and then has carryIssued() sum the issue lines on
 * file again. Issues also post to that quantity, by notice and goods, so the sums here are taken
 * by the same two.
 */
#include "outsourcing/rules/notices.h"

#include "outsourcing/rules/line_rules.h"
#include "schema/counters.h"
#include "schema/material_issues.h"
#include "schema/notices.h"

namespace pdvex {

using namespace db;

const Numbering kNoticeNumbering{
    .places = Settings::kNoticeNumberingAt, .counter = &mseqno.outwno, .period = &oseqno.seqno};

// Products and materials have separate serials, whose last values the header keeps in imaxno and
// imaxno2. The issued quantity is listed as posted because issues change it, not the user of this
// draft.
NoticeLines::NoticeLines(Draft& draft)
    : products(draft.addLines(outworkp_v, {.isEmpty = withoutGoodsOrNumber(outworkp.prodno, outworkp.line_no),
                                           .serial = &outworkp.pkno,
                                           .lastSerial = &outwork.imaxno,
                                           .posted = {outworkp.shipqty},
                                           .stamped = {outworkp.supno, outworkp.caseno}})),
      materials(
          draft.addLines(outworki_v, {.isEmpty = withoutGoodsOrNumber(outworki.goodno, outworki.line_no),
                                      .serial = &outworki.pkno,
                                      .lastSerial = &outwork.imaxno2,
                                      .posted = {outworki.fneedqty},
                                      .stamped = {outworki.supno, outworki.caseno}})) {}

void startNotice(Record& notice) {
    constexpr int kProcessingOnly = 1;
    notice.set(outwork.worktype, kProcessingOnly).set(outwork.bomtype, kSingleLevel);
}

RowSet noticeMaterials(const BillOf& billOf, const Record& notice, const RowSet& products, int depthSetting) {
    const bool isSingleLevel = notice[outwork.bomtype] == kSingleLevel;
    // Assemblies at the set depth are still opened, so this goes one level deeper than a receipt does.
    const Explosion how{.levels = isSingleLevel ? 1 : std::max(1, depthSetting) + 1,
                        .withLoss = notice[outwork.badmark]};

    RowSet materials(outworki.shape());
    for (const Record& product : products) {
        if (product[outworkp.prodno].isEmpty())
            continue;
        const Needs needs = explode(billOf, product[outworkp.prodno], product[outworkp.tradeqty], how);
        // Line numbers start again at 1 for each product, and each line keeps the product it is
        // needed for.
        for (int position = 0; const Need& need : isSingleLevel ? needs : totalled(needs)) {
            materials.append()
                .set(outworki.line_no, ++position)
                .set(outworki.goodno, need.goodno)
                .set(outworki.needqty, need.quantity)
                .set(outworki.prodno, product[outworkp.prodno]);
        }
    }
    return materials;
}

void carryIssued(Store& store, const QString& tradeno, RowSet& materials) {
    QHash<QString, Decimal> issued;
    if (!tradeno.isEmpty()) { // a blank one would gather the issues that serve no notice
        // Several issues may have served the same notice, so their quantities are summed by goods
        // first.
        for (const Record& line : store.select(from(outmopi).where(outmopi.tradeno == tradeno)))
            issued[line[outmopi.goodno]] += line[outmopi.mopqty];
    }
    for (Record& material : materials)
        material.set(outworki.fneedqty, issued.take(material[outworki.goodno]));
}

RowId saveNotice(Draft& draft) {
    Store& store = draft.store();
    const QString tradeno = draft.header()[outwork.tradeno];
    // Covers the save and the correction after it, so that neither is committed without the other.
    Transaction transaction(store);
    const RowId id = draft.save();

    // Read back after the save, because the correction must work on the rows as they are stored
    // now.
    const RowSet saved = store.select(from(outworki).where(outworki.tradeno == tradeno));
    // A copy, so that the stored state remains for comparison. carryIssued() changes values but
    // neither order nor number of rows, which lets the loop pair them by position.
    RowSet carried = saved;
    carryIssued(store, tradeno, carried);
    for (int row = 0; row < saved.size(); ++row) {
        // Rows that already hold the right quantity are not written again.
        if (carried[row] != saved[row])
            store.update(saved[row], carried[row]);
    }
    transaction.commit();
    return id;
}

Decimal unreturned(const Record& product) {
    // Below 0 when more came back than was ordered.
    return product[outworkp.tradeqty] - product[outworkp.shipqty];
}

} // namespace pdvex
