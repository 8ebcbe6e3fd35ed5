/*
 * Edits whole bands and groups of a design, and supplies the starting layout and the captions.
 * Bands are reached through Design's index operator, so group bands need an existing group. Edits
 * that add, clear or remove a band also reset the selection, whose items are known only by
 * position.
 */
#include "output/designer/editing/band_edits.h"

#include "platform/report/layout_file.h"

namespace pdvex::designer {
namespace {

constexpr double kNewBandHeight = 8;

// Expects the group to hold its new expression already: a group still found under `from` is then
// another one, and the totals stay with it.
void renameTotals(Design& design, const QString& from, const QString& to) {
    // While an expression is typed, it may for a moment spell one of the other ranges.
    if (from.isEmpty() || from == "report" || from == "page" ||
        std::ranges::count(design.layout.groups, from, &report::Group::by) > 0)
        return;
    for (const ItemId id : design.items())
        if (design[id].per == from)
            design[id].per = to;
}

} // namespace

Layout newLayout(const QString& path) {
    const bool isLabel = path.endsWith(".lbx", Qt::CaseInsensitive);
    return report::parseLayout(isLabel ? R"({"across": 2, "detail": {"height": 38}})"
                                       : R"({"heading": {"title": "報表名稱"}, "detail": {"height": 6}})",
                               path);
}

QString bandCaption(const Design& design, BandId id) {
    static const QStringList captions{"報表首", "頁首", "群組首", "明細", "群組尾", "報表尾", "頁尾"};
    const QString caption = captions[int(id.kind)];
    if (!id.ofGroup())
        return caption;
    // One call of arg() fills all three places at once, so a percent sign in the expression is not
    // taken for a place.
    return QString("%1 %2  %3")
        .arg(caption, QString::number(id.group + 1), design.layout.groups[id.group].by)
        .trimmed();
}

bool isInUse(const Design& design, BandId id) {
    return id.kind == BandKind::Detail || design[id].height > 0 || !design[id].items.empty();
}

void addBand(Design& design, BandId id) {
    design[id].height = kNewBandHeight;
    design.selection.clear();
    design.currentBand = id;
}

void removeBand(Design& design, BandId id) {
    design[id] = {};
    design.selection.clear();
    design.currentBand = {};
}

// The items win over the page limit: asking for 5 when an item ends at 12 gives 12.
void setBandHeight(Design& design, BandId id, double height) {
    height = std::clamp(height, 0.0, design.layout.paper.bodyHeight());
    for (const Item& item : design[id].items)
        height = std::max(height, item.rect.normalized().bottom());
    design[id].height = tidy(height);
}

void addGroup(Design& design) {
    const int group = int(design.layout.groups.size());
    design.layout.groups.emplace_back();
    addBand(design, {BandKind::GroupFooter, group});
    // The header comes last so that it ends up as the current band.
    addBand(design, {BandKind::GroupHeader, group});
}

void setGroupExpression(Design& design, int group, const QString& by) {
    renameTotals(design, std::exchange(design.layout.groups.at(group).by, by), by);
}

// Emptying the expression first also empties the range of the totals that named it, unless another
// group has the same one.
void removeGroup(Design& design, int group) {
    setGroupExpression(design, group, {});
    design.layout.groups.erase(design.layout.groups.begin() + group);
    design.selection.clear();
    design.currentBand = {};
}

} // namespace pdvex::designer
