#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A receipt of processed goods from a subcontractor, and what is owed for it.
/// Only settlements write moneypay and discount. unpay and clsmark follow them, and the total too once a
/// settlement has marked the receipt.
struct Outinp : Table {
    Outinp();

    Text inpno{this, "inpno", 10};        ///< receipt number
    Text supno{this, "supno", 10};        ///< subcontractor
    Date datadate{this, "datadate"};      ///< receipt date
    Text curtype{this, "curtype", 3};     ///< currency code
    Number taxmark{this, "taxmark", 1};   ///< invoice: 1 three-part, 2 two-part, 3 zero-rated
    Number amount{this, "amount", 14, 4}; ///< sum of the product lines
    Number tax{this, "tax", 10};
    Number tamount{this, "tamount", 14, 4}; ///< amount + tax
    Logical badmark{this, "badmark"};       ///< the explosion adds loss rates
    Number bomtype{this, "bomtype", 1};     ///< explosion: 1 single level, 2 last level
    Memo rem{this, "rem"};
    Number unpay{this, "unpay", 14, 4};       ///< tamount less moneypay and discount, once settled
    Number moneypay{this, "moneypay", 14, 4}; ///< paid by settlements, allowances excluded
    Number discount{this, "discount", 14, 4}; ///< allowances granted by settlements
    Text clsmark{this, "clsmark", 1};         ///< "Y" settled, "N" not; blank before any settlement
    Number exrate{this, "exrate", 10, 4};     ///< exchange rate to NT$
    Integer imaxno{this, "imaxno"};           ///< last pkno given to a product line
    Integer imaxno2{this, "imaxno2"};         ///< last pkno given to a material line

    Tag inpn{this, "inpn", {inpno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag bySupplier{this, "by_supplier", {supno, datadate}, Tag::Private};
};

/// A product line of a subcontractor receipt.
struct Outinpp : Table {
    Outinpp();

    Number line_no{this, "line_no", 5};           ///< line number
    Text tradeno{this, "tradeno", 10};            ///< notice number
    Text goodno{this, "goodno", 20};              ///< product
    Date penddate{this, "penddate"};              ///< expected completion date
    Number inpqty{this, "inpqty", 14, 4};         ///< quantity received
    Text work_no{this, "work_no", 10};            ///< process step
    Number saleprice{this, "saleprice", 14, 4};   ///< processing unit price
    Number salesprice{this, "salesprice", 14, 4}; ///< material unit price
    Text salcno{this, "salcno", 10};              ///< sales order number
    Text stno{this, "stno", 10};                  ///< receiving stock room
    Text inpno{this, "inpno", 10};                ///< receipt number
    Text supno{this, "supno", 10};                ///< subcontractor
    Date datadate{this, "datadate"};              ///< receipt date
    Text lotno{this, "lotno", 30};                ///< lot number
    Date limitdate{this, "limitdate"};            ///< expiry date of the lot
    Date makedate{this, "makedate"};              ///< manufacturing date of the lot
    Number inprice{this, "inprice", 14, 4};       ///< stays 0
    Integer wpkno{this, "wpkno"};                 ///< pkno of the notice's product line
    Integer pkno{this, "pkno"};                   ///< line serial

    Tag line_n{this, "line_n", {line_no}};
    Tag outinpl{this, "outinpl", {inpno, line_no}};
    Tag outinpig{this, "outinpig", {inpno, goodno}};
    Tag outinptg{this, "outinptg", {tradeno, goodno}};
    Tag inpnotg{this, "inpnotg", {inpno, tradeno, goodno}};
    Tag traden{this, "traden", {tradeno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byLot{this, "by_lot", {lotno, goodno}, Tag::Private};
};

/// Material that the products of a subcontractor receipt used up.
struct Outinpi : Table {
    Outinpi();

    Number line_no{this, "line_no", 5};   ///< line number
    Text goodno{this, "goodno", 20};      ///< material
    Number mopqty{this, "mopqty", 14, 4}; ///< quantity of material used up
    Text batchno{this, "batchno", 15};    ///< batch number
    Text inpno{this, "inpno", 10};        ///< receipt number
    Text supno{this, "supno", 10};        ///< subcontractor
    Date datadate{this, "datadate"};      ///< receipt date
    Text rem{this, "rem", 40};
    Text prodno{this, "prodno", 20};   ///< product it was exploded for
    Text tradeno{this, "tradeno", 10}; ///< notice of that product line
    Integer pkno{this, "pkno"};        ///< line serial

    Tag line_n{this, "line_n", {line_no}};
    Tag outiniil{this, "outiniil", {inpno, line_no}};
    Tag outiniig{this, "outiniig", {inpno, goodno}};
    Tag outinilg{this, "outinilg", {inpno, line_no, goodno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byNotice{this, "by_notice", {tradeno}, Tag::Private};
};

extern const Outinp outinp;
extern const Outinpp outinpp;
extern const Outinpi outinpi;

extern const View outinp_v, outinp_sv, outinpp_v, outinpi_v;

} // namespace pdvex::db
