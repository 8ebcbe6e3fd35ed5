/*
 * Translates band ids into the bands of a layout and lists bands and items in page order. Ids are
 * positions, not references, so removing a group or an item can make those behind it point
 * elsewhere. The editing functions rely on these lookups.
 */
#include "output/designer/editing/design.h"

namespace pdvex::designer {

Band& Design::operator[](BandId id) {
    switch (id.kind) {
    case BandKind::Title:
        return layout.title;
    case BandKind::PageHeader:
        return layout.pageHeader;
    case BandKind::GroupHeader:
        // at() throws for a group that does not exist.
        return layout.groups.at(id.group).header;
    case BandKind::GroupFooter:
        return layout.groups.at(id.group).footer;
    case BandKind::Summary:
        return layout.summary;
    case BandKind::PageFooter:
        return layout.pageFooter;
    case BandKind::Detail:
        break;
    }
    return layout.detail;
}

std::vector<BandId> Design::bands() const {
    const int groups = int(layout.groups.size());
    std::vector<BandId> all{{BandKind::Title}, {BandKind::PageHeader}};
    for (int group = 0; group < groups; ++group)
        all.push_back({BandKind::GroupHeader, group});
    all.push_back({BandKind::Detail});
    // Footers close the groups from the inside out: two groups give header 0, header 1, detail,
    // footer 1, footer 0.
    for (int group = groups - 1; group >= 0; --group)
        all.push_back({BandKind::GroupFooter, group});
    all.insert(all.end(), {{BandKind::Summary}, {BandKind::PageFooter}});
    return all;
}

std::vector<ItemId> Design::items() const {
    std::vector<ItemId> all;
    for (const BandId band : bands())
        for (int index = 0; index < std::ssize((*this)[band].items); ++index)
            all.push_back({band, index});
    return all;
}

double Design::widthOf(BandId id) const {
    return id.kind == BandKind::Detail ? layout.paper.detailWidth() : layout.paper.bodyWidth();
}

// Rounds to thousandths: 12.34567 becomes 12.346.
double tidy(double length) {
    return qRound64(length * 1000) / 1000.0;
}

} // namespace pdvex::designer
