/*
 * Builds the `outinp` form for goods received back from subcontractors, and defines the layout,
 * search and bill explosion that the older receipts screen uses too. A product line finds its
 * notice line in the store, takes proposed values from it, and feeds the subtotal in the header;
 * the explosion turns the product lines into material lines. Lines whose material price the user
 * has been at are marked in costed_, and their serials go to the posting rules along with the
 * receipt. Registration adds the screen, the receipt picker and the print dialog.
 */
#include "framework/code_list.h"
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/posting_form.h"
#include "output/print/print_dialog.h"
#include "outsourcing/rules/document_jobs.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/lot_windows.h"
#include "outsourcing/screens/notice_windows.h"
#include "outsourcing/screens/screens.h"
#include "outsourcing/screens/supplier_receipt_parts.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/resources.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {

// One definition serves the header, the search, the picker and the browse list, so a change of
// caption or picker here shows in all of them.
Entry receiptNumber() {
    return key(db::outinp.inpno, "進貨單號", "seekoinp");
}

Entry receiptDate() {
    return field(db::outinp.datadate, "進貨日期");
}

// The caller supplies the two pages of lines, since the screens differ in their grids. Tax is
// worked out again both when the tax kind changes and when the field is left; amount, tax and
// total are only shown, so the user cannot type over them.
Column receiptLayout(Store& store, const Mask& amount, const Item& products, const Item& materials) {
    using namespace db;
    return Column{
        Row{receiptNumber().main(), receiptDate()},
        Row{supplierCode(outinp.supno), supplierName(outinp.supno).span(2),
            ofSupplier(sup.tel1, outinp.supno, "電        話")},
        Row{currencyList(store, outinp.curtype, outinp.exrate), exchangeRate(outinp.exrate), gap(),
            ofSupplier(sup.attention, outinp.supno, "連  絡  人")},
        Pages{{"成品明細", products}, {"用料明細", materials}, {"備註", remarks(outinp.rem).rows(8)}},
        Beside{
            field(outinp.taxmark, "稅別").options({"三聯", "二聯", "零稅"}).onChange(addTax).onLeave(addTax),
            gap(), shown(outinp.amount, "進貨小計").mask(amount), shown(outinp.tax, "稅        金"),
            shown(outinp.tamount, "總計金額").mask(amount)},
    };
}

Column receiptMaterials(const Item& grid, const Command& explode) {
    using namespace db;
    return Column{grid,
                  Beside{field(outinp.badmark, "考慮損耗率"),
                         field(outinp.bomtype, "展料方式:").options({"單階計算", "尾階計算"}), explode}};
}

bool explodeReceiptBills(Store& store, const Settings& settings, const Record& receipt, const Lines& products,
                         Lines& materials) {
    // An empty set of material lines is filled without a question. On a refusal the lines are
    // untouched, and false tells the caller to leave its grid where it is.
    if (materials.isFilled() && !confirmed("Y此進貨單的用料檔中已有資料,是否刪除重新抓入"))
        return false;
    materials.replaceWith(
        materialsUsedUp(storedBills(store), receipt, products.rows(), settings.explosionDepth()));
    return true;
}

std::optional<QString> searchReceipts(Workbench& bench) {
    return ask(bench, SupplierQuery{"oinpsfmt", "入庫資料查詢處理", receiptNumber(), receiptDate(),
                                    db::outinp.supno, "lookoinp", "進貨單號瀏覽視窗"});
}

