/*
 * The screen for settling subcontractors' receipts and deductions, with its search, its browse
 * list and its picker. The user chooses a supplier and a period, fetches the open items, enters
 * the four ways of paying and has the total spread over the receipts. The screen itself calculates
 * little: its buttons and fields call the settlement rules on the draft's record and lines, and
 * then redraw. Saving goes through `saveSettlement`, and the form is given `postingsOfSettlement`
 * for its postings.
 */
#include "framework/code_list.h"
#include "framework/common_entries.h"
#include "framework/field_control.h"
#include "framework/messages.h"
#include "framework/posting_form.h"
#include "framework/query_dialog.h"
#include "payables/rules/settlements.h"
#include "payables/screens/screens.h"
#include "schema/cheques.h"
#include "schema/deductions.h"
#include "schema/parties.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

Entry supplierCode() {
    return key(cashout.supno, "廠商代號", "seeksup");
}

// The name is found through the settlement's supplier code. The caption varies because the lists
// head this column differently.
Entry supplierName(const QString& caption = "廠商名稱") {
    return ofSupplier(sup.supname, cashout.supno, caption);
}

/// What every list of settlements begins with, and then these amounts.
Entries listColumns(const Settings& settings, const QString& number, const QString& name, Entries amounts) {
    Entries columns{shown(cashout.cashino, number), shown(cashout.datadate, "沖帳日期"),
                    shown(cashout.supno, "廠商代號"), supplierName(name).width(30)};
    // The mask is applied here, so callers pass their amounts without one.
    for (Entry& amount : amounts)
        columns.push_back(amount.mask(settings.amountMask()));
    return columns;
}

Entries pickerColumns(const Settings& settings) {
    return listColumns(settings, "沖款單號", "廠  商   名   稱", {shown(cashout.totpay, "沖抵帳款額")});
}

// Searches by number, date or supplier; the result columns are the common ones and the total
// alone.
std::optional<QString> searchSettlements(Workbench& bench) {
    const Entries columns = listColumns(bench.session().settings(), "付款單號", "廠  商  名  稱",
                                        {shown(cashout.totpay, " 沖帳金額")});
    return ask(bench, DocumentQuery{.name = "cdoutsfmt",
                                    .caption = "加工付款沖帳查詢處理",
                                    .number = key(cashout.cashino, "沖帳單號", "seekcdout").onlyWarns(),
                                    .date = cashout.datadate,
                                    .periodCaption = "查詢沖帳日期範圍",
                                    .filters = {supplierCode(), supplierName()},
                                    .rows = from(cashout),
                                    .results = {"lookcdout", "加工付款沖帳瀏覽視窗", columns}});
}

// Lists the settlements without a filter, with the four ways of paying beside the total.
std::optional<QString> browseSettlements(Workbench& bench) {
    const Entries columns = listColumns(bench.session().settings(), "沖帳序號", "廠商名稱",
                                        {shown(cashout.cashpay, "本次付現"), shown(cashout.checkpay, "期票"),
                                         shown(cashout.dispay, "折讓"), shown(cashout.subpay, "扣款"),
                                         shown(cashout.totpay, "沖帳總計")});
    return browse(bench, {"lookcashoutbrs", "加工沖帳單資料瀏覽", columns}, from(cashout));
}

class SettlementsScreen : public PostingForm {
public:
    // The base must be built before `lines_`, which adds its three sets of lines to the base's
    // draft.
    explicit SettlementsScreen(const Opening& opening)
        : PostingForm(opening, "cashout", "加工沖帳管理系統", cashout_v, postingsOfSettlement),
          lines_(draft()) {
        // Leaving any of the four parts works out the total again. The total itself is only shown,
        // so it cannot be typed over and differ from its parts.
        const auto payment = [this](const Field& part, const QString& caption) {
            return field(part, caption).mask(amount_).onLeave(addUpSettlement);
        };
        setContent(
            Column{
                Row{key(cashout.cashino, "沖帳序號", "seekcdout").main(),
                    field(cashout.datadate, "沖帳日期").todayIfEmpty()},
                Row{supplierCode(), supplierName().span(3)},
                Row{Item(Beside{range(field(cashout.bday, "進貨日期 從"), field(cashout.eday, "至")),
                                forNewOnly(fetchButton("fetch", ".....", "按左鍵,可自動抓取未沖帳資料",
                                                       [this] { fetch(); }))})
                        .span(4)},
                Row{payment(cashout.subpay, "扣款"), payment(cashout.cashpay, "本次付現"),
                    payment(cashout.checkpay, "期票"), payment(cashout.dispay, "折讓")},
                Row{Beside{
                    shown(cashout.totpay, "沖帳總計").mask(amount_),
                    forNewOnly(fetchButton("allocate", "...", "按左鍵,自動沖帳", [this] { spread(); }))}},
                Pages{{"進貨沖帳明細", receipts()}, {"扣款沖帳明細", deductions()}, {"票據明細", cheques()}},
            },
            {.search = [this] { return searchSettlements(bench()); },
             .browse = [this] { return browseSettlements(bench()); }});
        numberBy(kSettlementNumbering);
    }

private:
    /// The balances that these buttons work from include a stored settlement's own payments.
    Command forNewOnly(Command button) {
        // For example, a receipt of 1000 that the stored settlement paid in full now has 0 open: a
        // fetch would leave it out, and spreading would put 0 on its line.
        button.enabled = [this] { return isAdding(); };
        return button;
    }

