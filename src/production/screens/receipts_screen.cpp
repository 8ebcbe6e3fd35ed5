/*
 * Provides the screen, search, browser and picker for receipts of finished goods from production.
 * A receipt has a header and two sets of lines: the products received and the materials used. The
 * products appear on two pages, one for good and one for bad quantities, over the same lines. The
 * usage lines can be worked out from the product lines and the stored bills of material. The form
 * is given postingsOfReceipt to derive the postings of a receipt.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/posting_form.h"
#include "framework/query_dialog.h"
#include "production/rules/orders.h"
#include "production/rules/receipts.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/receipts.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

// Shared by the lists, the search filter and the screen, so the name of a line is found the same
// way everywhere here.
Entry lineName() {
    return shown(workline.linename, "線別名稱").lookUp(workline.line_no, finp.line_no);
}

// The settings are not used, but the parameter lets this function be passed to addPicker() in
// registerReceipts().
Entries listColumns(const Settings&) {
    return {shown(finp.inpno, "入庫單號"), shown(finp.datadate, "入庫日期"), shown(finp.line_no, "生產線別"),
            lineName()};
}

std::optional<QString> searchReceipts(Workbench& bench) {
    return ask(bench, DocumentQuery{
                          .name = "inpsfmt",
                          .caption = "生產入庫查詢處理",
                          .number = key(finp.inpno, "入庫單號", "seekinp").onlyWarns(),
                          .date = finp.datadate,
                          .periodCaption = "查詢入庫日期範圍",
                          .filters = {key(finp.line_no, "生產線別", "seekline"), lineName()},
                          .rows = from(finp),
                          .results = {"lookfinp", "生產入庫單瀏覽", listColumns(bench.session().settings())},
                          .okCaption = "查詢"});
}

std::optional<QString> browseReceipts(Workbench& bench) {
    Entries columns = listColumns(bench.session().settings());
    // Taken before the two checking columns are added, so the sort choices come from the four
    // columns shared with the other lists.
    const std::vector<SortChoice> sorts = sortChoices(columns);
    columns.insert(columns.end(), {shown(finp.checkman, "覆核人員"), shown(finp.checkday, "覆核日期")});
    return browse(bench, {"lookfinpbrs", "生產入庫資料瀏覽", columns}, from(finp), sorts);
}

class ReceiptsScreen : public PostingForm {
public:
    // receiptLines_ adds its lines to the draft before the body runs. The page builders called
    // there need both sets of lines and the mask, which are all set by then.
    explicit ReceiptsScreen(const Opening& opening)
        : PostingForm(opening, "finp", "生產入庫管理系統", finp_v, postingsOfReceipt, "S存檔完成"),
          receiptLines_(draft()) {
        setContent(
            Column{
                Row{key(finp.inpno, "入庫單號", "seekinp").main(), field(finp.datadate, "入庫日期"),
                    field(finp.inptype, "入庫性質").options({"生產入庫", "退出重工"})},
                Row{key(finp.line_no, "生產線別", "seekline"), lineName().span(2)},
                Pages{{"入庫明細", goodProducts()},
                      {"不良記錄", badProducts()},
                      {"用料回報", usage()},
                      {"備  註", remarks(finp.rem).rows(8)}},
                Row{field(finp.checkman, "覆核人員"), field(finp.checkday, "覆核日期")},
            },
            {.search = [this] { return searchReceipts(bench()); },
             .browse = [this] { return browseReceipts(bench()); },
             .print = "pfinp"});
        numberBy(kReceiptNumbering, finp.datadate, "X入庫日期未輸入");
    }

private:
    /// The first two pages show the same lines, and begin alike.
    Entries productColumns(const Entries& more) {
        // Runs on leaving the order number and again on entering the product, so the order's
        // defaults are in place before the user types a product.
        const auto takeDefaults = [this](Record& line) { takeDefaultsFromOrder(store(), line); };
        Entries columns{
            lineNumber(inpitem.line_no),
            key(inpitem.tradeno, "製令單號", "seekcmd").onLeave(takeDefaults),
            key(inpitem.goodno, "產品代號", "seekgood").onEnter(takeDefaults),
            ofGoods(goods.goodname, inpitem.goodno, "品      名"),
            shown(manucmd.penddate, "預計完工日").lookUp(manucmd.tradeno, inpitem.tradeno),
            shown(manucmd.pshipqty, "製令數量").lookUp(manucmd.tradeno, inpitem.tradeno).mask(quantity_),
        };
        // The columns of the page go after the common ones, which keeps the first positions the
        // same on both pages. badProducts() depends on this.
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    }

    Item goodProducts() {
        return grid(lines_, productColumns({field(inpitem.inpqty, "入庫數量").mask(quantity_),
                                            key(inpitem.stno, "入庫庫別", "seekstock").carriesDown(),
                                            field(inpitem.clsmark, "指定完工")}));
    }

    // Shows the lines of goodProducts() again with the columns for bad quantities. A line added on
    // one page is therefore the same line on the other, and has both a good and a bad quantity.
    Item badProducts() {
        Entries columns = productColumns({field(inpitem.badqty, "不良數量").mask(quantity_),
                                          key(inpitem.badstno, "不良庫別", "seekstock").carriesDown(),
                                          field(inpitem.reason, "原   因")});
        // Locks the line number, order and product, which are the first three entries of
        // productColumns(). A column inserted among them there would shift what is locked, so the
        // count has to change with it.
        std::for_each_n(columns.begin(), 3, std::mem_fn(&Entry::readOnly));
        return grid(lines_, columns, {.name = "xbrowse2"});
    }

    // The choices above the grid are fields of the receipt, so they reach usageLines() with the
    // record. The grid's name is the one explodeBills() uses to find it.
    Item usage() {
        return Column{
            Beside{field(finp.bomtype, "展料方式").options({"單階計算", "尾階計算"}),
                   field(finp.badmark, "考慮耗損率"), field(finp.badadd, "加入不良數"),
                   fetchButton("explode", "計算", "組立開展", [this] { explodeBills(); })},
            grid(usage_,
                 {
                     lineNumber(inpitem2.line_no),
                     key(inpitem2.goodno, "材料品號", "seekgood"),
                     ofGoods(goods.unit, inpitem2.goodno, "單位"),
                     ofGoods(goods.goodname, inpitem2.goodno, "品        名 "),
                     field(inpitem2.tradeqty, "實際用量").mask(quantity_),
                     field(inpitem2.remark, "備     註"),
                     shown(inpitem2.tradeno, "製令單號"),
                     shown(inpitem2.prodno, "產品代號"),
                 },
                 {.name = "xbrowse3"}),
        };
    }

    // Sets both option fields, so a new receipt is one into stock and its bills can be exploded at
    // a single level without a further choice.
    void afterNew() override { record().set(finp.inptype, kIntoStock).set(finp.bomtype, kSingleLevel); }

    // Rebuilds the usage lines from the products on the receipt. Any usage already present brings
    // a question, and answering no keeps it.
    void explodeBills() {
        if (usage_.isFilled() && !confirmed("Y此入庫單的用料檔中已有資料,是否刪除重新抓入"))
            return;
        // The product lines are read as they stand on the form, so products changed later need
        // another run to show in the usage.
        usage_.replaceWith(
            usageLines(storedBills(store()), record(), lines_.rows(), settings().explosionDepth()));
        // The screen has three grids, so this one is asked for by name.
        lineGrid("xbrowse3").startAt();
    }

    // Must be declared before the two references below, since members are set in order of
    // declaration and both refer into it.
    ReceiptLines receiptLines_;
    Lines& lines_ = receiptLines_.products;
    Lines& usage_ = receiptLines_.usage;
    const Mask quantity_ = settings().quantityMask();
};

} // namespace

// The picker's identifier is the one that the receipt number entries name in the search and on the
// screen.
void registerReceipts(Registry& registry) {
    registry.addScreen<ReceiptsScreen>("finp");
    addPicker(registry, "seekinp", "生產入庫單查詢視窗", finp_sv, listColumns);
}

} // namespace pdvex
