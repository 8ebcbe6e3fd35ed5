/*
 * Fills material issues from notices and derives the stock movements of an issue. fetchNotice()
 * replaces both line lists of a draft with what the notice still needs and what it is to produce.
 * postingsOfIssue() later turns the material lines into postings, which also raise the issued
 * quantity on the notice. That quantity is what unissued() subtracts at the next fetch.
 */
#include "outsourcing/rules/issues.h"

#include "outsourcing/rules/holdings.h"
#include "outsourcing/rules/line_rules.h"
#include "products/rules/stock_postings.h"
#include "schema/counters.h"
#include "schema/material_issues.h"
#include "schema/notices.h"

namespace pdvex {
namespace {

using namespace db;

// Falls below 0 when more was issued than needed.
Decimal unissued(const Record& material) {
    return material[outworki.needqty] - material[outworki.fneedqty];
}

/// Lines that were issued in full or beyond count too, as one issue may have served several of them.
RowSet materialsToIssue(const RowSet& materials) {
    RowSet lines(outmopi.shape());
    for (const Record& material : materials) {
        // Lines are merged by goods and room together, so the same goods from two rooms stay two
        // lines.
        const auto same = std::ranges::find_if(lines, [&](const Record& line) {
            return line[outmopi.goodno] == material[outworki.goodno] &&
                   line[outmopi.stno] == material[outworki.stno];
        });
        Record& line = same != lines.end()
                           ? *same
                           : lines.append().assign(material, {outmopi.goodno, outmopi.stno, outmopi.rem});
        // Adds negative rests as well. If one line needs 10 and has 14, and another needs 6 and
        // has 0, the merged line asks for -4 + 6 = 2.
        line.add(outmopi.mopqty, unissued(material));
    }
    return lines;
}

RowSet productsToMake(const RowSet& products) {
    RowSet lines(outmopp.shape());
    for (const Record& product : products) {
        lines.append()
            .assign(product, {outmopp.penddate, outmopp.rem, outmopp.work_no, outmopp.salcno, outmopp.ctmno})
            .set(outmopp.goodno, product[outworkp.prodno])
            .set(outmopp.mopqty, product[outworkp.tradeqty]);
    }
    return lines;
}

} // namespace

const Numbering kIssueNumbering{
    .places = Settings::kIssueNumberingAt, .counter = &mseqno.outmopno, .period = &omseqno.seqno};

IssueLines::IssueLines(Draft& draft)
    : materials(draft.addLines(outmopi_v, {.isEmpty = withoutGoodsOrNumber(outmopi.goodno, outmopi.line_no),
                                           .stamped = {outmopi.tradeno, outmopi.supno}})),
      products(draft.addLines(outmopp_v, {.isEmpty = withoutGoodsOrNumber(outmopp.goodno, outmopp.line_no),
                                          .stamped = {outmopp.tradeno, outmopp.supno}})) {}

// Only the material lines move stock; the product lines yield no posting. An issue of 5 adds 5 to
// the notice's issued quantity and to the supplier's stock, and takes 5 from the firm, the room
// and, with lots in use, the lot.
Postings postingsOfIssue(const Document& issue, bool withLots) {
    Postings postings;
    for (const Record& line : issue.linesIn(outmopi)) {
        const QString material = line[outmopi.goodno];
        const QString room = line[outmopi.stno];
        const Decimal issued = line[outmopi.mopqty];
        // The notice line is found by notice and goods, without the room, because the room is what
        // gets written into it: goods planned from one room but issued from another move the line
        // to the latter.
        postings.push_back({.balance = outworki.fneedqty,
                            .key = {{outworki.tradeno, line[outmopi.tradeno]}, {outworki.goodno, material}},
                            .amount = issued,
                            .then = [room](Record& noticeLine) { noticeLine.set(outworki.stno, room); },
                            .thenEitherWay = true});
        postings.push_back(toFirmStock(material, -issued));
        postings.push_back(toRoomStock(room, material, -issued));
        postings.push_back(toSupplierStock(line[outmopi.supno], material, issued));
        if (withLots)
            postings.push_back(toLotStock(line, -issued));
    }
    return postings;
}

bool fetchNotice(Store& store, Record& issue, const IssueLines& lines) {
    const QString tradeno = issue[outmop.tradeno];
    const RowSet materials = store.select(from(outworki).where(outworki.tradeno == tradeno));
    // Tested before anything is replaced, so a refusal leaves the draft untouched. One line with a
    // positive rest is enough, even if others were issued beyond their need. A notice without
    // materials is refused too.
    if (std::ranges::none_of(materials, [](const Record& material) { return unissued(material) > 0; }))
        return false;

    lines.materials.replaceWith(materialsToIssue(materials));
    // The rows were built without line numbers, and a line numbered 0 would count as empty at the
    // save.
    lines.materials.renumber();
    lines.products.replaceWith(
        productsToMake(store.select(from(outworkp).where(outworkp.tradeno == tradeno))));
    lines.products.renumber();
    issue.assign(store.findOrBlank(outwork.tradeno, tradeno), {outmop.supno, outmop.curtype, outmop.exrate});
    return true;
}

} // namespace pdvex
