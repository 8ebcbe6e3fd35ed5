/*
 * Exercises the designer's editing functions without a window: free functions that change a Design
 * in place, the Draft that wraps them for undo, and the sample rows used for a preview. The
 * editing tests take a fresh layout from twoColumns(), put ids into the selection, call one
 * function and read the result back through design[id]. An id is a band plus an index into its
 * items, so it stops naming the same item once an earlier one is removed.
 */
#include "output/designer/editing/band_edits.h"
#include "output/designer/editing/draft.h"
#include "output/designer/editing/expressions.h"
#include "output/designer/editing/item_edits.h"
#include "output/designer/editing/sample_feed.h"
#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace pdvex::designer {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr BandId kHeader{BandKind::PageHeader}, kDetail{BandKind::Detail};
constexpr ItemId kCaption{kHeader, 0}, kCode{kDetail, 0}, kQuantity{kDetail, 1};

/// 190 mm between the margins.
Design twoColumns() {
    // The caption starts at 50.3, off the half-millimetre grid, so a snap to it can be told from a
    // snap to the grid.
    return {.layout = report::parseLayout(R"({
        "pageHeader": {"height": 20, "items": [{"label": "數量", "at": [50.3, 10, 20, 7], "style": "caption"}]},
        "detail": {"height": 8, "items": [
            {"field": "goodno", "at": [10, 0, 30, 6], "style": "cell"},
            {"field": "qty", "at": [40, 1, 20, 6], "style": "cell", "decimals": 2}]}})",
                                          "test")};
}

TEST(ItemEdits, ItemsMoveTogetherAndStopAtTheEdges) {
    Design design = twoColumns();
    design.selection = {kCode, kQuantity};
    // The two items span 10 to 60 across and 0 to 7 down in a band 8 high, so the step is cut to
    // (-10, 1) for both and their distance stays the same.
    moveSelected(design, {-50, 50});
    EXPECT_EQ(design[kCode].rect, QRectF(0, 1, 30, 6));
    EXPECT_EQ(design[kQuantity].rect, QRectF(30, 2, 20, 6));
    moveSelected(design, {500, -50});
    EXPECT_EQ(design[kQuantity].rect, QRectF(170, 1, 20, 6));
}

TEST(ItemEdits, AnItemThatANarrowerPaperLeftOutsideCanBeBroughtBack) {
    Design design = twoColumns();
    design.layout.paper.size = {60, 100};
    design.selection = {kQuantity};
    moveSelected(design, {5, 0});
    // The step of +5 was refused because the item already lies past the edge, and this one counts
    // in full: 40 - 1 = 39. Clamping into the paper would make the item jump.
    moveSelected(design, {-1, 0});
    EXPECT_EQ(design[kQuantity].rect.left(), 39);
}

TEST(ItemEdits, ResizingNeverTurnsAnItemOverAndGrowsItsBand) {
    // Each case holds the dragged edges, the step, the expected rectangle and the expected band
    // height, starting from {40, 1, 20, 6}. The opposite edge stays put: the left edge dragged by
    // 99 stops at 59, leaving 1 mm before 60.
    const std::tuple<Qt::Edges, QPointF, QRectF, double> cases[] = {
        {Qt::RightEdge | Qt::BottomEdge, {5, 5}, {40, 1, 25, 11}, 12},
        {Qt::RightEdge | Qt::BottomEdge, {-99, -99}, {40, 1, 1, 1}, 8},
        {Qt::LeftEdge | Qt::TopEdge, {-99, -99}, {0, 0, 60, 7}, 8},
        {Qt::LeftEdge | Qt::TopEdge, {99, 99}, {59, 6, 1, 1}, 8},
        {Qt::BottomEdge, {0, 999}, {40, 1, 20, 276}, 277},
        {Qt::RightEdge, {999, 5}, {40, 1, 150, 6}, 8},
    };
    for (const auto& [edges, by, rect, height] : cases) {
        Design design = twoColumns();
        design.selection = {kQuantity};
        resizeSelected(design, edges, by);
        EXPECT_EQ(design[kQuantity].rect, rect);
        // The band grows to the item's bottom, 1 + 11 = 12, but does not shrink below its 8 when
        // the item gets smaller.
        EXPECT_EQ(design[kDetail].height, height);
    }
}

