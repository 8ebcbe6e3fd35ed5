#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// An outsourcing notice: products sent to a subcontractor for processing.
struct Outwork : Table {
    Outwork();

    Text tradeno{this, "tradeno", 10};    ///< notice number
    Date datadate{this, "datadate"};      ///< notice date
    Text supno{this, "supno", 10};        ///< subcontractor
    Number worktype{this, "worktype", 1}; ///< 1 processing only, 2 with material
    Date pbegdate{this, "pbegdate"};      ///< planned start
    Memo psnote{this, "psnote"};          ///< free notes
    Text curtype{this, "curtype", 3};     ///< currency code
    Logical badmark{this, "badmark"};     ///< the explosion adds loss rates
    Number bomtype{this, "bomtype", 1};   ///< explosion: 1 single level, 2 last level
    Number exrate{this, "exrate", 10, 4}; ///< exchange rate to NT$
    Text caseno{this, "caseno", 10};      ///< project code
    Integer imaxno{this, "imaxno"};       ///< last pkno given to a product line
    Integer imaxno2{this, "imaxno2"};     ///< last pkno given to a material line

    Tag outworkn{this, "outworkn", {tradeno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

/// A product line of an outsourcing notice.
struct Outworkp : Table {
    Outworkp();

    Text tradeno{this, "tradeno", 10};          ///< notice number
    Date datadate{this, "datadate"};            ///< notice date
    Text supno{this, "supno", 10};              ///< subcontractor
    Number line_no{this, "line_no", 5};         ///< line number
    Text prodno{this, "prodno", 20};            ///< product to be processed
    Number tradeqty{this, "tradeqty", 14, 4};   ///< quantity sent out for processing
    Date penddate{this, "penddate"};            ///< planned completion
    Text rem{this, "rem", 40};                  ///< processing instructions
    Text work_no{this, "work_no", 10};          ///< process step
    Number saleprice{this, "saleprice", 14, 4}; ///< processing price per unit
    Text salcno{this, "salcno", 10};            ///< sales order number
    Text ctmno{this, "ctmno", 10};              ///< customer code
    Number shipqty{this, "shipqty", 14, 4};     ///< quantity received back so far
    Text caseno{this, "caseno", 10};            ///< project code
    Integer pkno{this, "pkno"};                 ///< line serial, which receipt lines point at

    Tag traden{this, "traden", {tradeno}};
    Tag line_n{this, "line_n", {line_no}};
    Tag outworkin{this, "outworkin", {tradeno, line_no}};
    Tag outworktg{this, "outworktg", {tradeno, prodno}};
    Tag outworktk{this, "outworktk", {tradeno, pkno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag bySalesOrder{this, "by_sales_order", {salcno}, Tag::Private};
    Tag byProject{this, "by_project", {caseno}, Tag::Private};
};

/// A material line of an outsourcing notice.
struct Outworki : Table {
    Outworki();

    Text tradeno{this, "tradeno", 10};        ///< notice number
    Date datadate{this, "datadate"};          ///< notice date
    Number line_no{this, "line_no", 5};       ///< line number
    Text goodno{this, "goodno", 20};          ///< material
    Number needqty{this, "needqty", 14, 4};   ///< quantity the job needs
    Number fneedqty{this, "fneedqty", 14, 4}; ///< quantity issued so far
    Text work_no{this, "work_no", 10};        ///< process-step code
    Text stno{this, "stno", 10};              ///< stock room to issue from
    Text rem{this, "rem", 40};
    Text supno{this, "supno", 10};   ///< subcontractor
    Text prodno{this, "prodno", 20}; ///< product it was exploded for; blank when typed
    Text caseno{this, "caseno", 10}; ///< project code
    Integer pkno{this, "pkno"};      ///< line serial

    Tag traden{this, "traden", {tradeno}};
    Tag outworkin{this, "outworkin", {tradeno, line_no}};
    Tag linen{this, "linen", {line_no}};
    Tag outworkig{this, "outworkig", {tradeno, goodno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

extern const Outwork outwork;
extern const Outworkp outworkp;
extern const Outworki outworki;

extern const View outwork_v, outwork_sv, outworkp_v, outworkp_sv, outworki_v;

} // namespace pdvex::db
