/*
 * Binds the currency table to st; it has no view here.
 */
#include "schema/currencies.h"

namespace pdvex::db {

Currency::Currency() : Table("st", "currency") {}

const Currency currency;

} // namespace pdvex::db
