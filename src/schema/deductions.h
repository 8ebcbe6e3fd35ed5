#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A deduction: amounts charged back to a subcontractor.
struct Outsub : Table {
    Outsub();

    Text tradeno{this, "tradeno", 10};    ///< deduction number
    Text supno{this, "supno", 10};        ///< subcontractor charged
    Date datadate{this, "datadate"};      ///< deduction date
    Text curtype{this, "curtype", 3};     ///< currency code
    Number amount{this, "amount", 14, 4}; ///< sum of the lines
    Memo remark{this, "remark"};
    Number clsmark{this, "clsmark", 1};   ///< 1 while a settlement ticks it off
    Number exrate{this, "exrate", 10, 4}; ///< exchange rate to NT$

    Tag traden{this, "traden", {tradeno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag bySupplier{this, "by_supplier", {supno, datadate}, Tag::Private};
};

/// A line of a deduction.
struct Ositem : Table {
    Ositem();

    Number line_no{this, "line_no", 5, 1};      ///< line number
    Text goodno{this, "goodno", 20};            ///< product
    Number tradeqty{this, "tradeqty", 14, 4};   ///< quantity
    Number saleprice{this, "saleprice", 14, 4}; ///< deduction unit price
    Text rem{this, "rem", 20};                  ///< reason
    Text tradeno{this, "tradeno", 10};          ///< deduction number
    Text supno{this, "supno", 10};              ///< subcontractor
    Date datadate{this, "datadate"};            ///< deduction date

    Tag line_n{this, "line_n", {line_no}};
    Tag outsubtl{this, "outsubtl", {tradeno, line_no}};
    Tag outsubtg{this, "outsubtg", {tradeno, goodno}};
    Tag outsutlg{this, "outsutlg", {tradeno, line_no, goodno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

extern const Outsub outsub;
extern const Ositem ositem;

extern const View outsub_v, outsub_sv, ositem_v;

} // namespace pdvex::db
