#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A node of the address tree: a county or city, a town, or a road.
struct Addr : Table {
    Addr();

    Text serno{this, "serno", 6};       ///< node number
    Text fatherno{this, "fatherno", 6}; ///< parent node; blank on the top level
    Text name{this, "name", 16};        ///< place name
    Text areano{this, "areano", 5};     ///< postal code
    Text type{this, "type", 4};         ///< '1' for a road, else '0'
    Text scoop{this, "scoop", 100};     ///< house numbers that the postal code covers

    Tag byNode{this, "by_node", {serno}, Tag::Private};
    Tag byParent{this, "by_parent", {fatherno}, Tag::Private};
};

extern const Addr addr;

extern const View addr_sv;

} // namespace pdvex::db
