#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/posting_form.h"
#include "outsourcing/rules/line_rules.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/receipt_balance.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/screens.h"
#include "outsourcing/screens/supplier_receipt_parts.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

/// `outinp_old`: the older screen of the receipts from subcontractors. It finds the notice's line by the
/// product, tracks no lots, always shows the prices and offers no pickers in its grids. It shares the
/// current screen's start program, adjustment window and dialogs.
class OlderReceiptsScreen : public PostingForm {
public:
    explicit OlderReceiptsScreen(const Opening& opening)
        : PostingForm(
              opening, "outinp", "託工進料管理系統", outinp_v,
              [this](const Document& receipt) { return postingsOfOlderReceipt(receipt, costed_.serials()); }),
          lines_(draft()) {
        // What is owed follows the total, over what settlements have paid by the time of the save.
        draft().workOutAtSave({outinp.unpay, outinp.clsmark}, [this] { followPayments(draft().header()); });
        const Mask amount = settings().amountMask();
        setContent(receiptLayout(store(), amount, products(), materials()),
                   {.search = [this] { return searchReceipts(bench()); }, .print = "poutinp"});
        numberBy(kSupplierReceiptNumbering, outinp.datadate, "X進貨日期未輸入");
    }

private:
    Item products() {
        const auto addUp = [this](Record&) { addUpProducts(); };
        const auto outstanding = [this](const Record& line) {
            return unreturned(firstNoticeLineOf(store(), line));
        };
        const auto markCosted = [this](Record& line) {
            if (settings().materialPricesCost())
                costed_.mark(line);
        };
        const Mask price = settings().priceMask();
        // The amount of a line is shown unrounded, with the decimals of the quantity and the price.
        const Number lineAmount("lineamount", 24, quantity_.decimals + price.decimals);
        return grid(
            lines_.products,
            {
                lineNumber(outinpp.line_no),
                field(outinpp.tradeno, "託工單號"),
                field(outinpp.goodno, "產品代號").width(10).onEnter([this](Record& line) { propose(line); }),
                ofGoods(goods.goodname, outinpp.goodno, "品名/規格").width(9),
                ofGoods(goods.unit, outinpp.goodno, "單位"),
                field(outinpp.penddate, "預計完工"),
                shown(Number("unreturned", 14, 4), "目前未回數")
                    .mask(quantity_)
                    .width(8)
                    .computed(outstanding),
                field(outinpp.inpqty, "入庫數量").mask(quantity_).width(8).onLeave(addUp),
                field(outinpp.work_no, "工  序").width(5),
                field(outinpp.saleprice, "加工單價").mask(price).width(8).onLeave(addUp),
                shown(lineAmount, "總  價").width(11).computed([](const Record& line) {
                    return line[outinpp.inpqty] * line[outinpp.saleprice];
                }),
                field(outinpp.salcno, "訂單編號"),
                field(outinpp.stno, "入庫庫別").width(6),
                field(outinpp.salesprice, "原料單價").mask(price).width(8).onLeave(markCosted),
            });
    }

    Item materials() {
        return receiptMaterials(grid(lines_.materials,
                                     {
                                         lineNumber(outinpi.line_no),
                                         field(outinpi.goodno, "材料品號"),
                                         ofGoods(goods.goodname, outinpi.goodno, "品名/規格"),
                                         ofGoods(goods.unit, outinpi.goodno, "單位"),
                                         field(outinpi.mopqty, "使用數量").mask(quantity_),
                                         field(outinpi.batchno, "批號"),
                                         field(outinpi.rem, "說   明"),
                                     },
                                     {.name = "xbrowse2", .visibleRows = 8}),
                                fetchButton("explode", "計算", "組立開展", [this] { explodeBills(); }));
    }

    void afterNew() override { startSupplierReceipt(record().set(outinp.datadate, session().today())); }
    void afterLoad() override { costed_.clear(); }
    /// The lines keep their numbers, as the user gave them.
    void beforeSave() override {
        addUpProducts();
        addTax(record());
    }

    void addUpProducts() { record().set(outinp.amount, charge_.total(lines_.products)); }

    /// The line's notice number and product find the notice's line; its own supplier must be the header's.
    void propose(Record& line) {
        const Record noticeLine = firstNoticeLineOf(store(), line);
        const QString supplier = record()[outinp.supno];
        const QString named = padToWidth(supplier, outinp.supno.width());
        if (noticeLine.id() != 0 && padToWidth(noticeLine[outworkp.supno], outinp.supno.width()) == named)
            proposeFromNotice(noticeLine, settings(), line);
        else
            msgbox("S此託工單號或貨品代號不屬於" + named + "請重新選擇");
    }

    void explodeBills() {
        if (explodeReceiptBills(store(), settings(), record(), lines_.products, lines_.materials))
            lineGrid("xbrowse2").startAt();
    }

    const OlderReceiptLines lines_;
    CostedLines costed_{lines_.products};
    const Pricing charge_ = processingCharge(settings());
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

void registerOlderReceipts(Registry& registry) {
    registry.addScreen<OlderReceiptsScreen>("outinp_old");
}

} // namespace pdvex
