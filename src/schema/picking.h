#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A slip that picks materials for a manufacturing order, or returns them.
struct Mop : Table {
    Mop();

    Text mopno{this, "mopno", 10};          ///< slip number
    Text tradeno{this, "tradeno", 10};      ///< manufacturing order
    Date datadate{this, "datadate"};        ///< slip date
    Text line_no{this, "line_no", 10};      ///< production line
    Text goodno{this, "goodno", 20};        ///< product
    Number goodqty{this, "goodqty", 13, 3}; ///< quantity of product that the materials are for
    Number moptype{this, "moptype", 1};     ///< 1 issue, 2 return
    Memo rem{this, "rem"};
    Text checkman{this, "checkman", 10}; ///< reviewer
    Date checkday{this, "checkday"};     ///< review date

    Tag mopn{this, "mopn", {mopno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byOrder{this, "by_order", {tradeno}, Tag::Private};
};

/// A material line of a picking or return slip.
struct Mopitem : Table {
    Mopitem();

    Text mopno{this, "mopno", 10};          ///< slip number
    Date datadate{this, "datadate"};        ///< slip date
    Number line_no{this, "line_no", 5, 1};  ///< line number
    Text goodno{this, "goodno", 20};        ///< material
    Number needqty{this, "needqty", 13, 3}; ///< quantity required
    Number mopqty{this, "mopqty", 13, 3};   ///< quantity picked or returned
    Text stno{this, "stno", 10};            ///< stock room
    Text batchno{this, "batchno", 15};      ///< batch number; moves no lot stock
    Integer pkno{this, "pkno"};             ///< serial of the order's material line

    Tag mopitemn{this, "mopitemn", {mopno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

extern const Mop mop;
extern const Mopitem mopitem;

extern const View mop_v, mop_sv, mopitem_v;

} // namespace pdvex::db
