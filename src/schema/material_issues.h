#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// An issue of materials to a subcontractor for one outsourcing notice.
struct Outmop : Table {
    Outmop();

    Text mopno{this, "mopno", 10};     ///< issue number
    Text tradeno{this, "tradeno", 10}; ///< notice number
    Text supno{this, "supno", 10};     ///< subcontractor
    Date datadate{this, "datadate"};   ///< issue date
    Text curtype{this, "curtype", 3};  ///< currency code
    Memo rem{this, "rem"};
    Number exrate{this, "exrate", 10, 4}; ///< exchange rate to NT$

    Tag mopn{this, "mopn", {mopno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byNotice{this, "by_notice", {tradeno}, Tag::Private};
};

/// A material line of an issue.
struct Outmopi : Table {
    Outmopi();

    Number line_no{this, "line_no", 5};   ///< line number
    Text goodno{this, "goodno", 20};      ///< material
    Number mopqty{this, "mopqty", 13, 3}; ///< quantity issued
    Text stno{this, "stno", 10};          ///< stock room the material leaves
    Text batchno{this, "batchno", 15};    ///< unused
    Text rem{this, "rem", 40};
    Text mopno{this, "mopno", 10};     ///< issue number
    Text tradeno{this, "tradeno", 10}; ///< notice number
    Date datadate{this, "datadate"};   ///< issue date
    Text supno{this, "supno", 10};     ///< subcontractor
    Text lotno{this, "lotno", 30};     ///< lot the material leaves

    Tag line_n{this, "line_n", {line_no}};
    Tag mopn{this, "mopn", {mopno}};
    Tag mopnline{this, "mopnline", {mopno, line_no}};
    Tag mopngood{this, "mopngood", {tradeno, goodno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byLot{this, "by_lot", {lotno, goodno}, Tag::Private};
};

/// A product line of an issue: a copy of the notice's line, which moves nothing.
struct Outmopp : Table {
    Outmopp();

    Number line_no{this, "line_no", 5}; ///< line number
    Text goodno{this, "goodno", 20};    ///< product to be processed
    Number mopqty{this, "mopqty", 13};  ///< quantity to be processed, in whole units
    Date penddate{this, "penddate"};    ///< planned completion
    Text rem{this, "rem", 40};          ///< processing instructions
    Text work_no{this, "work_no", 10};  ///< process step
    Text salcno{this, "salcno", 10};    ///< sales order number
    Text ctmno{this, "ctmno", 10};      ///< customer code
    Text mopno{this, "mopno", 10};      ///< issue number
    Text tradeno{this, "tradeno", 10};  ///< notice number
    Date datadate{this, "datadate"};    ///< issue date
    Text supno{this, "supno", 10};      ///< subcontractor

    Tag line_n{this, "line_n", {line_no}};
    Tag mopn{this, "mopn", {mopno}};
    Tag mopnline{this, "mopnline", {mopno, line_no}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byNotice{this, "by_notice", {tradeno}, Tag::Private};
};

/// The quantity of a material that a subcontractor holds.
struct Ssgoods : Table {
    Ssgoods();

    Text supno{this, "supno", 10};            ///< subcontractor
    Text goodno{this, "goodno", 20};          ///< material
    Number quantity{this, "quantity", 14, 4}; ///< issued less used; may fall below 0

    Tag ssgoodsg{this, "ssgoodsg", {supno, goodno}};
};

extern const Outmop outmop;
extern const Outmopi outmopi;
extern const Outmopp outmopp;
extern const Ssgoods ssgoods;

extern const View outmop_v, outmop_sv, outmopi_v, outmopp_v;

} // namespace pdvex::db