TEST(ItemEdits, ADraggedEdgeLinesUpWithAnItemOfAnotherBandElseWithTheGrid) {
    Design design = twoColumns();
    design.selection = {kQuantity};
    const QRectF rect = design[kQuantity].rect;
    // The right edge would land at 60 + 9.9 = 69.9, close to the caption's right edge at 70.3, so
    // the step becomes 10.3. At 64.4 no edge is near and the grid gives 64.5.
    EXPECT_EQ(snappedStep(design, rect, Qt::RightEdge, {9.9, 0}), QPointF(10.3, 0));
    EXPECT_EQ(snappedStep(design, rect, Qt::RightEdge, {4.4, 1.1}), QPointF(4.5, 1));
}

TEST(ItemEdits, RemovingSeveralTakesExactlyThose) {
    Design design = twoColumns();
    addItem(design, Item::Kind::Field, kDetail, {70, 5, 0, 0});
    const Item added = design[*design.selection.begin()];
    EXPECT_EQ(added.style, "cell");
    // An empty size becomes 25 by 6, and the top is pulled up from 5 to 2 so that the item ends at
    // the band's 8.
    EXPECT_EQ(added.rect, QRectF(70, 2, 25, 6));

    // Indexes 0 and 1 go from the same band. Removing 0 first without allowing for the shift would
    // make 1 hit the added item.
    design.selection = {kCaption, kCode, kQuantity};
    removeSelected(design);
    EXPECT_THAT(design[kDetail].items, ElementsAre(added));
    EXPECT_TRUE(design[kHeader].items.empty());
}

TEST(BandEdits, TotalsFollowTheirGroup) {
    Design design = twoColumns();
    addGroup(design);
    setGroupExpression(design, 0, "stno");
    design[kQuantity].per = "stno";
    setGroupExpression(design, 0, "goodno");
    EXPECT_EQ(design[kQuantity].per, "goodno");
    removeGroup(design, 0);
    // Equality of the whole layout also demands that the quantity no longer names the removed
    // group.
    EXPECT_EQ(design.layout, twoColumns().layout);
}

TEST(Draft, UndoesARunAsOneStepAndKnowsWhenItIsAsSaved) {
    Draft draft(twoColumns().layout);
    // Edits that pass the same key in a row merge into one undo step; markSaved() ends the run, so
    // the third nudge is a step of its own.
    const auto nudge = [&] { draft.edit([](Design& design) { moveSelected(design, {0.1, 0}); }, "keys"); };
    const auto left = [&] { return draft.design()[kCode].rect.left(); };
    draft.select({kCode}, kDetail);
    nudge();
    nudge();
    draft.markSaved();
    nudge();
    draft.edit(removeSelected);

    draft.undo();
    EXPECT_EQ(draft.design().selection, Selection{kCode});
    EXPECT_TRUE(draft.isModified());
    draft.undo();
    EXPECT_FALSE(draft.isModified());
    draft.undo();
    EXPECT_EQ(left(), 10);
    EXPECT_FALSE(draft.canUndo());
    draft.redo();
    EXPECT_EQ(left(), 10.2);
    nudge();
    EXPECT_FALSE(draft.canRedo());
}

TEST(SampleFeed, FindsTheNamesThatExpressionsRead) {
    // Names are compared without case and keep their first spelling, so QTY adds nothing. Function
    // names, string contents, 1e3, Math and true are skipped.
    EXPECT_THAT(namesIn({"qty * Price + QTY", "trim(goods.spec).length > 1e3 ? 'it\\'s long' : rem.slice(1)",
                         "Math.abs(datadate.year) == true"}),
                ElementsAre("qty", "Price", "goods.spec", "rem", "datadate"));
}

TEST(SampleFeed, FillsGroupsTotalsRelatedRowsAndBarcodes) {
    // Multiplying by 0 makes the amount 5 whatever sample value unheard receives, so 20.00 is the
    // sum over four rows.
    const Design design{.layout = report::parseLayout(R"({
        "fields": [[["公司", "_xtitle"], ["單號", "cTradeno"]]],
        "groups": [{"by": "stno", "caption": "庫別 {stno}", "subtotal": "小計"}],
        "columns": [["品名", "goods.goodname", 30], ["金額", "unheard * 0 + 5", 30, "places", "sum"]],
        "detail": {"items": [{"barcode": "goods.spec", "at": [0, 0, 40, 3]}]}})",
                                                      "test")};
    const auto page =
        report::paginate(design.layout, "test", sampleFeed(design, {{"_xtitle", "大同"}})).pages.at(0);
    QStringList texts;
    for (const report::PlacedText& text : page.texts)
        texts << text.text;
    EXPECT_THAT(texts, IsSupersetOf({"大同", "A001", "庫別 A002", "範例5", "20.00"}));
    EXPECT_EQ(page.barcodes.at(1).text, "A002");
}

} // namespace
} // namespace pdvex::designer