namespace {

using namespace db;

constexpr char kBarcodeDialog[] = "plabelg2";
// The menu place whose rights decide whether printBarcodes may open the dialog.
constexpr MenuPlace kBarcodePlace{9, 4};

// The settings go unnamed because the columns are the same under all of them; the parameter is
// there for the signature that addPicker is given.
Entries pickerColumns(const Settings&) {
    return {receiptNumber(), supplierName(outinp.supno), receiptDate()};
}

std::optional<QString> browseReceipts(Workbench& bench) {
    const Entries columns{receiptNumber(),
                          receiptDate(),
                          supplierCode(outinp.supno),
                          supplierName(outinp.supno),
                          ofSupplier(sup.tel1, outinp.supno, "電話"),
                          ofSupplier(sup.attention, outinp.supno, "聯絡人").width(12),
                          shown(outinp.curtype, "幣別"),
                          shown(outinp.exrate, "匯率")};
    return browse(bench, {"lookoutinpbrs", "託工進貨單資料瀏覽", columns}, from(outinp));
}

class SupplierReceiptsScreen : public PostingForm {
public:
    // The posting function is handed to the base class before lines_ and costed_ exist. It reads
    // costed_ through this, so it may run only once construction is over.
    explicit SupplierReceiptsScreen(const Opening& opening)
        : PostingForm(opening, "outinp", "託工進貨管理系統", outinp_v,
                      [this](const Document& receipt) {
                          return postingsOfSupplierReceipt(receipt, settings().lotsOn(), costed_.serials());
                      }),
          lines_(draft()) {
        completeAtSave(draft(), lines_, settings());
        const Mask amount = settings().amountMask();
        setContent(receiptLayout(store(), amount, products(), materials()),
                   {.search = [this] { return searchReceipts(bench()); },
                    .browse = [this] { return browseReceipts(bench()); },
                    .print = "poutinp",
                    .commands = {{.name = "barcodebtn",
                                  .caption = "印條碼",
                                  .accessKey = 'Y',
                                  .icon = "view_week",
                                  .action = [this] { printBarcodes(); }}}});
        numberBy(kSupplierReceiptNumbering, outinp.datadate, "X進貨日期未輸入");
    }

private:
    Item products() {
        // Adds up all product lines afresh instead of adjusting by the line just left, so the
        // subtotal stays right after any edit. The line passed in is therefore ignored.
        const auto addUp = [this](Record&) { record().set(outinp.amount, charge_.total(lines_.products)); };
        // Worked out from the store for display; the column is a Number made on the spot, not a
        // field of the receipt line.
        const auto outstanding = [this](const Record& line) {
            return unreturned(noticeLineOf(store(), line));
        };
        // With lots switched off, a right click on the name does nothing.
        const auto showLot = [this](Record& line) {
            if (settings().lotsOn())
                editLot(*this, line);
        };
        // The mark is set on leaving the price column, and only when the settings let material
        // prices count towards cost. Otherwise costed_ gets no marks from here and the postings
        // receive no serials from it.
        const auto markCosted = [this](Record& line) {
            if (settings().materialPricesCost())
                costed_.mark(line);
        };
        const Mask price = settings().priceMask();
        // Governs the processing price and the line amount together, as either one would give away
        // the other through the quantity.
        const bool showsPrices = !session().hidesPrices();
        // A double click on the notice number opens the notice line picker, which fills the line.
        // Entering the product code calls propose, which works from what the line holds at that
        // moment, with tradeno and wpkno standing to its left.
        return grid(
            lines_.products,
            {
                key(outinpp.tradeno, "託工單號", "seekoutwp").onDoubleClick([this](Record& line) {
                    pickNoticeLine(bench(), line);
                }),
                field(outinpp.wpkno, "託工序").width(4),
                key(outinpp.goodno, "產品代號", "seekgood")
                    .width(10)
                    .onEnter([this](Record& line) { propose(line); })
                    .onLeave(addUp),
                ofGoods(goods.goodname, outinpp.goodno, "品名/規格").width(9).onRightClick(showLot),
                ofGoods(goods.unit, outinpp.goodno, "單位"),
                field(outinpp.penddate, "預計完工"),
                shown(Number("unreturned", 14, 4), "目前未回數")
                    .mask(quantity_)
                    .width(8)
                    .computed(outstanding),
                field(outinpp.inpqty, "入庫數量").mask(quantity_).width(8).onLeave(addUp),
                codeList(store(), outinpp.work_no, "工  序", workno.work_no).width(5),
                field(outinpp.saleprice, "加工單價").mask(price).width(8).visible(showsPrices).onLeave(addUp),
                lineAmount(charge_, "總  價").width(8).visible(showsPrices),
                key(outinpp.salcno, "訂單編號", "seeksalc"),
                key(outinpp.stno, "入庫庫別", "seekstock").width(6),
                field(outinpp.salesprice, "原料單價").mask(price).width(8).onLeave(markCosted),
                shown(outinpp.pkno, "序   號").width(4),
            },
            {.passesUnchangedCodes = true});
    }

