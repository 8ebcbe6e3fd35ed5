/*
 * Provides the screen, search, browser and picker for slips that issue materials to a
 * manufacturing order or take them back. The user names an order, and its outstanding materials
 * can be fetched into the slip or the lines recomputed from the header. Quantities above what is
 * outstanding bring up a message but are not altered. The form is given postingsOfSlip to derive
 * the postings of a slip from its document.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/posting_form.h"
#include "framework/query_dialog.h"
#include "production/rules/orders.h"
#include "production/rules/picking.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/picking.h"

namespace pdvex {
namespace {

using namespace db;

// Used for both the search results and the picker, so a change here shows in both.
Entries listColumns(const Settings& settings) {
    return {shown(mop.mopno, "領料單號"),
            shown(mop.datadate, "領料日期"),
            shown(mop.tradeno, "製令單號"),
            shown(mop.goodno, "產品代號"),
            ofGoods(goods.goodname, mop.goodno, "產品名稱"),
            shown(mop.line_no, "生產線別"),
            shown(mop.goodqty, "領料數量").mask(settings.quantityMask())};
}

std::optional<QString> searchSlips(Workbench& bench) {
    // Fills in the product when the order number in the query changes. An order that is not found
    // gives a blank record, so the product of an earlier number does not stay on view. The bench
    // is captured by reference, which holds because ask() returns before this function does.
    const auto showProduct = [&bench](Record& typed) {
        typed.set(mop.goodno,
                  bench.session().store().findOrBlank(manucmd.tradeno, typed[mop.tradeno])[manucmd.goodno]);
    };
    return ask(bench,
               DocumentQuery{.name = "mopsfmt",
                             .caption = "領料單查詢處理",
                             .number = key(mop.mopno, "領料單號", "seekmop").onlyWarns(),
                             .date = mop.datadate,
                             .periodCaption = "查詢領料日期範圍",
                             .filters = {key(mop.tradeno, "製令單號", "seekcmd").onChange(showProduct),
                                         shown(mop.goodno, "產品代號")},
                             .rows = from(mop).require(goods.goodno, mop.goodno),
                             .results = {"lookmop", "領料單瀏覽", listColumns(bench.session().settings())}});
}

std::optional<QString> browseSlips(Workbench& bench) {
    const Entries columns{shown(mop.mopno, "領料單號"),    shown(mop.datadate, "領料日期"),
                          shown(mop.tradeno, "製令單號"),  shown(mop.line_no, "生產線別"),
                          shown(mop.goodno, "產品代號"),   ofGoods(goods.goodname, mop.goodno, "產品名稱"),
                          shown(mop.checkman, "覆核人員"), shown(mop.checkday, "覆核日期")};
    return browse(
        bench,
        {.name = "lookmopbrs", .caption = "生產領料單資料瀏覽", .columns = columns, .quickSearch = "速查"},
        from(mop));
}

class PickingScreen : public PostingForm {
public:
    // The lines are added to the draft before the body builds the grid from them. The callbacks
    // capture the screen itself and read the record when they run, so they see what the user has
    // typed by then.
    explicit PickingScreen(const Opening& opening)
        : PostingForm(opening, "mop", "製造領料管理系統", mop_v, postingsOfSlip),
          lines_(addSlipLines(draft())) {
        // Compares the slip's product quantity with what its order still has unpicked. The order
        // is read again each time the field is left, so the figure follows the order number now on
        // the slip.
        const auto warnOfExcess = [this](Record& slip) {
            warnIfOver(slip[mop.goodqty], unpicked(store().findOrBlank(manucmd.tradeno, slip[mop.tradeno])));
        };
        setContent(
            Column{
                Row{key(mop.mopno, "領料單號", "seekmop").main(), field(mop.datadate, "領料日期"),
                    field(mop.moptype, "領料性質").options({"領出", "退料"})},
                Row{Beside{key(mop.tradeno, "製令單號", "seekcmd"),
                           fetchButton("fetch", "...", "按滑鼠左鍵,將自製令單代入資料",
                                       [this] { fetchOrder(); })},
                    shown(mop.line_no, "生產線別"), shown(mop.goodno, "產品代號"),
                    Beside{field(mop.goodqty, "領料數量").mask(quantity_).onLeave(warnOfExcess),
                           fetchButton("recompute", "...", "按滑鼠左鍵,將重新計算領料數量",
                                       [this] { recompute(); })}},
                materials(),
                remarks(mop.rem, "備　　註").rows(2),
                Row{field(mop.checkman, "覆核人員"), field(mop.checkday, "覆核日期")},
            },
            {.search = [this] { return searchSlips(bench()); },
             .browse = [this] { return browseSlips(bench()); },
             .print = "pmop"});
        // The slip number depends on the picking date, so a message is supplied for a date that is
        // missing.
        numberBy(kPickingNumbering, mop.datadate, "X領料日期未輸入");
    }

private:
    Item materials() {
        // The line carries no order number of its own here, so the one on the header is passed
        // along to find what is outstanding for the material.
        const auto warnOfExcess = [this](Record& line) {
            warnIfOver(line[mopitem.mopqty], outstandingFor(store(), record()[mop.tradeno], line));
        };
        return grid(lines_,
                    {
                        lineNumber(mopitem.line_no),
                        key(mopitem.goodno, "材料品號", "seekgood"),
                        ofGoods(goods.goodname, mopitem.goodno, "品     名"),
                        ofGoods(goods.spec, mopitem.goodno, "規     格").width(16),
                        ofGoods(goods.unit, mopitem.goodno, "單位"),
                        shown(mopitem.needqty, "需領數量").mask(quantity_),
                        field(mopitem.mopqty, "領料數量").mask(quantity_).onLeave(warnOfExcess),
                        key(mopitem.stno, "領料庫別", "seekstock").carriesDown(),
                        field(mopitem.batchno, "批     號").width(12).carriesDown(),
                        field(mopitem.pkno, "製令料序"),
                    },
                    {.visibleRows = 11});
    }

    void afterNew() override { record().set(mop.moptype, kPicking); }

    // Only a slip being added is checked. The comparison is strict: with 10 outstanding, picking
    // 10 passes in silence and picking 12 shows a message with 10 in it. The quantity stays as
    // typed, so this informs the user and does not block the slip.
    void warnIfOver(const Decimal& picked, const Decimal& outstanding) {
        if (isAdding() && outstanding < picked)
            msgbox("S本次領料數量>未領數量" + quantity_.format(outstanding).rightJustified(quantity_.width));
    }

    // Replaces the lines with the order's outstanding materials, after a question if the slip
    // already has some. Answering no changes nothing, header included.
    void fetchOrder() {
        if (lines_.isFilled() && !confirmed("Y此領料單中已有資料,是否刪除重新抓入"))
            return;
        // An order that is found supplies the product, the production line and its unpicked
        // quantity. One that is not found leaves these header fields alone, but the lines are
        // still replaced below.
        if (const std::optional<Record> order = store().find(manucmd.tradeno, record()[mop.tradeno]))
            record().assign(*order, {mop.goodno, mop.line_no}).set(mop.goodqty, unpicked(*order));
        lines_.replaceWith(outstandingLines(store(), record()[mop.tradeno]));
        refresh();
        // The cursor is placed only when there is a line to put it on; otherwise the user is told
        // that the order has no materials.
        if (lines_.empty())
            msgbox("S 此製令無用料明細");
        else
            lineGrid().startAt();
    }

    // Unlike fetchOrder(), this asks no question and passes the present lines on, so the new ones
    // can take them into account. The header goes along too, which lets the result follow a
    // product quantity the user has changed.
    void recompute() {
        // An unfilled grid is passed as an empty set, so that a blank starting line is not taken
        // for a material.
        const RowSet present = lines_.isFilled() ? lines_.rows() : RowSet();
        lines_.replaceWith(recomputedLines(store(), record(), present, settings().explosionDepth()));
        lineGrid().startAt();
    }

    // A reference into the draft, bound once for the life of the screen.
    Lines& lines_;
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

void registerPicking(Registry& registry) {
    registry.addScreen<PickingScreen>("mop");
    addPicker(registry, "seekmop", "領料單查詢視窗", mop_sv, listColumns);
}

} // namespace pdvex
