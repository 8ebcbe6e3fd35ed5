/*
 * Offers three ways to find goods: a search by criteria, a wide browsing list and a small picker.
 * The search and the browsing list each return the chosen code, or nothing. The search and the
 * picker are reached by their registered names, while browseGoods() is called directly.
 */
#include "products/screens/goods_lists.h"

#include "framework/form.h"
#include "framework/query_dialog.h"
#include "products/screens/screens.h"
#include "schema/goods.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

// The criteria and the result list are both described here, and ask() runs the two windows. The
// second parameter is unnamed because the search starts without regard to it; it is there to fit
// the chooser's signature.
std::optional<QString> searchGoods(Workbench& bench, const QString&) {
    return ask(bench,
               CodeQuery{
                   .name = "goodsfmt",
                   .caption = "貨品查詢視窗",
                   .criteria = {key(goods.goodno, "貨品代號", "seekgood"), field(goods.goodname, "貨品名稱"),
                                field(goods.spec, "規        格"), key(goods.supno, "主供應商", "seeksup"),
                                field(Text("sgoodno", 25), "原廠貨號"), field(goods.gbarcode, "條碼編號")},
                   .results = {"lookgood",
                               "貨品資料瀏覽視窗",
                               {shown(goods.goodno, "貨品代號"), shown(goods.goodname, "貨品名稱"),
                                shown(goods.spec, "規     格"), shown(goods.supno, "主供應商"),
                                shown(goods.sgoodno, "原廠貨號"), shown(goods.gbarcode, "條碼編號")}},
                   .wildcards = true,
               });
}

} // namespace

std::optional<QString> browseGoods(Workbench& bench) {
    const Mask quantity = bench.session().settings().quantityMask();
    // The columns without a heading are there for a start program to name and show.
    const auto spare = [](const Field& of) { return shown(of).visible(false); };
    // The supplier's name is not a goods field: it is looked up by matching sup.supno with the
    // row's goods.supno, so the query can stay a plain one on goods.
    const Entries columns{
        shown(goods.goodno, "貨品代號"),
        shown(goods.goodname, "貨  品  名  稱"),
        shown(goods.spec, "貨  品  規  格"),
        shown(goods.unit, "單位"),
        spare(goods.listprice),
        shown(goods.quantity, "目前庫存").mask(quantity),
        shown(goods.safeqty, "安全庫存").mask(quantity),
        shown(goods.stocks, "存放位置"),
        spare(goods.cost),
        spare(goods.scost),
        shown(goods.supno, "主供應商"),
        shown(sup.supname, "廠商名稱").lookUp(sup.supno, goods.supno),
        spare(goods.model),
        spare(goods.size1),
        shown(goods.gbarcode, "條碼編號"),
        shown(goods.sgoodno, "原商貨號"),
        shown(goods.lastin, "最近入庫日"),
        shown(goods.lastout, "最近出庫日"),
        shown(goods.kindno, "類別"),
    };
    return browse(bench, {"lookgoodbrs", "貨品基本資料瀏覽", columns}, from(goods),
                  {{"貨品代號", goods.goodno},
                   {"貨品名稱", goods.goodname},
                   {"規格", goods.spec},
                   {"主供應商", goods.supno},
                   {"原廠貨號", goods.sgoodno},
                   {"條碼編號", goods.gbarcode}});
}

// The names given here are how other screens reach these windows. GoodsScreen opens "goodsfmt" for
// its search, and the goods code fields name "seekgood" as their picker, so a renaming has to be
// made there too.
void registerGoodsLists(Registry& registry) {
    registry.addChooser("goodsfmt", {searchGoods});
    // The columns come from a function because the quantity mask depends on settings, which are
    // not at hand during registration.
    addPicker(registry, "seekgood", "貨品查詢視窗", goods_sv, [](const Settings& settings) {
        return Entries{shown(goods.goodno, "貨品代號").width(20), shown(goods.goodname, "貨品名稱").width(30),
                       shown(goods.unit, "單位"),
                       shown(goods.quantity, "目前庫存量").mask(settings.quantityMask())};
    });
}

} // namespace pdvex