    Item materials() {
        // explodeBills finds this grid by the name xbrowse2, so the two must change together.
        return receiptMaterials(
            grid(lines_.materials,
                 {
                     lineNumber(outinpi.line_no),
                     key(outinpi.goodno, "材料品號", "seekgood"),
                     ofGoods(goods.goodname, outinpi.goodno, "品名/規格"),
                     ofGoods(goods.unit, outinpi.goodno, "單位"),
                     field(outinpi.mopqty, "使用數量").mask(quantity_),
                     field(outinpi.batchno, "批號"),
                     field(outinpi.rem, "說   明"),
                 },
                 numberedLines(outinpi.line_no, outinpi.goodno, {.name = "xbrowse2", .visibleRows = 8})),
            fetchButton("explode", "計算", "組立開展", [this] { explodeBills(); }));
    }

    void afterNew() override { startSupplierReceipt(record().set(outinp.datadate, session().today())); }
    // The marks belong to the receipt shown before. Left in place, their serials would go into the
    // postings of the one just loaded.
    void afterLoad() override { costed_.clear(); }

    void beforeSave() override { completeSupplierReceipt(record(), lines_, settings()); }

    void propose(Record& line) {
        // The notice line must belong to the supplier in the header. If it belongs to another,
        // nothing is proposed, and the message names the header's supplier, padded to the width of
        // the field.
        const Record noticeLine = noticeLineOf(store(), line);
        const QString supplier = record()[outinp.supno];
        if (noticeLine[outworkp.supno] == supplier)
            proposeFromNotice(noticeLine, settings(), line);
        else
            msgbox("S此託工單號或貨品代號不屬於" + padToWidth(supplier, outinp.supno.width()) + "請重新選擇");
    }

    void explodeBills() {
        if (explodeReceiptBills(store(), settings(), record(), lines_.products, lines_.materials))
            lineGrid("xbrowse2").startAt();
    }

    void printBarcodes() {
        // Printing is refused during entry, and that test comes before the one for rights. Only
        // the first character of the rights text counts here: "10" passes, "01" does not. The
        // rights then go on to the dialog with the receipt number.
        const Rights allowed = session().rightsOf(kBarcodePlace);
        if (isEntering())
            msgbox("S 此功能在查詢狀態下才可以使用");
        else if (!allowed.text().startsWith(u'1'))
            msgbox("S 使用權限不足,不可使用此功能");
        else
            bench().open(kBarcodeDialog, allowed, record()[outinp.inpno]);
    }

    // The order of these members matters: costed_ is built on lines_.products, so lines_ must be
    // declared first. charge_ and quantity_ are ready by the time the constructor body builds the
    // grids that use them.
    const SupplierReceiptLines lines_;
    CostedLines costed_{lines_.products};
    const Pricing charge_ = processingCharge(settings());
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

void registerSupplierReceipts(Registry& registry) {
    registry.addScreen<SupplierReceiptsScreen>("outinp");
    addPicker(registry, "seekoinp", "入庫查詢選擇視窗", outinp_sv, pickerColumns);
    // The older receipts screen names poutinp as its print dialog too, so a change of this name
    // has to reach both screens.
    addDocumentPrint(registry, {"poutinp", "託外進貨列印", outinp.inpno, "進貨單號", supplierReceiptJob});
}

} // namespace pdvex
