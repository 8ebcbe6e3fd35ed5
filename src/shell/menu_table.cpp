/*
 * Holds the whole menu as one table and answers questions from it: which bar stands at a place,
 * whether a bar can be chosen now, and which functions have rights. The place, a pad and a bar
 * number, is what ties a bar to its rights, to the boxes of the flow picture and to its row in the
 * catalogue. The table is built once and not changed afterwards, so that the main window and
 * callers of barAt can keep references and pointers into it.
 */
#include "shell/menu_table.h"

#include "core/session.h"
#include "core/settings.h"
#include "framework/workbench.h"
#include "schema/users.h"

namespace pdvex {
namespace {

// The bars of the lot sub-menu keep their rights under pad 10, like the pad around them: bar 3
// becomes place {10, 3}. needsLots withdraws them when the settings turn lots off.
MenuBar lotBar(const QString& prompt, const QString& screen, int bar) {
    return {.prompt = prompt, .screen = screen, .place = {10, bar}, .needsLots = true};
}

// Goes down into sub-menus after each bar. A sub-menu's heading has no place and so gets no row,
// but the bars in it do.
void addFunctions(RowSet& catalogue, const std::vector<MenuBar>& bars) {
    for (const MenuBar& bar : bars) {
        if (bar.hasRights()) {
            // The zeros keep the numbers in menu order when sorted as text: place {1, 11} becomes
            // 01-11 and comes after 01-02.
            catalogue.append()
                .set(db::useritem.funno, QString::asprintf("%02d-%02d", bar.place.pad, bar.place.bar))
                .set(db::useritem.funname, bar.prompt)
                .set(db::useritem.menucol, bar.place.pad)
                .set(db::useritem.menurow, bar.place.bar);
        }
        addFunctions(catalogue, bar.bars);
    }
}

} // namespace

const std::vector<MenuPad>& mainMenu() {
    using enum MenuBar::Kind;
    // Static, because the menu handlers hold references to these bars for as long as the window
    // lives. A place is a key, not a position: renumbering a bar would check it against another
    // bar's rights. It must therefore be unique, while a screen need not be: pdinp stands at {5,
    // 3} and {8, 3}. Bars without a place, such as help and exit, are not subject to rights, and
    // pad 11 skips 7 and 8 where two of them stand.
    static const std::vector<MenuPad> pads{
        {"基本資料",
         {
             {"客戶資料建立系統", "ctm", {1, 1}},
             {"廠商資料建立系統", "sup", {1, 2}},
             {"產品資料建立系統", "goods", {1, 3}},
             {"庫別資料建立系統", "stock", {1, 4}},
             {"業務資料建立系統", "sales", {1, 5}},
             {"產品類別建立系統", "kind", {1, 6}},
             {"部門資料建立系統", "dept", {1, 7}},
             {"客戶類別建立系統", "ctmkind", {1, 8}},
             {"產品組立建立系統", "bom", {1, 9}},
             {"生產線別建立系統", "workline", {1, 10}},
             {"加工工序資料建立", "workno", {1, 11}},
             {"加工計價管理系統", "supprice", {1, 12}},
             {"專案資料建立系統", "case", {1, 13}},
             {"公  佈  欄資料建立", "pubmsg", {1, 14}},
         }},
        {"廠內生產",
         {
             {"製造命令管理系統", "manucmd", {2, 1}},
             {"生產領料管理系統", "mop", {2, 2}},
             {"生產入庫管理系統", "finp", {2, 3}},
             {"驗貨退回管理系統", "chkinp", {2, 4}},
         }},
        {"生產進度",
         {
             {"製令生產排程表", "pmplan", {3, 1}},
             {"線別生產排程表", "plplan", {3, 2}},
             {"訂單生產進度表", "pdsalc", {3, 3}},
             {"產品預計生產表", "ppdgood", {3, 4}},
         }},
        {"用料管理",
         {
             {"料件預計領用表", "pgpqty", {4, 1}},
             {"廠內料件領用表", "pdmopd", {4, 2}},
             {"線別領料明細表", "pdlined", {4, 3}},
             {"在製材料明細表", "pduninp", {4, 4}},
             {"製令用料分析表", "pdmanug", {4, 5}},
         }},
        {"生產實績",
         {
             {"產品生產明細表", "pdinps", {5, 1}},
             {"期間生產總計表", "pdtotinp", {5, 2}},
             {"廠內入庫明細表", "pdinp", {5, 3}},
             {"貨品庫存明細表", "pgqty", {5, 4}},
             {"貨品分倉庫存表", "pdgqty", {5, 5}},
         }},
        {"託工管理",
         {
             {"託工通知管理系統", "outwork", {6, 1}},
             {"託工領料管理系統", "outmop", {6, 2}},
             {"託工進料管理系統", "outinp", {6, 3}},
             {"託工扣款管理系統", "outsub", {6, 4}},
         }},
        {"應付帳款",
         {
             {"加工對帳明細報表", "posupde", {7, 1}},
             {"加工對帳總計報表", "pototde", {7, 2}},
             {"應付沖帳管理系統", "cashout", {7, 3}},
         }},
        {"託工報表",
         {
             {"期間廠商領料明細表", "pdomop", {8, 1}},
             {"期間預計回廠明細表", "pdpinp", {8, 2}},
             {"期間託工進貨明細表", "pdinp", {8, 3}},
             {"期間廠商扣款明細表", "pdsa", {8, 4}},
             {"期間託工付款明細表", "pdayco", {8, 5}},
             {"廠商在製材料明細表", "pdsgio", {8, 6}},
             {"期間廠商託工統計表", "pstotinp", {8, 7}},
             {"期間貨品加工統計表", "pgtotinp", {8, 8}},
             {"專案工序進度明細表", "pcasework", {8, 9}},
             {"專案進度日報統計表", "pcstot", {8, 10}},
         }},
        {"標籤條碼",
         {
             {"客戶郵寄標籤處理", "plabelc", {9, 1}},
             {"廠商郵寄標籤處理", "plabels", {9, 2}},
             {"貨品標籤資料處理", "plabelg", {9, 3}},
             {"貨品條碼資料列印", "plabelg2", {9, 4}},
         }},
        {"精靈模組",
         {
             {"精靈參數設定", "advmark", {10, 1}},
             {.prompt = "批號精靈模組",
              .bars =
                  {
                      lotBar("批號精靈參數設定", "advmark", 3),
                      lotBar("批號進出狀況明細", "plgio", 4),
                      lotBar("批號分倉庫存報表", "plgqty", 5),
                      lotBar("批號庫存檢核處理", "chklqty", 6),
                  }},
         }},
        {"系統維護",
         {
             {.prompt = "系統資料索引",
              .screen = "autondx",
              .place = {11, 1},
              .kind = Tool,
              .exitCaption = "索引離開"},
             {"片語資料建立", "phrase", {11, 2}},
             {"系統密碼設定", "usermark", {11, 3}},
             {"系統參數設定", "setmark", {11, 4}},
             {"公司抬頭設定", "settitle", {11, 5}},
             {.prompt = "ERP 連結設定",
              .screen = "delerp",
              .place = {11, 6},
              .kind = Tool,
              .exitCaption = "ERP連結離開"},
             {.prompt = "系統使用說明", .kind = Help},
             {.prompt = "軟體版本說明", .screen = "versview", .joinsPrevious = true},
             {"全省地址維護", "addredit", {11, 9}},
             {.prompt = "結束系統作業", .kind = Exit},
         }},
    };
    return pads;
}

const MenuBar* barAt(MenuPlace place) {
    for (const MenuPad& pad : mainMenu()) {
        // The search stays on the pad's own level, so {10, 3}, which lies in a sub-menu, gives
        // null. hasRights guards against a place without a pad, which would otherwise match the
        // first bar that has none.
        const auto found = std::ranges::find(pad.bars, place, &MenuBar::place);
        if (found != pad.bars.end() && found->hasRights())
            return &*found;
    }
    return nullptr;
}

// The tests go from general to personal. A bar without a screen, such as a sub-menu's heading,
// help or exit, can always be chosen.
bool isOffered(const Workbench& bench, const MenuBar& bar) {
    if (bar.screen.isEmpty())
        return true;
    const Session& session = bench.session();
    if (!bench.registry().has(bar.screen) || (bar.needsLots && session.settings().lotsOff()))
        return false;
    // The place decides whether the last two tests apply at all: versview has none and stays on
    // offer even while it is open. For the others isgetright has to answer false. An open screen
    // disables every bar with a place that leads to it, so an open pdinp closes both of its bars.
    return !bar.hasRights() || (!bench.opened(bar.screen) && !session.isgetright(bar.place));
}

// Lists the functions in menu order, whether or not they are on offer: bars for lots get their
// rows even when lots are off. The rem field is part of each row but is not filled in here.
RowSet menuitem() {
    using db::useritem;
    RowSet catalogue(
        Fields{useritem.funno, useritem.funname, useritem.rem, useritem.menucol, useritem.menurow});
    for (const MenuPad& pad : mainMenu())
        addFunctions(catalogue, pad.bars);
    return catalogue;
}

} // namespace pdvex
