#include "masters/rules/party_user_fields.h"

#include "schema/parties.h"

namespace pdvex {

UserFields customerUserFields() {
    return userFieldsOf(db::ctm, {{5, '2', 256, 296}});
}

UserFields supplierUserFields() {
    return userFieldsOf(db::sup, {{5, '2', 301, 341}});
}

} // namespace pdvex
