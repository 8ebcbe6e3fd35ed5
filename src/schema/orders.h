#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A manufacturing order.
struct Manucmd : Table {
    Manucmd();

    Text tradeno{this, "tradeno", 10};        ///< order number
    Date datadate{this, "datadate"};          ///< order date
    Text goodno{this, "goodno", 20};          ///< product to be made
    Number pshipqty{this, "pshipqty", 13, 3}; ///< planned quantity
    Number datatype{this, "datatype", 1};     ///< 1 general, 2 rework, 3 plan
    Date pbegdate{this, "pbegdate"};          ///< planned start
    Date penddate{this, "penddate"};          ///< planned completion
    Date fbegdate{this, "fbegdate"};          ///< actual start
    Date fenddate{this, "fenddate"};          ///< actual completion
    Text stno{this, "stno", 10};              ///< stock room that receipts propose
    Number shipqty{this, "shipqty", 13, 3};   ///< picked so far, in units of the product
    Number prodqty{this, "prodqty", 13, 3};   ///< good quantity received so far
    Text line_no{this, "line_no", 10};        ///< production line
    Text mtradeno{this, "mtradeno", 10};      ///< parent order
    Text salcno{this, "salcno", 10};          ///< sales order number
    Date pshipdate{this, "pshipdate"};        ///< scheduled delivery date
    Text ctmno{this, "ctmno", 10};            ///< customer
    Memo rem{this, "rem"};
    Text checkman{this, "checkman", 10}; ///< reviewer
    Date checkday{this, "checkday"};     ///< review date
    Number bomtype{this, "bomtype", 1};  ///< explosion: 1 single level, 2 last level
    Memo psnote{this, "psnote"};         ///< manufacturing instructions
    Logical badmark{this, "badmark"};    ///< the explosion adds loss rates
    Integer imaxno{this, "imaxno"};      ///< greatest pkno given to a material line

    Tag manucmdn{this, "manucmdn", {tradeno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byPlannedStart{this, "by_planned_start", {pbegdate}, Tag::Private};
    Tag byParent{this, "by_parent", {mtradeno}, Tag::Private};
    Tag bySalesOrder{this, "by_sales_order", {salcno}, Tag::Private};
};

/// A material line of a manufacturing order.
struct Manucmdi : Table {
    Manucmdi();

    Text tradeno{this, "tradeno", 10};        ///< order number
    Date datadate{this, "datadate"};          ///< order date
    Text goodno{this, "goodno", 20};          ///< material
    Number line_no{this, "line_no", 5, 1};    ///< line number
    Text stno{this, "stno", 10};              ///< stock room to pick from
    Number needqty{this, "needqty", 13, 3};   ///< quantity required
    Number fneedqty{this, "fneedqty", 13, 3}; ///< picked so far
    Text work_no{this, "work_no", 10};        ///< process step
    Text prodno{this, "prodno", 20};          ///< product it was exploded for; blank when typed
    Number mopqty{this, "mopqty", 13, 3};     ///< stays 0
    Integer pkno{this, "pkno"};               ///< line serial, which picking lines point at

    Tag manucdin{this, "manucdin", {tradeno, line_no}};
    Tag manucdipk{this, "manucdipk", {tradeno, pkno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

extern const Manucmd manucmd;
extern const Manucmdi manucmdi;

extern const View manucmd_v, manucmd_sv, manucmdi_v;

} // namespace pdvex::db
