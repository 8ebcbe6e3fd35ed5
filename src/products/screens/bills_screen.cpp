/*
 * Provides the screen for maintaining bills of material, along with its search, browse list and
 * picker. The form edits a draft made of a header and component lines, and recalculates the
 * header's cost when the lines, their quantities or their unit costs change. Lines can be typed,
 * copied from another product's bill or added in bulk from a list of goods. Importing is
 * different: it works on the stored bills and not on the draft.
 */
#include "framework/common_entries.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/record_commands.h"
#include "framework/record_form.h"
#include "products/rules/bills.h"
#include "products/screens/bill_import.h"
#include "products/screens/bulk_pick.h"
#include "products/screens/screens.h"
#include "schema/bills.h"
#include "schema/goods.h"

namespace pdvex {
namespace {

using namespace db;

// Returns nothing only when the question is cancelled. A code that has no bill brings up a message
// but is still returned.
std::optional<QString> searchBills(Workbench& bench) {
    const auto asked = askFor(bench, "bomsfmt", "貨品組立資料查詢", key(bom.prodno, "成品代號", "seekbom"));
    if (!asked)
        return std::nullopt;
    if (!bench.session().store().contains(bom.prodno, (*asked)[bom.prodno]))
        msgbox("W資料不在檔內");
    return (*asked)[bom.prodno];
}

std::optional<QString> browseBills(Workbench& bench) {
    const Settings& settings = bench.session().settings();
    // Name and unit are looked up in goods by the bill's product code; the other columns come from
    // the bill header itself.
    const Entries columns{shown(bom.prodno, "成品代號"),
                          ofGoods(goods.goodname, bom.prodno, "成  品  名  稱"),
                          shown(bom.stdqty, "基本單位").mask(settings.quantityMask()),
                          ofGoods(goods.unit, bom.prodno, "單位"),
                          shown(bom.tcost, "總計成本").mask(settings.priceMask()),
                          shown(bom.rem, "備 註"),
                          shown(bom.datadate, "建檔日期")};
    const std::optional<QString> chosen =
        browse(bench, {"lookbombrs", "貨品組立資料瀏覽", columns}, from(bom),
               {{"成品代號", bom.prodno}, {"成品名稱", goods.goodname}});
    // A list left on no bill leaves the screen on its own.
    return chosen && !chosen->isEmpty() ? chosen : std::nullopt;
}

class BillsScreen : public RecordForm {
public:
    // addBillLines can use draft() here because the base class is already constructed. It must run
    // before setContent, whose grid is built on components_.
    explicit BillsScreen(const Opening& opening)
        : RecordForm(opening, "bom", "貨品組立管理系統", bom_v), components_(addBillLines(draft())) {
        // An empty code passes, so the user can leave the entry without having typed one.
        const auto isGoods = [this](Record& bill) {
            return bill[bom.prodno].isEmpty() || store().contains(goods.goodno, bill[bom.prodno]);
        };
        // Offered only while a bill is being added, since copying replaces the lines and several
        // header fields.
        const Command copy{.name = "copybtn",
                           .caption = "...",
                           .tip = "按此鈕可拷貝已存在資料",
                           .action = [this] { copyFromAnother(); },
                           .enabled = [this] { return isAdding(); },
                           .takesFocus = false};
        // Bulk entry fills the open draft and so needs one being entered. Import changes the
        // stored bills, so it is available only when nothing is being entered, and it is tied to
        // the new and edit rights.
        setContent(
            Column{
                Row{Beside{key(bom.prodno, "成品代號", "seekgood").main().check(isGoods), copy},
                    ofGoods(goods.goodname, bom.prodno, "成品名稱").span(2)},
                Row{Beside{shown(bom.stdqty, "基本單位").mask(settings().quantityMask()),
                           ofGoods(goods.unit, bom.prodno, {})},
                    field(bom.datadate, "建檔日期").todayIfEmpty(),
                    field(bom.tcost, "總計成本").mask(settings().amountMask())},
                components(),
                remarks(bom.rem, "備  註").rows(2),
            },
            {.search = [this] { return searchBills(bench()); },
             .browse = [this] { return browseBills(bench()); },
             .print = "pbom",
             .commands = {{.name = "bulkbtn",
                           .caption = "整批代入",
                           .icon = "library_add",
                           .tip = "整批代入資料做代入",
                           .action = [this] { addManyGoods(); },
                           .enabled = [this] { return isEntering(); }},
                          {.name = "importbtn",
                           .caption = "匯入",
                           .icon = "upload_file",
                           .action = [this] { importBills(bench()); },
                           .enabled = [this] { return !isEntering(); },
                           .rights = {kNewRight, kEditRight}}}});
    }

private:
    Item components() {
        // Attached to quantity and unit cost only. The loss rate has no such hook because
        // addUpCost does not use it.
        const auto recost = [this](Record&) { addUpCost(); };
        return grid(components_,
                    {
                        key(bitem.goodno, "貨 品 代 號", "seekgood"),
                        ofGoods(goods.goodname, bitem.goodno, "貨    品    名    稱").width(24),
                        field(bitem.bomqty, "標準用量").mask(settings().billQuantityMask()).onLeave(recost),
                        ofGoods(goods.unit, bitem.goodno, "單位"),
                        field(bitem.unitcost, "單位成本").mask(settings().priceMask()).onLeave(recost),
                        field(bitem.badrate, "耗損率%").mask(Mask::fromPicture(u"99999.9999")),
                        field(bitem.desc2, "說明"),
                    },
                    {.visibleRows = 11, .onLinesChanged = [this] { addUpCost(); }});
    }

