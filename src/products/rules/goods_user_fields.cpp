#include "products/rules/goods_user_fields.h"

#include "schema/goods.h"

namespace pdvex {

UserFields goodsUserFields() {
    return userFieldsOf(db::goods,
                        {{5, '2', 180, 220}, {10, '3', 1, 81}, {1, '3', 343, 263}, {14, '3', 151, 264}});
}

} // namespace pdvex
