#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A bank account that cheques are drawn on.
struct Account : Table {
    Account();

    Text accno{this, "accno", 10};     ///< account code
    Text accname{this, "accname", 30}; ///< the bank's name
    Text itemno{this, "itemno", 8};
    Text kindno{this, "kindno", 5};
    Text bkaccno{this, "bkaccno", 25};
    Text baabbr{this, "baabbr", 10};
    Number safecash{this, "safecash", 14, 4};
    Number cash{this, "cash", 14, 4};
    Text contact{this, "contact", 20};
    Text tel{this, "tel", 20};
    Text address{this, "address", 60};
    Memo remark{this, "remark"};
    Text curtype{this, "curtype", 3};
    Number exrate{this, "exrate", 10, 4};

    Tag accountn{this, "accountn", {accno}};
    Tag accn{this, "accn", {accno}};
};

/// A bank entry. Only the purchase-and-sales program uses these.
struct Bankio : Table {
    Bankio();

    Text tradeno{this, "tradeno", 10};
    Text accno{this, "accno", 10};
    Text bkaccno{this, "bkaccno", 25};
    Text baabbr{this, "baabbr", 10};
    Memo rem{this, "rem"};

    Tag bankion{this, "bankion", {tradeno}};
};

/// A cheque paid out.
struct Checkout : Table {
    Checkout();

    Text cashino{this, "cashino", 10};    ///< settlement number
    Text checkno{this, "checkno", 10};    ///< cheque number
    Number amount{this, "amount", 14, 4}; ///< face amount
    Date cashdate{this, "cashdate"};      ///< first day it can be cashed
    Text paybank{this, "paybank", 20};    ///< payment note
    Text accno{this, "accno", 10};        ///< paying bank account
    Number outchk{this, "outchk", 1};     ///< 1 on the cheques of settlements
    Text supno{this, "supno", 10};        ///< subcontractor
    Date datadate{this, "datadate"};      ///< settlement date
    Text chksname{this, "chksname", 40};  ///< payee
    Date indate{this, "indate"};
    Number ckcond{this, "ckcond", 1};
    Memo remark{this, "remark"};
    Logical outplace{this, "outplace"}; ///< out-of-town cheque
    Text gaaccno{this, "gaaccno", 10};
    Date bkdate{this, "bkdate"};
    Number bkmark{this, "bkmark", 1};
    Number cashday{this, "cashday", 3};
    Date pcashdate{this, "pcashdate"};

    Tag checkoutn{this, "checkoutn", {cashino}};
    Tag checkoutd{this, "checkoutd", {cashdate}};
    Tag checkoutdd{this, "checkoutdd", {datadate}};
    Tag checkouto{this, "checkouto", {checkno}};
};

extern const Account account;
extern const Bankio bankio;
extern const Checkout checkout;

extern const View account_sv, checkout_v;

} // namespace pdvex::db
