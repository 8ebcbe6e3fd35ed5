#include "output/designer/band_form.h"

#include "output/designer/editing/band_edits.h"
#include "output/designer/editing/expressions.h"

namespace pdvex::designer {
namespace {

auto& groupOf(auto& design) {
    return design.layout.groups[design.currentBand.group];
}

} // namespace

BandForm::BandForm(Draft& draft) : draft_(draft) {
    const QStringList purposes{"報表首只在第一頁的最上方印一次。",
                               "頁首印在每一頁的上方。",
                               "群組首印在每一組資料之前。",
                               "明細每一筆資料印一次。",
                               "群組尾印在每一組資料之後，可放小計。",
                               "報表尾在最後一筆資料之後印一次，可放合計。",
                               "頁尾印在每一頁的下方。"};
    addNote([&draft, purposes] { return purposes[int(draft.design().currentBand.kind)]; });
    addRow("高度",
           length(of<double>(
               "bandHeight", [](const Design& design) { return design[design.currentBand].height; },
               [](Design& design, double height) { setBandHeight(design, design.currentBand, height); })));
    addRow("列印條件",
           text(of<QString>(
                    "bandWhen", [](const Design& design) { return design[design.currentBand].when; },
                    [](Design& design, QString when) { design[design.currentBand].when = when; }),
                "空白表示一律列印"));

    showWhile([&draft] { return draft.design().currentBand.ofGroup(); });
    addRow("分組依據", suggestedText(of<QString>(
                                         "groupBy", [](const Design& design) { return groupOf(design).by; },
                                         [](Design& design, QString by) {
                                             setGroupExpression(design, design.currentBand.group, by);
                                         }),
                                     [&draft] { return suggestions(draft.design()); }));
    addRow({}, flag(of<bool>(
                        "newPage", [](const Design& design) { return groupOf(design).newPage; },
                        [](Design& design, bool on) { groupOf(design).newPage = on; }),
                    "每一組從新的一頁開始"));
    addRow({}, flag(of<bool>(
                        "repeatHeader", [](const Design& design) { return groupOf(design).repeatHeader; },
                        [](Design& design, bool on) { groupOf(design).repeatHeader = on; }),
                    "跨頁時重印群組首"));
    addNote("相鄰且分組依據相同的資料為一組；分組不會改變資料的順序。");
}

template <class Value>
Property<Value> BandForm::of(const QString& name, Value (*get)(const Design&), void (*set)(Design&, Value)) {
    return {name, [=, this] { return get(draft_.design()); },
            [=, this](Value value) { draft_.edit([&](Design& design) { set(design, value); }, name); }};
}

} // namespace pdvex::designer
