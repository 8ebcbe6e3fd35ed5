/*
 * Keeps each supplier's list of processing prices on the `supprice` form, one line per goods item
 * and process, and finds a list by supplier code. The search and the form apply different tests to
 * that code: the search asks whether a price list exists, while the form asks only whether the
 * supplier does, since a new list has to be possible.
 */
#include "framework/common_entries.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/record_form.h"
#include "output/print/print_dialog.h"
#include "outsourcing/rules/document_jobs.h"
#include "outsourcing/screens/document_parts.h"
#include "outsourcing/screens/screens.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/process_prices.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

std::optional<QString> searchPriceLists(Workbench& bench) {
    // The picker lists every supplier. One without a list is reported by OK, as a blank code is.
    QString picked;
    // Remembers the code taken from the picker, so that checkTyped can let it pass even when that
    // supplier has no list.
    const auto pick = [&](Record& typed) {
        if (const std::optional<QString> code = bench.choose("seeksup", typed[supprice.supno]))
            typed.set(supprice.supno, picked = *code);
    };
    const auto hasList = [&bench](const QString& supno) {
        return bench.session().store().contains(supprice.supno, supno);
    };
    const auto checkTyped = [&](Record& typed) {
        const QString supno = typed[supprice.supno];
        // A blank code, the code last picked and a code with a list all pass. For example, a
        // supplier without a list passes when picked, but stops the user when typed by hand.
        if (supno.isEmpty() || supno == picked || hasList(supno))
            return true;
        stopBox("此資料不在檔內");
        return false;
    };
    const std::optional<Record> typed =
        askFor(bench, "suppsfmt", "加工計價資料查詢",
               supplierCode(supprice.supno).acceptsAnyCode().onDoubleClick(pick).check(checkTyped));
    if (!typed)
        return std::nullopt;
    // This only warns. The code is returned all the same, so the caller must be ready for one
    // without a list. Only a dismissed dialog gives nullopt.
    if (!hasList((*typed)[supprice.supno]))
        msgbox("W資料不在檔內");
    return (*typed)[supprice.supno];
}

class ProcessPricesScreen : public RecordForm {
public:
    // A line without goodno counts as empty, whatever else it holds.
    explicit ProcessPricesScreen(const Opening& opening)
        : RecordForm(opening, "supprice", "加工計價管理系統", supprice_v),
          prices_(draft().addLines(suppitem_v, {.isEmpty = without(suppitem.goodno)})) {
        // A blank code passes here, so the user can leave the field before choosing a supplier.
        const auto isSupplier = [this](Record& list) {
            return list[supprice.supno].isEmpty() || store().contains(sup.supno, list[supprice.supno]);
        };
        const Mask price = settings().priceMask();
        setContent(
            Column{
                Row{supplierCode(supprice.supno).main().check(isSupplier),
                    ofSupplier(sup.tel1, supprice.supno, "電    話")},
                Row{supplierName(supprice.supno), ofSupplier(sup.attention, supprice.supno, "連 絡 人")},
                grid(
                    prices_,
                    {
                        key(suppitem.goodno, "貨 品 代 號", "seekgood"),
                        nameAndSpec(*this, suppitem.goodno, "名  稱 / 規 格"),
                        ofGoods(goods.unit, suppitem.goodno, "單位"),
                        key(suppitem.work_no, "工序代號", "seekwork").carriesDown(),
                        shown(workno.workname, "工序名稱").lookUp(workno.work_no, suppitem.work_no).width(14),
                        field(suppitem.saleprice, "加工單價").mask(price),
                        field(suppitem.badprice, "損壞扣款").mask(price),
                        field(suppitem.checkday, "核價日").carriesDown(),
                    },
                    {.visibleRows = 13}),
            },
            {.search = [this] { return searchPriceLists(bench()); }, .print = "psupprice"});
    }

private:
    // The lines belong to the draft; this is a reference to them, bound once in the constructor.
    Lines& prices_;
};

} // namespace

void registerProcessPrices(Registry& registry) {
    registry.addScreen<ProcessPricesScreen>("supprice");
    addDocumentPrint(registry, {"psupprice", "加工計價單列印", supprice.supno, "廠商代號", priceListJob});
}

} // namespace pdvex
