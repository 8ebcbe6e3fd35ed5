/*
 * Assembles the rows and variables that the layouts of outsourcing documents print. Most documents
 * pass through jobOf(), which takes the feed of header and lines and adds the header's variables;
 * ruledJobOf() then pads the rows for a ruled form. A notice has two kinds of lines and therefore
 * builds its own row set before using the same helpers.
 */
#include "outsourcing/rules/document_jobs.h"

#include "output/print/job/document_feed.h"
#include "platform/store/store.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/process_prices.h"
#include "schema/resources.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

/// The header's fields and its supplier's particulars, named as in `lcSupname` and `ldDatadate`.
Scope headerVariables(Store& store, const Record& header) {
    // The supplier's particulars and the header's fields are gathered in one scope first, so that
    // the loop below can put the same prefix before all of them.
    const Scope plain = namesOf(store, sup.supno, header[sup.supno], {sup.supname, sup.tel1, sup.attention})
                            .setFields(header);
    Scope variables;
    for (const QString& name : plain.names())
        variables.set('l' + name, *plain.find(name));
    return variables;
}

/// Forms are ruled in blocks of ten rows. The first spare row says that nothing follows.
void fillBlock(RowSet& rows, const Field& code) {
    constexpr int kRowsPerBlock = 10;
    // With 7 rows, the eighth carries the text and two blank ones follow. With 10 rows, or with
    // none at all, nothing is added, since the block is already even.
    if (rows.size() % kRowsPerBlock != 0)
        rows.append().set(code, "***以下空白***");
    while (rows.size() % kRowsPerBlock != 0)
        rows.append();
}

PrintJob jobOf(const QString& layout, Store& store, const Record& header, const View& lines) {
    PrintJob job{.layout = layout, .feed = documentFeed(store, header, lines)};
    job.feed.variables.merge(headerVariables(store, header));
    return job;
}

PrintJob ruledJobOf(const QString& layout, Store& store, const Record& header, const View& lines) {
    PrintJob job = jobOf(layout, store, header, lines);
    // The text goes into the goods column of the line table, so a view used here needs a field
    // called goodno.
    fillBlock(job.feed.rows, lines.table().field("goodno"));
    return job;
}

} // namespace

PrintJob noticeJob(Store& store, const Record& notice) {
    const Number isMaterial("wkno", 1);
    const auto number = [](const QString& name) { return Number(name, 13, 3); };
    // One shape has to hold both kinds of lines, so it mixes columns of the product and material
    // tables with those looked up from the goods. The quantities and the price are declared here
    // with one common width.
    RowSet rows({isMaterial,        outworkp.tradeno,    outworkp.datadate,  outworkp.line_no,
                 outworkp.prodno,   number("needqty"),   number("fneedqty"), outworkp.work_no,
                 outworki.stno,     outworkp.rem,        outworkp.supno,     number("tradeqty"),
                 outworkp.penddate, number("saleprice"), outworkp.salcno,    outworki.goodno,
                 outworkp.ctmno,    goods.goodname,      goods.spec,         goods.unit});
    // Products and materials keep their goods code in different fields, so the caller names the
    // one to look up by.
    const auto linesOf = [&](const View& view, const Field& code) {
        return store.select(view.query(notice[outwork.tradeno])
                                .lookUp(goods.goodno, code, {goods.goodname, goods.spec, goods.unit}));
    };
    // Materials come before products, and the mark of 1 is what tells them apart in the common
    // rows.
    for (const Record& material : linesOf(outworki_v, outworki.goodno))
        rows.append(material).set(isMaterial, 1);
    for (const Record& product : linesOf(outworkp_v, outworkp.prodno))
        rows.append(product);
    // Padded once, after both kinds are in: 4 materials and 5 products make 9 rows, so only the
    // closing text is added.
    fillBlock(rows, outworkp.prodno);
    return {.layout = "rpoutw", .feed = {.rows = rows, .variables = headerVariables(store, notice)}};
}

PrintJob issueJob(Store& store, const Record& issue) {
    return ruledJobOf("rpoutmop", store, issue, outmopi_v);
}

PrintJob supplierReceiptJob(Store& store, const Record& receipt) {
    return ruledJobOf("rpoutinp", store, receipt, outinpp_v);
}

PrintJob deductionJob(Store& store, const Record& deduction) {
    return ruledJobOf("rpoutsub", store, deduction, ositem_v);
}

PrintJob priceListJob(Store& store, const Record& list) {
    // Uses jobOf() directly, so a price list gets neither the closing text nor blank rows.
    PrintJob job = jobOf("rpsupprice", store, list, suppitem_v);
    job.feed.relate(store, suppitem.work_no, workno.work_no);
    return job;
}

} // namespace pdvex
