/*
 * Sets up an order whose header and lines follow the standard tables or two given ones.
 */
#include "touch/host/order_host.h"

namespace pdvex::touch {

Order::Order() : header(orderHeader()), lines(orderLines().shape()) {}

Order::Order(const Table& headerTable, const Table& lineTable)
    : header(headerTable), lines(lineTable.shape()) {}

} // namespace pdvex::touch
