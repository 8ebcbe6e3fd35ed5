#include "framework/control.h"
#include "framework/form.h"
#include "framework/grid_form.h"
#include "framework/line_grid.h"
#include "framework/record_form.h"
#include "framework/theme.h"
#include "schema/bills.h"
#include "schema/goods.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/resources.h"
#include "support/story.h"

#include <QLineEdit>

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

/// Lines with plain cells and a code cell after their first two columns.
class Lined : public RecordForm {
public:
    explicit Lined(const Opening& opening) : RecordForm(opening, "lined", "明細", manucmd_v) {
        Lines& lines = draft().addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno)});
        setContent(
            Column{field(manucmd.tradeno, "單號").main(),
                   grid(lines, {field(manucmdi.line_no, "項次").numbersLine(), field(manucmdi.goodno, "材料"),
                                key(manucmdi.work_no, "製程", "seekwork"), field(manucmdi.needqty, "需領"),
                                field(manucmdi.stno, "庫別")})},
            {});
    }
};

/// Refuses a blank checker before it writes, as the masters refuse a blank code.
class Checked : public RecordForm {
public:
    explicit Checked(const Opening& opening) : RecordForm(opening, "checked", "覆核", manucmd_v) {
        setContent(Row{field(manucmd.tradeno, "單號").main(), field(manucmd.checkman, "覆核")}, {});
    }

private:
    void beforeSave() override {
        if (record()[manucmd.checkman].isEmpty())
            throw Refusal("覆核不可空白");
    }
};

/// A whole table in a grid, which refuses a repeated code as the code tables do.
class Steps : public GridForm {
public:
    explicit Steps(const Opening& opening) : GridForm(opening, "steps", "工序", workno_v, workno.work_no) {
        setColumns({field(workno.work_no, "工序代號"), field(workno.workname, "名稱")});
    }

private:
    void checkStored() override { refuseRepeated(workno.work_no, "工序代號"); }
};

class Focus : public Story {
protected:
    Focus() {
        screens.addScreen<EveryControl>("every");
        screens.addScreen<Checked>("checked");
        screens.addScreen<Steps>("steps");
        screens.addScreen<Lined>("lined");
    }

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

/// A refusal before the writes, one inside them, and another workstation's change: each time the user carries
/// on typing where the save found them.
TEST_F(Focus, AfterARefusedSaveTheKeysGoOnWhereTheUserWasTyping) {
    perform([this] { bench().open("checked"); });
    click("新增");
    type("S1");
    press(Qt::Key_F3);
    answer("覆核不可空白");
    EXPECT_EQ(focus(), "tradeno");
    type("\n王");
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmd.tradeno, manucmd.checkman}), ElementsAre("S1|王"));

    given({{workno.work_no, "A"}, {workno.workname, "車削"}});
    given({{workno.work_no, "B"}, {workno.workname, "研磨"}});
    perform([this] { bench().open("steps"); });
    click("修改");
    fillCell(1, "工序代號", "A");
    press(Qt::Key_F3);
    answer("工序代號 A 重複");
    EXPECT_EQ(focus(), "work_no");
    EXPECT_EQ(currentRow(), 1);
    type("C\t");
    // Another workstation renames the step that this one renames too.
    Store& other = workstation(2).store();
    other.update(*other.find(workno.work_no, "A"),
                 Record(*other.find(workno.work_no, "A")).set(workno.workname, "粗車"));
    fillCell(0, "名稱", "精車");
    press(Qt::Key_F3);
    answer("存檔不成功!請重存!");
    EXPECT_EQ(focus(), "workname");
    EXPECT_EQ(currentRow(), 0);
    type("\t");
    press(Qt::Key_F3);
    answer("存檔完畢!");
    EXPECT_THAT(stored({workno.work_no, workno.workname}), ElementsAre("A|精車", "C|研磨"));
}

/// F3 saves and F5 goes to the document's number from the first two columns and from a code cell; a plain
/// cell further on ignores them, and the user saves from the code column.
TEST_F(Focus, InAGridTheFunctionKeysWorkInTheFirstTwoColumnsAndInCodeCells) {
    given({{workno.work_no, "A"}, {workno.workname, "車削"}});
    perform([this] { bench().open("lined"); });
    const struct {
        const char* heading;
        const char* name;
        bool takesKeys;
    } cases[] = {{"項次", "line_no", true},
                 {"材料", "goodno", true},
                 {"製程", "work_no", true},
                 {"需領", "needqty", false},
                 {"庫別", "stno", false}};
    for (int number = 1; const auto& [heading, name, takesKeys] : cases) {
        SCOPED_TRACE(heading);
        const QString document = QString("S%1").arg(number++);
        click("新增");
        type(document);
        press(Qt::Key_F6);
        clickCell(0, "材料");
        type("M1");
        clickCell(0, heading);
        press(Qt::Key_F5);
        EXPECT_EQ(focus(), QString(takesKeys ? "tradeno" : name));
        clickCell(0, heading);
        press(Qt::Key_F3);
        if (!takesKeys) {
            EXPECT_EQ(box(), "");
            EXPECT_EQ(focus(), QString(name));
            screenshot(QString("grid-keys-%1").arg(name));
            EXPECT_FALSE(stored({manucmd.tradeno}).contains(document));
            clickCell(0, "製程");
            press(Qt::Key_F3);
        }
        answer("存檔完畢!是否繼續", "No");
        EXPECT_TRUE(stored({manucmd.tradeno}).contains(document));
    }

    click("修改");
    clickCell(0, "製程");
    press(Qt::Key_F2);
    EXPECT_EQ(front().objectName(), "seekwork");
    type("\n");
    EXPECT_EQ(rows({"製程"}), QStringList({"A"}));
}

