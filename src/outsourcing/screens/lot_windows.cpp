/*
 * Opens two small windows for lots: one to pick lots in stock for an issue, one to edit the lot of
 * a receipt line. The picker lists lots within ranges of goods and lot numbers, lets them be
 * ticked and turns the ticked ones into material lines once it is accepted. The editor works
 * directly on the line it is given.
 */
#include "outsourcing/screens/lot_windows.h"

#include "framework/code_list.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "output/print/range_fields.h"
#include "outsourcing/rules/holdings.h"
#include "outsourcing/screens/document_parts.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

class LotPicker : public Dialog {
public:
    explicit LotPicker(Workbench& bench) : Dialog(bench, "smplotadd", "批號選擇視窗") {
        const Command list{
            .name = "list", .caption = "貨品代入", .icon = "search", .action = [this] { fill(); }};
        const Command tickAll{.name = "tickall", .icon = "checklist", .tip = "全選/全不選", .action = [this] {
                                  tickOrUntickAll();
                              }};
        const Command take{
            .name = "Command1", .caption = "貨品取回", .icon = "check", .action = [this] { takeTicked(); }};
        setBody(
            Column{
                goods_,
                lots_,
                Beside{codeList(store(), goods.kindno, "貨品類別", kind.kindno).width(20), list},
                grid(found_,
                     {
                         field(ticked_, "選擇"),
                         shown(bgoods.goodno, "貨品代號"),
                         shown(goods.goodname, "貨品名稱"),
                         shown(bgoods.lotno, "批號").width(18),
                         shown(bgoods.stno, "庫別"),
                         shown(bgoods.lastin, "進貨日期"),
                         shown(bgoods.quantity, "數量").mask(settings().quantityMask()),
                         shown(bgoods.limitdate, "有效期限"),
                         shown(bgoods.makedate, "製造日期"),
                     },
                     {.name = "showgrid1", .visibleRows = 12, .addsLines = false}),
            },
            {}, Beside{tickAll, gap(), take, closeButton(*this, "結束")});
    }

    RowSet tickedLines() const {
        RowSet lines(outmopi.shape());
        for (const Record& lot : found_) {
            if (lot[ticked_]) {
                // Goods, lot and room have the same field names in both tables and are copied
                // together. The quantity is named differently and is set apart; it is the lot's
                // whole stock.
                lines.append()
                    .assign(lot, {outmopi.goodno, outmopi.lotno, outmopi.stno})
                    .set(outmopi.mopqty, lot[bgoods.quantity]);
            }
        }
        return lines;
    }

private:
    void fill() {
        const auto [first, last] = goods_.in(*this);
        found_.replaceWith(
            lotsInStock(store(), {first.trimmed(), last.trimmed()}, lots_.in(*this), record()[goods.kindno]));
        // Lots just found carry no tick yet, so this ticks them all and the user only has to clear
        // the unwanted ones.
        tickOrUntickAll();
        rewind();
        refresh();
        if (found_.empty())
            msgbox("S 此期間無資料");
    }

    void tickOrUntickAll() {
        // The first row decides for all: ticks of yes, no, no are all cleared, while no, yes, yes
        // are all set. The test for an empty list keeps the first row from being read when there
        // is none.
        const bool untick = !found_.empty() && found_[0][ticked_];
        for (Record& lot : found_)
            lot.set(ticked_, !untick);
    }

    void takeTicked() {
        if (found_.empty())
            msgbox("S 無資料可取回");
        else
            accept();
    }

    const CodeRange goods_{goods.goodno, "貨品代號從", "seekgood"};
    const CodeRange lots_{bgoods.lotno, "貨品批號從", {}};
    // Belongs to no table; it lives only in the rows of this window. It must be declared before
    // the rows, whose initialiser uses it.
    const Logical ticked_{"chkno"};
    Lines found_{RowSet(bgoods.shape()).withFields({goods.goodname, ticked_})};
};

} // namespace

std::optional<RowSet> pickLots(Workbench& bench) {
    LotPicker picker(bench);
    // The rows are read after the window has closed, while the picker object still exists.
    return picker.ask() ? std::optional(picker.tickedLines()) : std::nullopt;
}

void editLot(const Form& receiptScreen, Record& line) {
    Dialog window(receiptScreen.bench(), "outinprem", "入庫批號資料輸入視窗");
    Command close = closeButton(window, "關閉");
    close.checksEntry = true; // closing is also how the entry is taken
    // Entries go straight into the receipt's line, so nothing has to be copied back afterwards.
    window.bindTo(line);
    window.setBody(Column{field(outinpp.lotno, "批　　號").phrases(), field(outinpp.makedate, "製造日期"),
                          field(outinpp.limitdate, "有效日期")},
                   {}, Beside{gap(), close});
    window.setState(receiptScreen.state());
    window.exec();
}

} // namespace pdvex
