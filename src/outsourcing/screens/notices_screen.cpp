/*
 * Builds the `outwork` form, on which a notice to a subcontractor is entered with its product
 * lines and material lines, and registers it together with its pickers and print dialog. The draft
 * holds the header and both sets of lines, and the grids, the workbook import and the bill
 * explosion all work on those same sets. Data runs from products to materials: the explosion reads
 * the header and the product lines and replaces the material lines with its result. beforeSave
 * renumbers both sets, and write hands the whole draft to saveNotice.
 */
#include "framework/code_list.h"
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/record_form.h"
#include "output/print/print_dialog.h"
#include "outsourcing/rules/document_jobs.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/notice_windows.h"
#include "outsourcing/screens/screens.h"
#include "schema/general.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

Entry noticeNumber() {
    return key(outwork.tradeno, "託工單號", "seekoutw");
}

std::optional<QString> searchNotices(Workbench& bench) {
    return ask(bench,
               SupplierQuery{"outwsfmt", "託工通知查詢處理", noticeNumber(),
                             shown(outwork.datadate, "開單日期"), outwork.supno, "lookoutw", "託工單瀏覽"});
}

std::optional<QString> browseNotices(Workbench& bench) {
    const Entries columns{shown(outwork.tradeno, "託工單號"),  shown(outwork.datadate, "開單日期"),
                          shown(outwork.supno, "廠商代號"),    supplierName(outwork.supno),
                          shown(outwork.pbegdate, "預計開工"), shown(outwork.curtype, "幣別"),
                          shown(outwork.exrate, "匯率")};
    return browse(bench, {"lookoutwbrs", "託工通知單資料瀏覽", columns}, from(outwork));
}

class NoticesScreen : public RecordForm {
public:
    explicit NoticesScreen(const Opening& opening)
        : RecordForm(opening, "outwork", "託工通知管理系統", outwork_v), lines_(draft()) {
        // Built ahead of the layout because its focus flag has to be changed before the button is
        // placed in its row.
        Command importButton =
            fetchButton("import", "匯入", "自 Excel 檔案匯入成品明細", [this] { import(); });
        importButton.takesFocus = false;
        // worktype is laid out read-only and hidden, so the user can neither see nor change its
        // value here.
        setContent(
            Column{
                Row{noticeNumber().main(), field(outwork.datadate, "開單日期"),
                    field(outwork.worktype, "託工性質")
                        .options({"代工", "代工料"})
                        .readOnly()
                        .visible(false)},
                Row{supplierCode(outwork.supno), supplierName(outwork.supno).span(2)},
                Row{currencyList(store(), outwork.curtype, outwork.exrate), exchangeRate(outwork.exrate),
                    field(outwork.pbegdate, "預計開工")},
                Row{key(outwork.caseno, "專案代號", "seekcase"),
                    shown(case_.casename, "專案名稱").lookUp(case_.caseno, outwork.caseno).width(36).span(2),
                    importButton},
                Pages{{"成品明細", products()},
                      {"用料明細", materials()},
                      {"備     註", remarks(outwork.psnote).rows(8)}},
            },
            {.search = [this] { return searchNotices(bench()); },
             .browse = [this] { return browseNotices(bench()); },
             .print = "poutwork"});
        numberBy(kNoticeNumbering, outwork.datadate, "X開單日期未輸入");
    }

private:
    Item products() {
        // This grid has no name of its own, and import() reaches it as the plain lineGrid().
        // shipqty and pkno are only shown; the serials of imported lines come from giveSerial, not
        // from typing.
        return grid(lines_.products,
                    {
                        lineNumber(outworkp.line_no),
                        key(outworkp.prodno, "產品代號", "seekgood").width(13),
                        ofGoods(goods.goodname, outworkp.prodno, "貨品名稱").width(14),
                        field(outworkp.tradeqty, "託工數量").mask(quantity_).width(10),
                        ofGoods(goods.unit, outworkp.prodno, "單位"),
                        field(outworkp.penddate, "預計完工"),
                        field(outworkp.rem, "加工說明").width(12),
                        codeList(store(), outworkp.work_no, "工序", workno.work_no).width(6),
                        field(outworkp.saleprice, "加工單價").mask(settings().priceMask()).width(9),
                        key(outworkp.salcno, "訂單編號", "seeksalc").acceptsAnyCode(),
                        key(outworkp.ctmno, "客戶代號", "seekctm"),
                        shown(outworkp.shipqty, "回廠數量").mask(quantity_).width(10),
                        shown(outworkp.pkno, "序號").width(4),
                    },
                    numberedLines(outworkp.line_no, outworkp.prodno));
    }

