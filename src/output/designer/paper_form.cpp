/*
 * Builds the rows for paper size, margins and label columns, each bound to the paper in the
 * draft's layout. Setters pass through change(), which edits and checks a copy before the draft
 * sees it. The gap row shows only when there is more than one column, as one column has no gap.
 */
#include "output/designer/paper_form.h"

#include "platform/report/layout_keys.h"

namespace pdvex::designer {

using report::namedPapers;
using report::Paper;

PaperForm::PaperForm(Draft& draft) : draft_(draft) {
    // A size that matches no named paper reads as 自訂. The list lacks that entry, so choice() adds
    // it.
    const Property<QString> named{
        "paper", [this] { return namedPapers().key(paper().size, "自訂"); },
        [this](const QString& name) {
            // A name outside the table, such as 自訂, keeps the present size.
            change({}, [&](Paper& paper) { paper.size = namedPapers().value(name, paper.size); });
        }};
    addRow(
        "紙張", choice(named, [] {
            std::vector<Choice> choices;
            // A name with a space counts as landscape, and only its first word is shown: "A4 x"
            // would become "A4 橫向", and plain "A4" becomes "A4 直向".
            for (const QString& name : namedPapers().keys())
                choices.push_back({name.section(' ', 0, 0) + (name.contains(' ') ? " 橫向" : " 直向"), name});
            return choices;
        }));
    addRow("寬 / 高", {lengthOf("paperWidth", &Paper::size, &QSizeF::width, &QSizeF::setWidth),
                       lengthOf("paperHeight", &Paper::size, &QSizeF::height, &QSizeF::setHeight)});
    addRow("左 / 右邊界",
           {lengthOf("leftMargin", &Paper::margins, &QMarginsF::left, &QMarginsF::setLeft),
            lengthOf("rightMargin", &Paper::margins, &QMarginsF::right, &QMarginsF::setRight)});
    addRow("上 / 下邊界",
           {lengthOf("topMargin", &Paper::margins, &QMarginsF::top, &QMarginsF::setTop),
            lengthOf("bottomMargin", &Paper::margins, &QMarginsF::bottom, &QMarginsF::setBottom)});
    // The box has no decimals, so the cast to int drops nothing.
    addRow("標籤欄數", number({"across", [this] { return paper().across; },
                               [this](double count) {
                                   change("across", [&](Paper& paper) { paper.across = int(count); });
                               }},
                              1, 20, 0, " 欄"));

    showWhile([this] { return paper().across > 1; });
    addRow("欄距", length({"gap", [this] { return paper().gap; },
                           [this](double gap) { change("gap", [&](Paper& paper) { paper.gap = gap; }); }}));
    addNote("只需設計最左邊的一張標籤；標籤的高度就是明細區段的高度。");
}

// Works on a copy: if requireRoom() throws, the draft is untouched, and PropertyForm::enter()
// shows the error and puts the old value back in the editor.
void PaperForm::change(const QString& run, const std::function<void(Paper&)>& edit) {
    Paper changed = paper();
    edit(changed);
    changed.requireRoom();
    draft_.edit([&](Design& design) { design.layout.paper = changed; }, run);
}

// `part` picks the size or the margins, and `get` and `set` one side of it, so a single template
// serves both QSizeF and QMarginsF.
template <class Part>
QWidget* PaperForm::lengthOf(const QString& name, Part Paper::*part, qreal (Part::*get)() const,
                             void (Part::*set)(qreal)) {
    return length(
        {name, [=, this] { return (paper().*part.*get)(); },
         [=, this](double value) { change(name, [&](Paper& paper) { (paper.*part.*set)(value); }); }});
}

} // namespace pdvex::designer
