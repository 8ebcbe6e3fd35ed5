/*
 * Ties the customer table and the supplier table each to its own place in the settings for
 * user-defined fields.
 */
#include "masters/rules/party_user_fields.h"

#include "schema/parties.h"

namespace pdvex {

UserFields customerUserFields() {
    return userFieldsOf(db::ctm, Settings::kCustomerUserFieldsAt);
}

UserFields supplierUserFields() {
    return userFieldsOf(db::sup, Settings::kSupplierUserFieldsAt);
}

} // namespace pdvex
