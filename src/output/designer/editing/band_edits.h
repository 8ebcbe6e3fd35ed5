#pragma once

#include "output/designer/editing/design.h"

namespace pdvex::designer {

/// What a file that does not exist yet starts with: the house heading and an empty detail band, or
/// one empty label.
Layout newLayout(const QString& path);

QString bandCaption(const Design& design, BandId id);
/// The detail band always is, so that there is somewhere to start.
bool isInUse(const Design& design, BandId id);

void addBand(Design& design, BandId id);
/// With its items.
void removeBand(Design& design, BandId id);
/// No lower than its items need, and no higher than the page.
void setBandHeight(Design& design, BandId id, double height);

/// Inside the groups that are there, with a header and a footer.
void addGroup(Design& design);
/// Totals that start again with the group keep to it when its expression changes.
void setGroupExpression(Design& design, int group, const QString& by);
void removeGroup(Design& design, int group);

} // namespace pdvex::designer
