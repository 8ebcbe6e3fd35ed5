/*
 * Ties the goods table to its user-defined fields' settings.
 */
#include "products/rules/goods_user_fields.h"

#include "schema/goods.h"

namespace pdvex {

UserFields goodsUserFields() {
    return userFieldsOf(db::goods, Settings::kGoodsUserFieldsAt);
}

} // namespace pdvex