    Item receipts() {
        // Shows a field of the receipt whose number is on the line, so these columns follow when
        // the number changes.
        const auto ofReceipt = [](const Field& part, const QString& caption = {}) {
            return shown(part, caption).lookUp(outinp.inpno, cashotra.inpno);
        };
        // Gathers in a temporary record what `openBalance` needs from the receipt. If that
        // function comes to depend on a further field, the field must be added to this list too,
        // or it would be blank here.
        const auto stillOpen = [this, ofReceipt](const Record& line) -> Value {
            Record receipt(outinp);
            for (const Field& part : Fields{outinp.tamount, outinp.moneypay, outinp.discount})
                receipt.set(part, valueOf(ofReceipt(part), line));
            return openBalance(receipt);
        };
        // The column for the open amount is declared over `unpay`, but its value is computed and
        // not read from that field. What is typed in `tpay` includes the amount in `tdis`.
        return grid(lines_.receipts,
                    {
                        key(cashotra.inpno, "進貨單號", "seekoinp"),
                        ofReceipt(outinp.datadate, "進貨日期"),
                        ofReceipt(outinp.tamount, "進貨金額").mask(amount_).width(16),
                        shown(outinp.unpay, "目前未付額").computed(stillOpen).mask(amount_).width(16),
                        field(cashotra.tdis, "本筆折讓金額").mask(amount_).width(16),
                        field(cashotra.tpay, "沖帳總額(含折讓)").mask(amount_).width(18),
                    });
    }

    // The date and amount are looked up and cannot be edited; the user decides on the tick alone.
    // A deduction is settled as a whole, so there is no field for a partial amount.
    Item deductions() {
        return grid(lines_.deductions,
                    {
                        key(cashotrb.tradeno, "扣款單號", "seekouts"),
                        shown(outsub.datadate, "扣款日期").lookUp(outsub.tradeno, cashotrb.tradeno),
                        shown(outsub.amount, "扣款金額")
                            .lookUp(outsub.tradeno, cashotrb.tradeno)
                            .mask(amount_)
                            .width(16),
                        field(cashotrb.cshmark, "是否沖帳").tick(),
                    },
                    {.name = "xbrowse2"});
    }

    // A cheque needs both its number and its amount, or the line counts as empty. The payee is not
    // on the grid; `saveSettlement` fills it in.
    Item cheques() {
        return grid(lines_.cheques,
                    {
                        field(checkout.checkno, "票據號碼"),
                        field(checkout.amount, "票面金額").mask(amount_),
                        field(checkout.cashdate, "兌現日期"),
                        field(checkout.paybank, "付    款   說   明"),
                        field(checkout.outplace, "外地"),
                        codeList(store(), checkout.accno, "付款銀行", account.accno),
                        shown(account.accname, "銀行名稱").lookUp(account.accno, checkout.accno).width(24),
                    },
                    {.name = "xbrowse3"});
    }

    // Replaces the form's own way of saving, so that the cheques are completed before the document
    // is stored.
    RowId write() override { return saveSettlement(draft(), lines_); }

    void fetch() {
        // The first test guards the index. The first line alone is looked at, so one without a
        // receipt number counts as not filled and is replaced without a question.
        const bool isFilled = !lines_.receipts.empty() && !lines_.receipts[0][cashotra.inpno].isEmpty();
        if (!isFilled || confirmed("Y此沖帳貨單已有資料,是否刪除重新抓入")) {
            // Discards the present receipt and deduction lines along with the amounts and ticks on
            // them.
            fetchOpenItems(store(), record(), lines_);
            rewind();
        }
        // Runs even if the user declines, as the next step is the same: entering what is paid.
        moveTo(fieldOf(cashout.cashpay));
    }

    // Relies on `totpay` being up to date, which `addUpSettlement` sees to when one of the four
    // parts is left. Amounts typed into the receipt lines beforehand are overwritten.
    void spread() {
        allocate(store(), record(), lines_.receipts);
        rewind();
        lineGrid().startAt();
    }

    // Holds references to the draft's lines, so being `const` does not keep the lines from
    // changing.
    const SettlementLines lines_;
    const Mask amount_ = settings().amountMask();
};

} // namespace

// The picker is registered under `seekcdout`, the name that the number fields of the screen and
// its search refer to.
void registerSettlements(Registry& registry) {
    registry.addScreen<SettlementsScreen>("cashout");
    addPicker(registry, "seekcdout", "加工付款沖帳查詢", cashout_sv, pickerColumns);
}

} // namespace pdvex