    // A new bill starts at one base unit; copying from another bill can replace this.
    void afterNew() override { record().set(bom.stdqty, 1); }

    // Sums quantity times unit cost over the lines: 2 at 10 and 3 at 5 give 35. The total is built
    // afresh each time, so removed lines need no correction.
    void addUpCost() {
        Decimal total;
        for (const Record& line : components_)
            total += line[bitem.bomqty] * line[bitem.unitcost];
        record().set(bom.tcost, total);
    }

    // Fills the new bill from an existing one. The product code must be entered first and is kept,
    // as it is not among the fields assigned below.
    void copyFromAnother() {
        if (record()[bom.prodno].isEmpty()) {
            msgbox("S請先輸入成品代號");
            return;
        }
        const auto asked = askFor(bench(), "bomcopy", "貨品組立資料複製視窗",
                                  key(bom.prodno, "成品代號", "seekgood").in(bom.prodno));
        if (!asked || (*asked)[bom.prodno].isEmpty())
            return;
        const QString source = (*asked)[bom.prodno];
        record().set(bom.datadate, session().today());
        // If the source has no bill, the blank record clears these three fields too.
        record().assign(store().findOrBlank(bom.prodno, source), {bom.stdqty, bom.tcost, bom.rem});
        // Replaces whatever lines were already entered; it does not add to them.
        components_.replaceWith(store().select(from(bitem).where(bitem.prodno == source)));
    }

    // No list at all brings up the message, while an empty list ends quietly.
    void addManyGoods() {
        const std::optional<QStringList> codes = pickManyGoods(bench());
        if (!codes)
            msgbox("S 無資料代入");
        if (!codes || codes->isEmpty())
            return;
        // Must come before the size is taken: with three filled lines and one blank, first becomes
        // 3, the position of the first line added.
        components_.dropEmptyLines();
        const int first = components_.size();
        // Only the goods code is set, so quantity and cost remain for the user to fill in.
        for (const QString& code : *codes)
            components_.append().set(bitem.goodno, code);
        // Moves the grid to the first of the added lines, where entry goes on.
        lineGrid().startAt(first);
    }

    // Refers to lines that belong to the draft, so changes made through it are changes to the bill
    // being edited.
    Lines& components_;
};

} // namespace

void registerBills(Registry& registry) {
    registry.addScreen<BillsScreen>("bom");
    // The name must stay the same as the one that searchBills gives its key entry.
    addPicker(registry, "seekbom", "成品查詢視窗", bom_sv, [](const Settings& settings) {
        return Entries{shown(bom.prodno, "成品代號"), ofGoods(goods.goodname, bom.prodno, "成品名稱"),
                       ofGoods(goods.unit, bom.prodno, "單位"),
                       ofGoods(goods.quantity, bom.prodno, "目前庫存量").mask(settings.quantityMask())};
    });
}

} // namespace pdvex
