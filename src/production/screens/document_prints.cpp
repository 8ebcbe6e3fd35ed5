/*
 * Builds the print jobs for single orders, picking slips and receipts, and registers each under
 * its own key. Each job starts from documentFeed with the document's lines, then adds names looked
 * up by the codes in the header.
 */
#include "output/print/job/document_feed.h"
#include "output/print/print_dialog.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

Scope productNames(Store& store, const QString& code) {
    return namesOf(store, goods.goodno, code, {goods.goodname, goods.spec, goods.unit});
}

Scope lineName(Store& store, const QString& code) {
    return namesOf(store, workline.line_no, code, {workline.linename});
}

PrintJob orderJob(Store& store, const Record& order) {
    report::Feed feed = documentFeed(store, order, manucmdi_v);
    feed.variables.merge(productNames(store, order[manucmd.goodno]))
        .merge(lineName(store, order[manucmd.line_no]))
        .merge(namesOf(store, ctm.ctmno, order[manucmd.ctmno], {ctm.ctmname}));
    return {"rpmanucmd", feed};
}

// One layout serves both kinds of slip, so the title tells them apart: `moptype` 1 is a picking,
// any other value a return.
PrintJob slipJob(Store& store, const Record& slip) {
    report::Feed feed = documentFeed(store, slip, mopitem_v);
    feed.variables.merge(productNames(store, slip[mop.goodno]))
        .merge(lineName(store, slip[mop.line_no]))
        .set("cName", slip[mop.moptype] == 1 ? "領 料 單" : "退 料 單");
    return {"rpmop", feed};
}

// The products stand on the lines, so the header adds only the production line's name. The feed is
// built from `inpitem_v`, without the usage lines.
PrintJob receiptJob(Store& store, const Record& receipt) {
    report::Feed feed = documentFeed(store, receipt, inpitem_v);
    feed.variables.merge(lineName(store, receipt[finp.line_no]))
        .set("cName", receipt[finp.inptype] == 1 ? "生 產 入 庫 單" : "入 庫 退 出 單");
    return {"rpfinp", feed};
}

} // namespace

// Each entry pairs a document's number field with the function that builds its job, so the two
// must belong to the same table.
void registerDocumentPrints(Registry& registry) {
    addDocumentPrint(registry, {"pmanucmd", "製令單資料列印", manucmd.tradeno, "製令單號", orderJob});
    addDocumentPrint(registry, {"pmop", "領料單資料列印", mop.mopno, "領料單號", slipJob});
    addDocumentPrint(registry, {"pfinp", "生產入庫單資料列印", finp.inpno, "入庫單號", receiptJob});
}

} // namespace pdvex
