/*
 * Lets the user enter, find, browse and print deductions charged to subcontractors. One screen
 * edits a header with its lines, and the subtotal in the header is added up from the lines
 * whenever a quantity or price is left and again before saving. The query, the browse list and the
 * picker build their columns from the same few entry functions, so captions stay alike.
 */
#include "framework/common_entries.h"
#include "framework/pick_list.h"
#include "framework/record_form.h"
#include "output/print/print_dialog.h"
#include "outsourcing/rules/deductions.h"
#include "outsourcing/rules/document_jobs.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/screens.h"
#include "schema/deductions.h"
#include "schema/goods.h"

namespace pdvex {
namespace {

using namespace db;

Entry deductionNumber() {
    // The last argument names the picker that is registered at the end of this file; the two must
    // agree.
    return key(outsub.tradeno, "扣款單號", "seekouts");
}

Entry deductionDate() {
    return field(outsub.datadate, "扣款日期");
}

Entries pickerColumns(const Settings&) {
    return {deductionNumber(), supplierName(outsub.supno), deductionDate()};
}

std::optional<QString> searchDeductions(Workbench& bench) {
    return ask(bench, SupplierQuery{"outssfmt", "託工扣款查詢處理", deductionNumber(),
                                    shown(outsub.datadate, "開單日期"), outsub.supno, "lookouts",
                                    "託工扣款瀏覽視窗"});
}

std::optional<QString> browseDeductions(Workbench& bench) {
    const Entries columns{deductionNumber(),
                          deductionDate(),
                          supplierCode(outsub.supno),
                          supplierName(outsub.supno),
                          shown(outsub.curtype, "幣別"),
                          shown(outsub.exrate, "匯率")};
    return browse(bench, {"lookoutsubbrs", "託工扣款單資料瀏覽", columns}, from(outsub));
}

// The lines belong to the draft, and the screen holds only a reference to them. The header's
// subtotal is never typed, as its entry is for display only.
class DeductionsScreen : public RecordForm {
public:
    explicit DeductionsScreen(const Opening& opening)
        : RecordForm(opening, "outsub", "託工扣款管理系統", outsub_v), lines_(addDeductionLines(draft())) {
        // Registered before the content is built, so the amounts are worked out from the lines at
        // save as well.
        addUpAtSave(draft(), lines_, settings());
        setContent(
            Column{
                Row{deductionNumber().main(), deductionDate()},
                Row{supplierCode(outsub.supno), supplierName(outsub.supno).span(2)},
                Row{currencyList(store(), outsub.curtype, outsub.exrate), exchangeRate(outsub.exrate),
                    shown(outsub.amount, "扣款小計").mask(settings().amountMask())},
                lines(),
                remarks(outsub.remark, "備註").rows(2),
            },
            {.search = [this] { return searchDeductions(bench()); },
             .browse = [this] { return browseDeductions(bench()); },
             .print = "poutsub"});
        numberBy(kDeductionNumbering, outsub.datadate, "X扣款日期未輸入");
    }

private:
    Item lines() {
        // The line passed in is ignored, since the subtotal is added up over all lines and not
        // adjusted by a difference.
        const auto showTotal = [this](Record&) { addUp(); };
        return grid(
            lines_,
            {
                lineNumber(ositem.line_no).mask({3, 0}),
                key(ositem.goodno, "產品代號", "seekgood"),
                ofGoods(goods.goodname, ositem.goodno, "貨品名稱").width(22),
                ofGoods(goods.spec, ositem.goodno, "貨品規格").width(14),
                ofGoods(goods.unit, ositem.goodno, "單位"),
                field(ositem.tradeqty, "數量").mask(settings().quantityMask(14)).width(11).onLeave(showTotal),
                field(ositem.saleprice, "扣款單價").mask(settings().priceMask()).width(11).onLeave(showTotal),
                lineAmount(charge_, "總計").mask(settings().priceMask()).width(12),
                field(ositem.rem, "扣款原因"),
            },
            numberedLines(ositem.line_no, ositem.goodno, {.visibleRows = 10}));
    }

    void afterNew() override { record().set(outsub.datadate, session().today()); }
    // Removing a line leaves no quantity or price cell, so the subtotal is brought up to date here
    // once more.
    void beforeSave() override { addUp(); }

    void addUp() { record().set(outsub.amount, charge_.total(lines_)); }

    Lines& lines_;
    // Initialised before the constructor's body runs, which needs it for the amount column of the
    // grid.
    const Pricing charge_ = deductionCharge(settings());
};

} // namespace

void registerDeductions(Registry& registry) {
    registry.addScreen<DeductionsScreen>("outsub");
    addPicker(registry, "seekouts", "託工扣款選擇視窗", outsub_sv, pickerColumns);
    // The print name must match the one the screen gives for its print command.
    addDocumentPrint(registry, {"poutsub", "託工扣款單列印", outsub.tradeno, "扣款單號", deductionJob});
}

} // namespace pdvex
