#include "framework/control.h"
#include "framework/form.h"
#include "framework/line_grid.h"
#include "framework/record_form.h"
#include "framework/theme.h"
#include "schema/orders.h"
#include "support/story.h"

namespace pdvex::test {
namespace {

using namespace db;

std::vector<Option> rooms() {
    return {{"成品倉", "A"}, {"原料倉", "B"}};
}

/// One control of every kind that takes the focus, on a form and in a grid.
class EveryControl : public RecordForm {
public:
    explicit EveryControl(const Opening& opening) : RecordForm(opening, "every", "每一種欄位", manucmd_v) {
        Lines& lines = draft().addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno)});
        setContent(
            Column{
                Row{field(manucmd.tradeno, "單號").main(),
                    field(manucmd.datatype, "來源").options({"一般", "重工", "計劃"}),
                    field(manucmd.badmark, "考慮耗損率")},
                Row{field(manucmd.stno, "庫別").dropDown(rooms), field(manucmd.checkman, "覆核").combo(rooms),
                    field(manucmd.bomtype, "展料").spin(1, 2),
                    Command{.name = "explode", .caption = "計算", .action = [] {}}},
                grid(lines, {field(manucmdi.goodno, "材料"), field(manucmdi.stno, "領料庫別").dropDown(rooms),
                             field(manucmdi.mopqty, "選取").tick(),
                             shown(manucmdi.work_no, "明細").button([](Record&) {})}),
            },
            {});
    }
};

class Focus : public Story {
protected:
    Focus() { screens.addScreen<EveryControl>("every"); }

    Form& form() const { return *bench().opened("every"); }
    void moveTo(const QString& control) {
        perform([this, control] { ASSERT_TRUE(form().moveTo(control)) << control.toStdString(); });
    }
    /// Pixels of the ink that shows the focus, which is the text boxes' own.
    static int inkOf(const QImage& picture) {
        const QColor ink = pdvex::focusInk();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                count += std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                             std::abs(pixel.blue() - ink.blue()) <
                         60;
            }
        }
        return count;
    }
    /// How much more of that ink the widget shows with the focus than without it.
    int gainedInk(const QString& control, const std::function<QImage()>& picture) {
        moveTo(control == "tradeno" ? "checkman" : "tradeno");
        const int without = inkOf(picture());
        moveTo(control);
        return inkOf(picture()) - without;
    }
    QImage pictureOf(const QString& control) const {
        return form().control(control)->widget()->grab().toImage();
    }
    QImage currentCell() const {
        RowsView& view = dynamic_cast<LineGrid&>(*form().control("xbrowse1")).view();
        const QRect cell = view.visualRect(view.currentIndex()).translated(view.viewport()->pos());
        return view.grab(cell.adjusted(-1, -1, 1, 1)).toImage();
    }
};

TEST_F(Focus, EveryKindOfControlShowsThatItHasTheFocus) {
    perform([this] { bench().open("every"); });
    click("新增");
    // Enough for a line along each side of the smallest of them.
    constexpr int kRing = 40;
    for (const char* control : {"tradeno", "datatype", "badmark", "stno", "checkman", "bomtype", "explode"}) {
        EXPECT_GE(gainedInk(control, [&] { return pictureOf(control); }), kRing) << control;
        screenshot(QString("focus-%1").arg(control));
    }

    moveTo("xbrowse1");
    type("M1");
    for (const char* heading : {"材料", "領料庫別", "選取", "明細"}) {
        clickCell(0, heading);
        const QImage focused = currentCell();
        moveTo("tradeno");
        EXPECT_GE(inkOf(focused) - inkOf(currentCell()), kRing) << heading;
        clickCell(0, heading);
        screenshot(QString("focus-cell-%1").arg(heading));
    }
}

} // namespace
} // namespace pdvex::test