/// Clicks that land left of a right-aligned value, on it and past it.
class ClickingIn : public Story {
protected:
    enum Spot { LeftOfIt, OnIt, PastIt };

    void SetUp() override {
        Story::SetUp();
        setmark(113, "1"); // no question after a save
    }
    /// Clicks into the field, or into the cell of the grid's first row under that heading.
    void clickInto(const QString& control, const QString& heading, Spot spot) {
        QWidget* target = &find(control);
        QRect area = target->rect();
        if (!heading.isEmpty()) {
            auto* view = front().findChild<QTableView*>();
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                if (view->model()->headerData(column, Qt::Horizontal).toString() == heading)
                    area = view->visualRect(view->model()->index(0, column));
            }
            target = view->viewport();
        }
        const int ink = find(control).fontMetrics().horizontalAdvance(text(control));
        const int x = spot == LeftOfIt ? area.left() + 3
                      : spot == OnIt   ? area.right() - 4 - ink / 2
                                       : area.right() - 1;
        clickAt(*target, {x, area.center().y()});
    }
};

TEST_F(ClickingIn, AFieldThatHoldsNothingIsTypedOverWhereverItIsClicked) {
    given({{sup.supno, "S1"}, {sup.supname, "大同五金"}});
    given({{goods.goodno, "BOLT"}, {goods.goodname, "螺絲"}});
    given({{goods.goodno, "DESK"}, {goods.goodname, "書桌"}});
    given({{bom.prodno, "DESK"}});
    given({{bitem.prodno, "DESK"}, {bitem.goodno, "BOLT"}});

    struct Case {
        QString screen, command;
        QString before; ///< what was clicked last, if anything
        QString control, heading, typed, shown;
    };
    const QString suppliers = "廠商資料建立系統";
    const Case cases[] = {
        {suppliers, "新增", {}, "credit", {}, "12", "12"},
        {suppliers, "修改", {}, "credit", {}, "12", "12"},
        {suppliers, "修改", "二聯", "credit", {}, "12", "12"},
        {suppliers, "修改", "discrate", "credit", {}, "12", "12"},
        {suppliers, "新增", {}, "discrate", {}, "12", "12"},
        {suppliers, "修改", {}, "datadate", {}, "1130105", "113.01.05"},
        {suppliers, "修改", {}, "curtype", {}, "NT", "NT"},
        {"產品組立建立系統", "修改", {}, "bomqty", "標準用量", "12", "12"},
    };
    for (const Case& entry : cases) {
        for (const Spot spot : {LeftOfIt, OnIt, PastIt}) {
            const QString name =
                QString("%1 %2 %3 %4").arg(entry.command, entry.before, entry.control).arg(spot);
            SCOPED_TRACE(name.toStdString());
            menu(entry.screen);
            click(entry.command);
            if (!entry.before.isEmpty())
                click(entry.before);
            else if (!entry.heading.isEmpty())
                clickCell(0, "說明");
            clickInto(entry.control, entry.heading, spot);
            EXPECT_EQ(focus(), entry.control);
            if (&entry == cases && spot == LeftOfIt)
                screenshot("supplier-credit-clicked-left-of-its-zero");
            // A user may first switch the input method to English, with a key that types nothing.
            press(Qt::Key_Shift);
            type(entry.typed);
            EXPECT_EQ(text(entry.control), entry.shown);
            click("abortbtn");
            click("離開");
        }
    }

    // Any other value keeps the caret where the click put it, with nothing selected.
    menu(suppliers);
    click("修改");
    fill("credit", "5000");
    click("存檔");
    for (const auto& [spot, caret] : {std::pair(LeftOfIt, 0), {PastIt, 4}}) {
        click("修改");
        clickInto("credit", {}, spot);
        const auto& box = static_cast<const QLineEdit&>(find("credit"));
        EXPECT_EQ(box.cursorPosition(), caret);
        EXPECT_FALSE(box.hasSelectedText());
        click("abortbtn");
    }
}

} // namespace
} // namespace pdvex::test
