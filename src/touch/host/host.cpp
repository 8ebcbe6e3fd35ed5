/*
 * Finds a host's pads by container name. A pad has to be added before it is asked for, because a
 * missing one throws, and adding a container again replaces its pad.
 */
#include "touch/host/host.h"

namespace pdvex::touch {

Order::Order() : header(orderHeader()), lines(orderLines().shape()) {}

Order::Order(const Table& headerTable, const Table& lineTable)
    : header(headerTable), lines(lineTable.shape()) {}

Pad& Host::pad(const QString& container) {
    auto found = pads_.find(container);
    if (found == pads_.end())
        throw Error("the screen has no pad " + container);
    return found->second;
}

Pad& Host::addPad(const QString& container, const QString& prefix, int count) {
    return pads_.insert_or_assign(container, Pad(prefix, count)).first->second;
}

} // namespace pdvex::touch
