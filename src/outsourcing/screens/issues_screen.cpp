/*
 * Records materials handed to subcontractors and posts them to stock through the posting form it
 * builds on. The header names a notice, from which materials and products can be fetched, and with
 * lots switched on the material lines can instead be taken from lots in stock. Both ways replace
 * lines already entered. Query, browse list and picker reuse the same number and date entries.
 */
#include "framework/code_list.h"
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/posting_form.h"
#include "output/print/print_dialog.h"
#include "outsourcing/rules/document_jobs.h"
#include "outsourcing/rules/holdings.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/lot_windows.h"
#include "outsourcing/screens/screens.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

Entry issueNumber() {
    // The picker named here is registered at the end of this file under the same name.
    return key(outmop.mopno, "領料單號", "seekomop");
}

Entry issueDate() {
    return field(outmop.datadate, "領料日期");
}

Entries pickerColumns(const Settings&) {
    return {issueNumber(), supplierName(outmop.supno), issueDate()};
}

std::optional<QString> searchIssues(Workbench& bench) {
    return ask(bench, SupplierQuery{"omopsfmt", "領料資料查詢處理", issueNumber(), issueDate(), outmop.supno,
                                    "lookomop", "領料單號瀏覽視窗"});
}

std::optional<QString> browseIssues(Workbench& bench) {
    const Entries columns{issueNumber(),
                          issueDate(),
                          shown(outmop.tradeno, "託工單號"),
                          supplierCode(outmop.supno),
                          supplierName(outmop.supno),
                          shown(outmop.curtype, "幣別"),
                          shown(outmop.exrate, "匯率")};
    return browse(bench, {"lookoutmopbrs", "託工領料單資料瀏覽", columns}, from(outmop));
}

class IssuesScreen : public PostingForm {
public:
    // The posting function is handed to the base class before this object is complete. It may
    // therefore only run later, when a document is posted, as it asks for the settings through the
    // base.
    explicit IssuesScreen(const Opening& opening)
        : PostingForm(opening, "outmop", "託工領料管理系統", outmop_v,
                      [this](const Document& issue) { return postingsOfIssue(issue, settings().lotsOn()); }),
          lines_(draft()) {
        Command lotButton = fetchButton("lots", "代批號", "提供整批批號之資料代入", [this] { takeLots(); });
        // Without lots in the settings the button is hidden, and the lot check below passes every
        // line.
        lotButton.visible = settings().lotsOn();
        lotButton.takesFocus = false;
        setContent(
            Column{
                Row{issueNumber().main(), issueDate(),
                    Beside{key(outmop.tradeno, "託工單號", "seekoutw"),
                           fetchButton("fetch", "...", "按此鍵從託工通知系統抓取資料", [this] { fetch(); })}},
                Row{supplierCode(outmop.supno), supplierName(outmop.supno).span(2)},
                Row{currencyList(store(), outmop.curtype, outmop.exrate), exchangeRate(outmop.exrate),
                    lotButton},
                Pages{{"用料明細", materials()},
                      {"成品明細", products()},
                      {"備     註", remarks(outmop.rem).rows(8)}},
            },
            {.search = [this] { return searchIssues(bench()); },
             .browse = [this] { return browseIssues(bench()); },
             .print = "poutmop"});
        // The number is drawn for the issue date, and the message appears when that date is blank.
        numberBy(kIssueNumbering, outmop.datadate, "X開單日期未輸入");
    }

private:
    Item materials() {
        return grid(
            lines_.materials,
            {
                lineNumber(outmopi.line_no),
                key(outmopi.goodno, "材料品號", "seekgood"),
                ofGoods(goods.goodname, outmopi.goodno, "品名/規格"),
                ofGoods(goods.unit, outmopi.goodno, "單位"),
                field(outmopi.lotno, "批號").width(16).check([this](Record& line) { return checkLot(line); }),
                field(outmopi.mopqty, "領料數量").mask(quantity_),
                field(outmopi.rem, "說   明").width(16),
                key(outmopi.stno, "領料庫別", "seekstock"),
                ofGoods(goods.cost, outmopi.goodno, "平均成本").mask(settings().priceMask()).width(10),
            },
            numberedLines(outmopi.line_no, outmopi.goodno, {.visibleRows = 11}));
    }

    Item products() {
        return grid(lines_.products,
                    {
                        lineNumber(outmopp.line_no),
                        key(outmopp.goodno, "產品代號", "seekgood").width(16),
                        ofGoods(goods.goodname, outmopp.goodno, "貨品名稱").width(20),
                        ofGoods(goods.unit, outmopp.goodno, "單位"),
                        field(outmopp.mopqty, "託工數量").mask(quantity_),
                        field(outmopp.penddate, "預計完工"),
                        field(outmopp.rem, "加工說明").width(16),
                        codeList(store(), outmopp.work_no, "工序", workno.work_no).width(8),
                        key(outmopp.salcno, "訂單編號", "seeksalc"),
                        key(outmopp.ctmno, "客戶代號", "seekctm").acceptsAnyCode(),
                    },
                    numberedLines(outmopp.line_no, outmopp.goodno, {.name = "xbrowse2"}));
    }

    void afterNew() override { record().set(outmop.datadate, session().today()); }

    // A lot has to be on file for the goods and room of the line. A blank lot passes, since goods
    // may be issued without one.
    bool checkLot(const Record& line) {
        if (!settings().lotsOn() || line[outmopi.lotno].isEmpty() || isLotOnFile(store(), line))
            return true;
        msgbox("S 此貨品批號庫存不在檔內," + ("貨品代號:" + line[outmopi.goodno].trimmed()) +
               " 庫別:" + line[outmopi.stno].trimmed() + " 批號:" + line[outmopi.lotno].trimmed());
        // A false result rejects the lot that was entered, after the message has named goods, room
        // and lot.
        return false;
    }

    void fetch() {
        if (record()[outmop.tradeno].isEmpty()) {
            msgbox("s託工單號不得空白");
        } else if (!lines_.materials.isFilled() || confirmed("Y此領料單已有資料,是否刪除重新抓入")) {
            // A false result means that the notice has nothing to issue, and the user is asked for
            // another number.
            if (!fetchNotice(store(), record(), lines_))
                msgbox("W此託工單號無需領料數,請重新輸入資料");
        }
        // Reached on every path, so the cursor goes on to the supplier even after a message or a
        // refusal.
        moveTo("supno");
    }

    void takeLots() {
        // Closing the window yields nothing and keeps the lines. Otherwise the picked lots take
        // the place of all material lines, without a question.
        if (const std::optional<RowSet> lots = pickLots(bench()))
            lines_.materials.replaceWith(*lots);
        // Picked lines arrive without line numbers, and a save would drop lines that have none.
        lines_.materials.renumber();
        lineGrid().startAt();
    }

    // The holder is constant, yet the lines can be changed through it, because it gives access to
    // the draft's rows.
    const IssueLines lines_;
    // Set before the constructor's body runs, where both grids use it as the mask of their
    // quantities.
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

// The screen, picker and print names must stay equal to those used in the entries and the
// constructor above, as they are tied together by text alone.
void registerIssues(Registry& registry) {
    registry.addScreen<IssuesScreen>("outmop");
    addPicker(registry, "seekomop", "領料查詢選擇視窗", outmop_sv, pickerColumns);
    addDocumentPrint(registry, {"poutmop", "領料單列印選擇", outmop.mopno, "領料單號", issueJob});
}

} // namespace pdvex
