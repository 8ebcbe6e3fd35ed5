/*
 * Fills a form with rows for the selected items, in blocks that each start with a showWhile()
 * condition. Rows read their value from first() and write it to the whole selection, through
 * change() or, for positions and sizes, ofRect(). Both end in Draft::edit(). The helpers of() and
 * ofRect() wrap a member pointer or a rectangle accessor as a Property. Since first() needs a
 * selection, the condition of each row with an editor must be false while nothing is selected.
 */
#include "output/designer/item_form.h"

#include "output/designer/editing/expressions.h"
#include "output/designer/editing/item_edits.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

namespace pdvex::designer {
namespace {

using enum Item::Kind;
using report::Look;

// These two overloads let of() take members of the item and of its look alike: &Item::text picks
// this one, &Look::bold the next. The auto& result stays const for a const item, so one function
// serves both reading and writing.
template <class Value>
auto& memberOf(auto& item, Value Item::*member) {
    return item.*member;
}

template <class Value>
auto& memberOf(auto& item, Value Look::*member) {
    return item.look.*member;
}

// A style that has no caption here is shown under its own name.
QString styleCaption(const QString& style) {
    static const QHash<QString, QString> captions{
        {"text", "一般文字"}, {"company", "公司名稱"}, {"title", "報表名稱"}, {"caption", "表格標題"},
        {"cell", "表格內容"}, {"group", "群組標題"},   {"total", "合計"},     {"rule", "線條"}};
    return captions.value(style, style);
}

} // namespace

ItemForm::ItemForm(Draft& draft, const QString& programFolder) : draft_(draft) {
    showWhile([this] { return draft_.design().selection.empty(); });
    addNote(
        "請在左邊點選要修改的項目。\n\n要新增項目，先按上方的「文字」、「欄位」等按鈕，再到版面上點一下或拖出大小。");
    addContentRows(programFolder);
    addNumberRows();
    addLookRows();
    addPlaceRows();
}

void ItemForm::addContentRows(const QString& programFolder) {
    showWhile(oneIs({Label}));
    addRow("文字", text(of("label", &Item::text), "{欄位} 會換成欄位的內容"));

    showWhile(oneIs({Field, Picture, Barcode}));
    addRow("欄位/運算式",
           suggestedText(of("expression", &Item::text), [this] { return suggestions(draft_.design()); }));

    showWhile(oneIs({Picture}));
    auto* browse = new QPushButton("選擇圖片檔...");
    browse->setAutoDefault(false);
    addRow({}, browse);
    connect(browse, &QPushButton::clicked, this, [=, this] {
        const QString file = QFileDialog::getOpenFileName(this, "選擇圖片檔", programFolder,
                                                          "圖片 (*.jpg *.jpeg *.png *.bmp *.gif)");
        // A file below the program folder is stored relative to it, for instance as
        // pictures/logo.png. One outside would start with "..", so it keeps its full path. If the
        // dialog is cancelled, `file` is empty and nothing changes.
        const QString relative = QDir(programFolder).relativeFilePath(file);
        if (!file.isEmpty())
            change({}, [&](Item& item) { item.text = quoted(relative.startsWith("..") ? file : relative); });
    });
}

void ItemForm::addNumberRows() {
    // Decimals concern fields, and labels with a {placeholder}. The brace test looks at the first
    // item only. texts() must stand first: it is false for an empty selection and so keeps first()
    // from being called.
    showWhile([this, texts = allAre({Label, Field})] {
        return texts() && (first().kind == Field || first().text.contains('{'));
    });
    std::vector<Choice> decimals{{"不指定", ""},
                                 {"同數量", "cQtydec"},
                                 {"同單價", "cPridec"},
                                 {"同金額", "cAmodec"},
                                 {"同用量", "cBomdec"}};
    // Fixed counts 0 to 6 are stored as text, because the same member also holds names such as
    // cQtydec.
    for (int count = 0; count <= 6; ++count)
        decimals.push_back({QString("%1 位").arg(count), QString::number(count)});
    addRow("小數位數", {choice(of("decimals", &Item::decimals), [decimals] { return decimals; }),
                        flag(of("blankZero", &Item::blankZero), "零不印")});

    showWhile(allAre({Field}));
    addRow("合計", choice(of("total", &Item::total), {"不合計", "加總", "筆數"}));

    showWhile([this, fields = allAre({Field})] { return fields() && first().total != report::Total::None; });
    // The choices are built anew at each refresh, as groups can come and go while the form is
    // open. A group with an empty `by` is left out, since its value could not tell it from the
    // other entries.
    addRow("合計範圍", choice(of("per", &Item::per), [this] {
               std::vector<Choice> choices{{"依所在區段", ""}, {"整份報表", "report"}, {"每一頁", "page"}};
               for (const report::Group& group : draft_.design().layout.groups)
                   if (!group.by.isEmpty())
                       choices.push_back({"群組 " + group.by, group.by});
               return choices;
           }));
}

void ItemForm::addLookRows() {
    showWhile(allAre({Label, Field}));
    const Property<QString> style{"style", [this] { return first().style; },
                                  [this](const QString& name) {
                                      // Picking a style stores its name and also copies its look
                                      // into each selected item. This overwrites font, size and
                                      // other look values that were set by hand; the rows below
                                      // can then change the copy without touching the style.
                                      change({}, [&](Item& item) {
                                          item.style = name;
                                          item.look = draft_.design().layout.styles[name];
                                      });
                                  }};
    addRow("樣式", choice(style, [this] {
               std::vector<Choice> choices;
               for (const QString& name : draft_.design().layout.styles.keys())
                   choices.push_back({styleCaption(name), name});
               return choices;
           }));

    // The font families are read once, when the form is built, and the lambda below hands out that
    // list.
    std::vector<Choice> fonts{{"預設字型", ""}};
    for (const QString& family : QFontDatabase::families())
        fonts.push_back({family, family});
    addRow("字型", choice(of("font", &Look::font), [fonts] { return fonts; }));
    addRow("大小", number(of("size", &Look::size), 3, 200, 1, " 點"));
    addRow({}, {flag(of("bold", &Look::bold), "粗體"), flag(of("italic", &Look::italic), "斜體"),
                flag(of("underline", &Look::underline), "底線")});
    addRow("對齊", choice(of("align", &Look::align), {"自動 (數字靠右)", "靠左", "置中", "靠右"}));
    addRow("內容太長時", choice(of("overflow", &Item::overflow), {"縮小字體", "在框內換行", "換行並加高"}));

    showWhile(allAre({Label, Field, Line, Box}));
    addRow("框線粗細", number(of("lineWidth", &Look::lineWidth), 0, 10, 2, " mm"));
}

void ItemForm::addPlaceRows() {
    showWhile([this] { return !draft_.design().selection.empty(); });
    // moveLeft and moveTop shift the rectangle and keep its size, whereas setLeft would move one
    // edge only. With left 10 and width 30, entering 15 gives 15 to 45, not 15 to 40.
    addRow("左 / 上", {length(ofRect("left", &QRectF::left, &QRectF::moveLeft)),
                       length(ofRect("top", &QRectF::top, &QRectF::moveTop))});
    addRow("寬 / 高", {length(ofRect("width", &QRectF::width, &QRectF::setWidth)),
                       length(ofRect("height", &QRectF::height, &QRectF::setHeight))});
    addRow("列印條件", text(of("when", &Item::when), "空白表示一律列印"));
}

// Finds the two editors by the object names that bind() gave them, and takes the one that is on
// show. A widget on a hidden tab is not visible, so the form's tab must be in front before this is
// called; otherwise nothing gets the focus.
void ItemForm::focusContent() {
    for (QLineEdit* edit :
         {findChild<QLineEdit*>("label"), findChild<QComboBox*>("expression")->lineEdit()}) {
        if (edit->isVisible()) {
            edit->setFocus();
            edit->selectAll();
        }
    }
}

// The test is evaluated at each refresh against the draft's current selection, through a reference
// that needs the draft to outlive the form. The check for an empty selection matters, because
// all_of is true for an empty range and the rows would then call first().
std::function<bool()> ItemForm::allAre(std::vector<Item::Kind> kinds) const {
    return [&design = draft_.design(), kinds] {
        return !design.selection.empty() && std::ranges::all_of(design.selection, [&](ItemId id) {
            return std::ranges::count(kinds, design[id].kind) > 0;
        });
    };
}

std::function<bool()> ItemForm::oneIs(std::vector<Item::Kind> kinds) const {
    return [this, all = allAre(kinds)] { return draft_.design().selection.size() == 1 && all(); };
}

// One Draft::edit() call covers the whole selection, so the items change together.
void ItemForm::change(const QString& run, const std::function<void(Item&)>& edit) {
    draft_.edit(
        [&](Design& design) {
            for (const ItemId id : design.selection)
                edit(design[id]);
        },
        run);
}

// The getter looks up first() at each call, so the Property stays valid when the selection
// changes. The setter gives the same value to every selected item.
template <class Value, class Owner>
Property<Value> ItemForm::of(const QString& name, Value Owner::*member) {
    return {name, [=, this] { return memberOf(first(), member); },
            [=, this](Value value) { change(name, [&](Item& item) { memberOf(item, member) = value; }); }};
}

Property<double> ItemForm::ofRect(const QString& name, qreal (QRectF::*get)() const,
                                  void (QRectF::*set)(qreal)) {
    // Each item starts from its own rectangle, and only the edited side is replaced. Items at left
    // 10 and 40 are both asked to go to 20 when 20 is entered, with their widths kept. The result
    // goes through placeItem() instead of being assigned directly.
    const auto place = [set](Design& design, double value) {
        for (const ItemId id : design.selection) {
            QRectF rect = design[id].rect;
            (rect.*set)(value);
            placeItem(design, id, rect);
        }
    };
    return {name, [=, this] { return (first().rect.*get)(); },
            [=, this](double value) { draft_.edit([&](Design& design) { place(design, value); }, name); }};
}

} // namespace pdvex::designer
