/*
 * Binds the account, bank entry and cheque tables to ck, with a search view for accounts and a
 * view of the cheques under a settlement.
 */
#include "schema/cheques.h"

#include "schema/settlements.h"
#include "schema/view_kinds.h"

namespace pdvex::db {

Account::Account() : Table("ck", "account") {}
Bankio::Bankio() : Table("ck", "bankio") {}
Checkout::Checkout() : Table("ck", "checkout") {}

const Account account;
const Bankio bankio;
const Checkout checkout;

const View account_sv = searchView("account_sv", account.accno);
// The parent view belongs to settlements, joined on cashino; a row is updated by cashino plus
// checkno.
const View checkout_v = View("checkout_v", from(checkout))
                            .linesOf(cashout_v, cashout.cashino, checkout.cashino)
                            .updatable({checkout.cashino, checkout.checkno});

} // namespace pdvex::db