    Item materials() {
        // badmark and bomtype are fields of the header, though they stand on this page;
        // explodeBills passes them on with record(). The grid must keep the name xbrowse2, by
        // which explodeBills finds it.
        return Column{
            Beside{field(outwork.badmark, "考慮損耗率"),
                   field(outwork.bomtype, "展料方式:").options({"單階計算", "尾階計算"}),
                   fetchButton("explode", "計  算", "組立開展", [this] { explodeBills(); })},
            grid(lines_.materials,
                 {
                     lineNumber(outworki.line_no),
                     key(outworki.goodno, "材料品號", "seekgood"),
                     ofGoods(goods.unit, outworki.goodno, "單位"),
                     nameAndSpec(*this, outworki.goodno, "品名/規格"),
                     field(outworki.needqty, "需領用量").mask(quantity_),
                     shown(outworki.fneedqty, "實領用量").mask(quantity_),
                     field(outworki.rem, "說   明"),
                     key(outworki.stno, "領料庫別", "seekstock"),
                 },
                 numberedLines(outworki.line_no, outworki.goodno, {.name = "xbrowse2"})),
        };
    }

    // The date is set first, so startNotice receives a record that already has it.
    void afterNew() override { startNotice(record().set(outwork.datadate, session().today())); }

    void beforeSave() override {
        lines_.products.renumber();
        lines_.materials.renumber();
    }

    RowId write() override { return saveNotice(draft()); }

    void explodeBills() {
        // The question comes only when there are lines to lose. A refusal returns before anything
        // is worked out, so the present lines stay as they are.
        if (lines_.materials.isFilled() && !confirmed("Y此託工通知單的用料明細中已有資料,是否刪除重新抓入"))
            return;
        // The new rows are worked out apart from the grid's lines, which stay in place until
        // replaceWith.
        RowSet materials = noticeMaterials(storedBills(store()), record(), lines_.products.rows(),
                                           settings().explosionDepth());
        // This has to come before replaceWith, so that the rows put into the grid already have
        // what is carried over for this notice number.
        carryIssued(store(), record()[outwork.tradeno], materials);
        lines_.materials.replaceWith(materials);
        lineGrid("xbrowse2").startAt();
    }

    void import() {
        // importProducts reports no outcome, so the steps below follow each call. The rows it puts
        // in replace the old lines, hence the pass over all lines for serials, the new numbering
        // and the return of the grid to its start.
        importProducts(bench(), lines_.products);
        for (Record& line : lines_.products)
            lines_.products.giveSerial(line);
        lines_.products.renumber();
        lineGrid().startAt();
    }

    // const fixes which sets of lines the draft's lines are bound to, not their content, which the
    // methods above change freely.
    const NoticeLines lines_;
    const Mask quantity_ = settings().quantityMask(14);
};

} // namespace

void registerNotices(Registry& registry) {
    registry.addScreen<NoticesScreen>("outwork");
    registerNoticePickers(registry);
    // The dialog name must match the .print name given in the constructor.
    addDocumentPrint(registry, {"poutwork", "託工通知單列印", outwork.tradeno, "託工單號", noticeJob});
}

} // namespace pdvex
