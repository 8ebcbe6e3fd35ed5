#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A settlement: one payment to a subcontractor. Its cheques are rows of checkout.
struct Cashout : Table {
    Cashout();

    Text cashino{this, "cashino", 10};        ///< settlement number
    Date datadate{this, "datadate"};          ///< settlement date
    Text supno{this, "supno", 10};            ///< subcontractor paid
    Text monthsec{this, "monthsec", 4};       ///< stays blank
    Number cashpay{this, "cashpay", 14, 4};   ///< cash paid
    Number checkpay{this, "checkpay", 14, 4}; ///< paid in post-dated cheques
    Number dispay{this, "dispay", 14, 4};     ///< allowance granted
    Number totpay{this, "totpay", 14, 4};     ///< cashpay + checkpay + dispay + subpay
    Date bday{this, "bday"};                  ///< first receipt date covered
    Date eday{this, "eday"};                  ///< last receipt date covered
    Number subpay{this, "subpay", 14, 4};     ///< deductions set off

    Tag cashdoutd{this, "cashdoutd", {datadate}};
    Tag cashdoutn{this, "cashdoutn", {cashino}};
    Tag bySupplier{this, "by_supplier", {supno, datadate}, Tag::Private};
};

/// A subcontractor receipt that a settlement settles.
struct Cashotra : Table {
    Cashotra();

    Text cashino{this, "cashino", 10}; ///< settlement number
    Text inpno{this, "inpno", 10};     ///< receipt number
    Number tdis{this, "tdis", 14, 4};  ///< the allowance in tpay
    Number tpay{this, "tpay", 14, 4};  ///< amount settled, allowance included

    Tag cashdotran{this, "cashdotran", {cashino}};
    Tag byReceipt{this, "by_receipt", {inpno}, Tag::Private};
};

/// A deduction that a settlement ticks off.
struct Cashotrb : Table {
    Cashotrb();

    Text cashino{this, "cashino", 10};  ///< settlement number
    Text tradeno{this, "tradeno", 10};  ///< deduction number
    Number cshmark{this, "cshmark", 1}; ///< 1 ticked; only ticked rows are stored

    Tag traden{this, "traden", {tradeno}};
    Tag cashinot{this, "cashinot", {cashino, tradeno}};
};

extern const Cashout cashout;
extern const Cashotra cashotra;
extern const Cashotrb cashotrb;

extern const View cashout_v, cashout_sv, cashotra_v, cashotrb_v;

} // namespace pdvex::db
