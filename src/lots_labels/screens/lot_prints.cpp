/*
 * Describes two lot reports, the ledger of movements and the stock list, and registers each as a
 * print dialog. A description pairs a function that builds the criteria with one that turns the
 * entered values into a print job. Both capture the same field objects by copy, so the job reads
 * exactly what the criteria entered, and they remain valid after the describing function has
 * returned.
 */
#include "framework/code_list.h"
#include "framework/messages.h"
#include "lots_labels/rules/lot_reports.h"
#include "lots_labels/screens/goods_range.h"
#include "lots_labels/screens/screens.h"
#include "output/print/print_dialog.h"
#include "schema/parties.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

PrintDescription ledgerPrint() {
    const CodeRange codes = searchableGoods(kBrowseOrQueryGoods);
    const DateRange period(Date("tradedate"), "本期期間 從");
    return {
        .name = "plgio",
        .caption = "貨品批號進出狀況列印",
        .criteria =
            [=](Form& form) {
                const QDate today = form.session().today();
                // The period starts as the whole current month. Its end is found by going one
                // month on and one day back, which suits any length: 1 February 2024 leads to 1
                // March and then to 29 February.
                const QDate first(today.year(), today.month(), 1);
                return Column{
                    codes,
                    field(bgoods.lotno, "批        號"),
                    codeList(form.store(), bgoods.stno, "庫        別", stock.stno, stock.stname)
                        .acceptsAnyCode()
                        .width(24),
                    period.initially(first, first.addMonths(1).addDays(-1)),
                };
            },
        .job = [=](Form& form) -> std::optional<PrintJob> {
            const Codes chosen = codes.in(form);
            // One end is enough; only a range with both ends blank is refused, before the ledger
            // is read.
            if (chosen.first.isEmpty() && chosen.last.isEmpty()) {
                msgbox("S 請輸入貨品代號");
                return std::nullopt;
            }
            return lotLedger(form.session(), {chosen, form.record()[bgoods.lotno], form.record()[bgoods.stno],
                                              period.in(form)});
        },
    };
}

// Works on its own copy and sets only the lower end, leaving the upper end as the range defines
// it.
CodeRange fromBlank(CodeRange range) {
    range.first.initially("");
    return range;
}

PrintDescription lotStockPrint() {
    const CodeRange rooms = fromBlank({stock.stno, "庫別代號 從", "seekstock"});
    const CodeRange lots = fromBlank({bgoods.lotno, "批         號從", {}});
    const CodeRange suppliers = fromBlank({sup.supno, "主供應商 從", "seeksup"});
    const CodeRange codes = searchableGoods(kQueryGoods);
    // Both hold the number of the chosen option, counted from 1.
    const Integer order("order"), zero("zero");
    return {
        .name = "plgqty",
        .caption = "貨品批號庫存報表列印",
        .criteria =
            [=](Form&) {
                return Column{
                    rooms,
                    lots,
                    suppliers,
                    codes,
                    field(order, "列印方式")
                        .options({"依貨品代號", "依批號", "依庫別+貨品代號"})
                        .initially(1),
                    field(zero, "零庫存列印").options({"是", "否"}).initially(1),
                };
            },
        .job =
            [=](Form& form) {
                // The order is cast straight to LotOrder, so the options must stay in step with
                // the enumerators' values. For zero stock, option 1 becomes true and option 2
                // false.
                return lotStockReport(form.store(),
                                      {rooms.in(form), lots.in(form), suppliers.in(form), codes.in(form),
                                       LotOrder(form.record()[order]), form.record()[zero] == 1});
            },
    };
}

} // namespace

void registerLotPrints(Registry& registry) {
    addPrintDialog(registry, ledgerPrint());
    addPrintDialog(registry, lotStockPrint());
}

} // namespace pdvex
