#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A receipt of finished goods from a production line, or their return for rework.
struct Finp : Table {
    Finp();

    Text inpno{this, "inpno", 10};      ///< receipt number
    Date datadate{this, "datadate"};    ///< receipt date
    Text line_no{this, "line_no", 10};  ///< production line
    Number inptype{this, "inptype", 1}; ///< 1 receipt, 2 return for rework
    Memo rem{this, "rem"};
    Text checkman{this, "checkman", 10}; ///< reviewer
    Date checkday{this, "checkday"};     ///< review date
    Logical badadd{this, "badadd"};      ///< usage is computed for the bad quantity too
    Logical badmark{this, "badmark"};    ///< the explosion adds loss rates
    Number bomtype{this, "bomtype", 1};  ///< explosion: 1 single level, 2 last level

    Tag finpn{this, "finpn", {inpno}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
};

/// A product line of a finished-goods receipt.
struct Inpitem : Table {
    Inpitem();

    Text inpno{this, "inpno", 10};          ///< receipt number
    Date datadate{this, "datadate"};        ///< receipt date
    Number line_no{this, "line_no", 5, 1};  ///< line number
    Text tradeno{this, "tradeno", 10};      ///< manufacturing order
    Text goodno{this, "goodno", 20};        ///< product received
    Number inpqty{this, "inpqty", 13, 3};   ///< good quantity
    Text stno{this, "stno", 10};            ///< stock room of the good quantity
    Number badqty{this, "badqty", 13, 3};   ///< bad quantity
    Text badstno{this, "badstno", 10};      ///< stock room of the bad quantity
    Text reason{this, "reason", 30};        ///< reason for the bad quantity
    Logical clsmark{this, "clsmark"};       ///< closes the order, whatever the quantities
    Number shipqty{this, "shipqty", 13, 3}; ///< stays 0

    Tag inpitemn{this, "inpitemn", {inpno, line_no}};
    Tag byReceipt{this, "by_receipt", {inpno}, Tag::Private};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byOrder{this, "by_order", {tradeno}, Tag::Private};
};

/// A material-usage line of a finished-goods receipt. It moves no stock.
struct Inpitem2 : Table {
    Inpitem2();

    Text inpno{this, "inpno", 10};            ///< receipt number
    Date datadate{this, "datadate"};          ///< receipt date
    Text tradeno{this, "tradeno", 10};        ///< manufacturing order
    Text prodno{this, "prodno", 20};          ///< product it was used for
    Number inpqty{this, "inpqty", 13, 3};     ///< quantity of that product
    Number line_no{this, "line_no", 5, 1};    ///< line number
    Text goodno{this, "goodno", 20};          ///< material
    Number tradeqty{this, "tradeqty", 13, 3}; ///< quantity used
    Text remark{this, "remark", 60};

    Tag inpitem2n{this, "inpitem2n", {inpno, line_no}};
    Tag byDate{this, "by_date", {datadate}, Tag::Private};
    Tag byOrder{this, "by_order", {tradeno}, Tag::Private};
};

extern const Finp finp;
extern const Inpitem inpitem;
extern const Inpitem2 inpitem2;

extern const View finp_v, finp_sv, inpitem_v, inpitem_sv, inpitem2_v;

} // namespace pdvex::db
