/*
 * Provides the screen, search, browser and picker for manufacturing orders. An order's header and
 * material lines are edited on one draft, spread over pages for details, materials and
 * instructions. The material lines can be typed in or worked out from the stored bills of
 * material, which replaces the lines present and moves the order's serial counter forward. The
 * search results and the picker share one list of columns, while the browser has its own.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/query_dialog.h"
#include "framework/record_form.h"
#include "production/rules/orders.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

// The last column is not a field of the order table. A number field is made on the spot and its
// value is computed by unproduced for each row. The settings are a parameter because the quantity
// masks come from them.
Entries listColumns(const Settings& settings) {
    return {
        shown(manucmd.tradeno, "製令單號"),
        shown(manucmd.datadate, "開單日期"),
        shown(manucmd.goodno, "產品代號"),
        ofGoods(goods.goodname, manucmd.goodno, "產品名稱"),
        shown(manucmd.ctmno, "客戶代號"),
        shown(manucmd.pshipqty, "預計產量").mask(settings.quantityMask()),
        shown(Number("unproduced", 14, 3), "未生產數量").mask(settings.quantityMask()).computed(unproduced)};
}

std::optional<QString> searchOrders(Workbench& bench) {
    return ask(bench,
               DocumentQuery{.name = "cmdsfmt",
                             .caption = "製造命令查詢處理",
                             .number = key(manucmd.tradeno, "製令單號", "seekcmd"),
                             .date = manucmd.datadate,
                             .periodCaption = "查詢開單日期範圍",
                             .filters = {key(manucmd.goodno, "產品代號", "seekgood"),
                                         ofGoods(goods.goodname, manucmd.goodno, "產品名稱")},
                             .rows = from(manucmd).require(goods.goodno, manucmd.goodno),
                             .results = {"lookcmd", "製令單瀏覽", listColumns(bench.session().settings())}});
}

std::optional<QString> browseOrders(Workbench& bench) {
    const Entries columns{shown(manucmd.tradeno, "製令單號"),
                          shown(manucmd.datadate, "開單日期"),
                          shown(manucmd.goodno, "產品代號"),
                          ofGoods(goods.goodname, manucmd.goodno, "產品名稱"),
                          ofGoods(goods.spec, manucmd.goodno, "產品規格"),
                          shown(manucmd.salcno, "訂單單號"),
                          shown(manucmd.mtradeno, "母製令單")};
    return browse(
        bench, {.name = "lookcmdbrs", .caption = "製令單資料瀏覽", .columns = columns, .quickSearch = "速查"},
        from(manucmd));
}

class OrdersScreen : public RecordForm {
public:
    // materials_ and quantity_ are both set before the body runs, and the body relies on that:
    // details() and materials() are called while the content is being built and use them at once.
    explicit OrdersScreen(const Opening& opening)
        : RecordForm(opening, "manucmd", "製造命令管理系統", manucmd_v), materials_(addOrderLines(draft())) {
        setContent(
            Column{
                Row{key(manucmd.tradeno, "製令單號", "seekcmd").main(), field(manucmd.datadate, "開單日期"),
                    field(manucmd.datatype, "資料來源").options({"一般", "重工", "計劃"})},
                Row{key(manucmd.goodno, "產品代號", "seekgood"),
                    ofGoods(goods.goodname, manucmd.goodno, "產品名稱").span(2)},
                Row{Beside{field(manucmd.pshipqty, "預計產量").mask(quantity_),
                           ofGoods(goods.unit, manucmd.goodno, "單位")},
                    ofGoods(goods.spec, manucmd.goodno, "規        格").span(2)},
                Pages{{"詳細資料", details()},
                      {"用料明細", materials()},
                      {"製造指示", field(manucmd.psnote).rows(8)}},
            },
            {.search = [this] { return searchOrders(bench()); },
             .browse = [this] { return browseOrders(bench()); },
             .print = "pmanucmd"});
        // The order number depends on the order date, so a message is supplied for the case where
        // no date has been entered.
        numberBy(kOrderNumbering, manucmd.datadate, "X開單日期未輸入");
    }

private:
    // Builds the first page. The names of the line and the customer are looked up from the codes
    // on the order, so they follow those codes and are not stored with it.
    Item details() {
        return Column{
            Row{field(manucmd.pbegdate, "預計開工"), field(manucmd.penddate, "預計完工"),
                shown(manucmd.shipqty, "已領數量").mask(quantity_)},
            Row{field(manucmd.fbegdate, "實際開工"), field(manucmd.fenddate, "實際完工"),
                shown(manucmd.prodqty, "已生產量").mask(quantity_)},
            Row{key(manucmd.stno, "生產庫別", "seekstock"), key(manucmd.mtradeno, "母製令單", "seekcmd")},
            Row{key(manucmd.line_no, "生產線別", "seekline"), shown(workline.linename, "線別名稱")
                                                                  .lookUp(workline.line_no, manucmd.line_no)
                                                                  .width(40)
                                                                  .span(2)},
            Row{key(manucmd.ctmno, "客戶代號", "seekctm"),
                shown(ctm.ctmname, "客戶名稱").lookUp(ctm.ctmno, manucmd.ctmno).span(2)},
            Row{field(manucmd.salcno, "訂單單號"), field(manucmd.pshipdate, "預定交期")},
            Row{field(manucmd.checkman, "覆核人員"), field(manucmd.checkday, "覆核日期")},
            remarks(manucmd.rem, "備    註"),
        };
    }

    // The choices above the grid are fields of the order itself. explodeBill() passes the whole
    // record on, so the way of exploding and the allowance for loss reach the calculation without
    // being named there.
    Item materials() {
        return Column{
            Beside{field(manucmd.bomtype, "展料方式").options({"單階計算", "尾階計算"}),
                   field(manucmd.badmark, "考慮耗損率"),
                   fetchButton("explode", "計算", "組立開展", [this] { explodeBill(); })},
            grid(materials_,
                 {
                     lineNumber(manucmdi.line_no),
                     key(manucmdi.goodno, "材料品號", "seekgood"),
                     ofGoods(goods.unit, manucmdi.goodno, "單位"),
                     nameAndSpec(*this, manucmdi.goodno, "品 名 / 規 格"),
                     field(manucmdi.needqty, "需領用量").mask(quantity_),
                     shown(manucmdi.fneedqty, "實領用量").mask(quantity_),
                     key(manucmdi.work_no, "制   程", "seekwork").carriesDown(),
                     key(manucmdi.stno, "領料庫別", "seekstock").carriesDown(),
                     shown(manucmdi.pkno, "識別序號"),
                 }),
        };
    }

    // A new order starts with a value in both option fields, so an explosion can be run before the
    // user has touched the bill type.
    void afterNew() override { record().set(manucmd.datatype, 1).set(manucmd.bomtype, kSingleLevel); }

    // Replaces the material lines with ones worked out from the bills of material. The user is
    // asked first only if the picked quantities add up to something other than zero; lines with
    // nothing picked are replaced without a question. Answering no leaves the lines and the serial
    // counter as they were.
    void explodeBill() {
        // The filled check comes first, so the sum is taken only over lines that hold something.
        const bool somePicked = materials_.isFilled() && !materials_.rows().sum(manucmdi.fneedqty).isZero();
        if (somePicked && !confirmed("Y此製令單的材料檔中已有資料,是否刪除重新抓入"))
            return;
        // Kept in a variable because it is needed twice: materialLines() receives it for the new
        // lines, and the counter below is raised from the same figure.
        const int lastSerial = serialsInUse(store(), record());
        materials_.replaceWith(
            materialLines(storedBills(store()), record(), settings().explosionDepth(), lastSerial));
        // Must follow the replacement, because size() has to count the new lines. With a last
        // serial of 12 and 5 new lines this stores 17; if the bills give no lines it stores 12, so
        // serials already in use stay counted.
        record().set(manucmd.imaxno, lastSerial + materials_.size());
        lineGrid().startAt();
    }

    // A reference to lines added to the draft, so changes made through it are changes to the
    // draft.
    Lines& materials_;
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

// listColumns is handed over as a function and not as a finished list, so the columns are built
// from the settings the picker supplies.
void registerOrders(Registry& registry) {
    registry.addScreen<OrdersScreen>("manucmd");
    addPicker(registry, "seekcmd", "製令單查詢視窗", manucmd_sv, listColumns);
}

} // namespace pdvex
