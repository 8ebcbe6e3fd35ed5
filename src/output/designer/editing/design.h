#pragma once

#include "platform/report/layout.h"
#include "platform/report/pages.h"

#include <set>

/// The layout designer. Lengths are millimetres unless they are said to be pixels.
namespace pdvex::designer {

using report::Band;
using report::BandKind;
using report::Item;
using report::Layout;

struct BandId {
    BandKind kind = BandKind::Detail;
    int group = 0; ///< of a group's header or footer

    bool ofGroup() const { return kind == BandKind::GroupHeader || kind == BandKind::GroupFooter; }
    auto operator<=>(const BandId&) const = default;
};

struct ItemId {
    BandId band;
    int index = 0;

    auto operator<=>(const ItemId&) const = default;
};

using Selection = std::set<ItemId>;

/// A layout with what the user has picked in it. Every editing operation is a function on this.
struct Design {
    Layout layout;
    Selection selection;
    BandId currentBand;

    Band& operator[](BandId id);
    const Band& operator[](BandId id) const { return const_cast<Design&>(*this)[id]; }
    Item& operator[](ItemId id) { return (*this)[id.band].items[id.index]; }
    const Item& operator[](ItemId id) const { return (*this)[id.band].items[id.index]; }

    /// Every band, used or not, from the top of the page down.
    std::vector<BandId> bands() const;
    std::vector<ItemId> items() const;
    /// The room for items: that of one label for the detail band.
    double widthOf(BandId id) const;
};

/// To the precision of a layout file, so that what is on show is what is saved.
double tidy(double length);

} // namespace pdvex::designer
