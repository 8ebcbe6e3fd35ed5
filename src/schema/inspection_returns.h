#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A slip of goods sent back to a supplier after inspection. It moves no stock.
struct Chkinp : Table {
    Chkinp();

    Text tradeno{this, "tradeno", 10};    ///< slip number
    Date datadate{this, "datadate"};      ///< slip date
    Text supno{this, "supno", 10};        ///< supplier code
    Number datatype{this, "datatype", 1}; ///< 1 general, 2 from outsourced processing
    Memo rem{this, "rem"};

    Tag chkinpn{this, "chkinpn", {tradeno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

/// A line of an inspection return.
struct Chkinpi : Table {
    Chkinpi();

    Text tradeno{this, "tradeno", 10};        ///< slip number
    Date datadate{this, "datadate"};          ///< slip date
    Number itemno{this, "itemno", 5};         ///< line number within this slip
    Text inpno{this, "inpno", 10};            ///< subcontractor receipt the goods came in on
    Text goodno{this, "goodno", 20};          ///< goods code
    Number line_no{this, "line_no", 5, 1};    ///< line of that receipt
    Number inpqty{this, "inpqty", 13, 3};     ///< quantity received there
    Number tradeqty{this, "tradeqty", 13, 3}; ///< quantity returned
    Text reason{this, "reason", 30};

    Tag chkinpin{this, "chkinpin", {tradeno, line_no}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byReceipt{this, "by_receipt", {inpno, line_no}, Tag::Private};
};

extern const Chkinp chkinp;
extern const Chkinpi chkinpi;

extern const View chkinp_v, chkinp_sv, chkinpi_v;

} // namespace pdvex::db
