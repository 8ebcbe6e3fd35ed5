/*
 * Drives the layout designer through its window with mouse, keys and forms, on layouts in a
 * scratch site. Most checks go through saved(), which presses the save button and loads the file
 * again, so they cover the edit and its way to disk together. Positions are given in a band's own
 * coordinates, and at() turns them into pixels with the band heights in force at that moment, so
 * they must be computed after earlier drags have taken effect.
 */
#include "core/session.h"
#include "framework/workbench.h"
#include "output/designer/canvas.h"
#include "output/designer/layout_designer.h"
#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"
#include "schema/resources.h"
#include "support/doc_examples.h"
#include "support/story.h"

#include <QTest>

namespace pdvex::test {
namespace {

using designer::BandId;
using report::BandKind;
using report::Item;
using testing::HasSubstr;

constexpr BandId kHeader{BandKind::PageHeader}, kDetail{BandKind::Detail};
constexpr char kFile[] = "rpt/mine.frx";
constexpr char kAskToSave[] = "mine.frx 已經修改,是否存檔?";
constexpr char kLayout[] = R"({
    "printer": {"copies": 2},
    "pageHeader": {"height": 20, "items": [{"label": "數量", "at": [50, 5, 30, 8]}]},
    "detail": {"height": 15, "items": [
        {"field": "goodno", "at": [10, 2, 30, 8]},
        {"field": "qty", "at": [50, 2, 30, 8]}]}})";

class LayoutDesignerTest : public Story {
protected:
    void design(const QString& file) {
        // The tests go on clicking after this returns, while exec() is still running, so the
        // lambda holds its own copy of the file name.
        perform(
            [this, file] { designer::LayoutDesigner(session(), site.path(file), bench().window()).exec(); });
    }
    void designSample() {
        site.write(kFile, kLayout);
        design(kFile);
    }

    // The cast is unchecked: the widget named canvas has to be a designer::Canvas.
    designer::Canvas& canvas() { return static_cast<designer::Canvas&>(find("canvas")); }
    /// The pixel of a place in a band.
    QPoint at(BandId band, double x, double y) {
        return canvas().sheet().transformOf(band).map(QPointF(x, y)).toPoint();
    }

    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        // Events go to the top-level window, as those of a real mouse do, so the canvas offset is
        // added to both points. A stop halfway gives the drag a move before its end; with equal
        // points there is no movement and the result is a click.
        QWindow* window = front().windowHandle();
        const QPoint origin = canvas().mapTo(&front(), QPoint());
        perform([=] {
            QTest::mousePress(window, Qt::LeftButton, keys, origin + from);
            QTest::mouseMove(window, origin + (from + to) / 2);
            QTest::mouseMove(window, origin + to);
            QTest::mouseRelease(window, Qt::LeftButton, keys, origin + to);
        });
    }
    void clickOn(QPoint point, Qt::KeyboardModifiers keys = {}) { drag(point, point, keys); }

    void chooseForBands(const QString& entry) {
        click("區段與群組");
        choosePopup(entry);
    }

    report::Layout saved(const QString& file = kFile) {
        click("存檔");
        return report::loadLayout(site.path(file));
    }
};

TEST_F(LayoutDesignerTest, TheMouseMovesAndSizesItemsAndBands) {
    designSample();
    // The pointer travels by (-5, 3), which takes the item from (10, 2) to (5, 5).
    drag(at(kDetail, 25, 6), at(kDetail, 20, 9));
    EXPECT_EQ(saved().detail.items[0].rect, QRectF(5, 5, 30, 8));
    // The grip is the lower right corner, 5 + 30 across and 5 + 8 down.
    drag(at(kDetail, 35, 13), at(kDetail, 45, 18));
    EXPECT_EQ(saved().detail.items[0].rect, QRectF(5, 5, 40, 13));

    // The item at (50, 2) is held 15 right and 4 below its corner, so a drop at (115, 14) of the
    // header puts the corner at (100, 10). It leaves the detail list and is appended to the
    // header's.
    drag(at(kDetail, 65, 6), at(kHeader, 115, 14));
    const report::Layout moved = saved();
    EXPECT_EQ(moved.detail.items.size(), 1);
    EXPECT_EQ(moved.pageHeader.items.at(1).text, "qty");
    EXPECT_EQ(moved.pageHeader.items.at(1).rect, QRectF(100, 10, 30, 8));

    // The band's lower edge at 20 is gripped 1 below, so a pull of 10 gives 30. On the way back it
    // stops at 18, where the item just dropped ends: 10 + 8.
    drag(at(kHeader, 150, 21), at(kHeader, 150, 31));
    EXPECT_EQ(saved().pageHeader.height, 30);
    drag(at(kHeader, 150, 31), at(kHeader, 150, 1));
    EXPECT_EQ(saved().pageHeader.height, 18) << "no lower than its items";

    // Each of the five drags is one undo step, and the saves in between leave the history intact.
    for (int drags = 0; drags < 5; ++drags)
        press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(saved(), report::parseLayout(kLayout, kFile));
}

TEST_F(LayoutDesignerTest, KeysAndFormsActOnAllThatIsSelected) {
    designSample();
    // Starting on an empty place draws a selection frame. It covers 70 to 100 across, so it only
    // touches the caption and qty, which span 50 to 80; goodno ends at 40 and stays out.
    drag(at(kHeader, 100, 1), at(kDetail, 70, 5));
    // An arrow key moves by 0.5 and Shift with an arrow resizes by 0.5, hence left 50.5 and height
    // 8.5 for both items.
    press(Qt::Key_Right);
    press(Qt::SHIFT | Qt::Key_Down);
    click("bold");
    select("align", "置中");
    fill("size", "12"); // still being typed when the file is saved
    screenshot("designer_selection");

    const report::Layout layout = saved();
    for (const Item& item : {layout.pageHeader.items[0], layout.detail.items[1]}) {
        EXPECT_EQ(item.rect.left(), 50.5);
        EXPECT_EQ(item.rect.height(), 8.5);
        EXPECT_EQ(item.look, (report::Look{.size = 12, .bold = true, .align = report::Align::Center}));
    }
    EXPECT_EQ(layout.detail.items[0].look, report::Look());

    // Caption and qty are still selected. Control takes qty out and adds goodno, so Delete removes
    // the caption and goodno across two bands.
    clickOn(at(kDetail, 65, 6), Qt::ControlModifier);
    clickOn(at(kDetail, 25, 6), Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_THAT(saved().detail.items, ElementsAre(layout.detail.items[1]));
    EXPECT_THAT(saved().pageHeader.items, IsEmpty());
}

TEST_F(LayoutDesignerTest, AMissingFileStartsANewLayoutThatIsWrittenOnlyWhenSaved) {
    design("rpt/new.lbx");
    click("條碼");
    drag(at(kDetail, 5, 5), at(kDetail, 55, 15));
    type("goodno");
    click("線條");
    drag(at(kDetail, 5, 20), at(kDetail, 55, 22));
    click("紙張");
    // The tab ends the entry, so the value is taken before the next field is filled.
    fill("across", "3\t");
    fill("leftMargin", "300\t");
    answer("紙張扣除邊界後沒有可列印的範圍");
    chooseForBands("新增群組");
    fill("groupBy", "kindno");
    click("預覽");
    EXPECT_EQ(title(), "預覽 (內容為範例資料)");
    screenshot("designer_preview");
    press(Qt::Key_Escape);
    EXPECT_FALSE(QFile::exists(site.path("rpt/new.lbx")));

    const report::Layout layout = saved("rpt/new.lbx");
    // The refused margin of 300 must leave no trace: apart from across, the paper equals the
    // default one.
    EXPECT_EQ(layout.paper, report::Paper{.across = 3});
    EXPECT_EQ(layout.groups.at(0).by, "kindno");
    // The line was drawn from 20 down to 22 and is stored with height 0, as it is flattened to its
    // longer direction.
    EXPECT_THAT(layout.detail.items,
                ElementsAre(layout.newItem(Item::Kind::Barcode, "goodno", {5, 5, 50, 10}),
                            layout.newItem(Item::Kind::Line, {}, {5, 20, 50, 0})));
}

TEST_F(LayoutDesignerTest, LeavingAsksAboutChangesAndABrokenExpressionIsNotSaved) {
    designSample();
    clickOn(at(kDetail, 65, 6));
    fill("expression", "qty *");
    click("離開");
    answer(kAskToSave, "Cancel");
    click("離開");
    // Saving fails on the unfinished expression, so the designer stays open and has to be left
    // once more, this time without saving.
    answer(kAskToSave, "Yes");
    EXPECT_THAT(box().toStdString(), HasSubstr("「明細」區段的運算式「qty *」"));
    answer(box());

    click("離開");
    answer(kAskToSave, "No");
    EXPECT_FALSE(isShown("canvas"));
    EXPECT_EQ(site.read(kFile), kLayout);
}

TEST_F(LayoutDesignerTest, EveryShippedLayoutCanBePreviewed) {
    const QStringList files = QDir(site.path("rpt")).entryList({"*.frx", "*.lbx"}, QDir::Files);
    // An empty listing would let the loop pass without having previewed a single file.
    ASSERT_THAT(files, testing::Not(IsEmpty()));
    for (const QString& file : files) {
        design("rpt/" + file);
        click("預覽");
        ASSERT_EQ(box(), "");
        press(Qt::Key_Escape);
        click("離開");
    }
}

TEST_F(LayoutDesignerTest, TheManualsLayoutChange) {
    design("rpt/rpworkline.frx");
    click("欄位");
    clickOn(at({BandKind::Summary}, 100, 1));
    type("manwork");
    select("total", "加總");
    select("decimals", "同數量");
    // The exact place is typed in, since a click is only as precise as a pixel.
    fill("left", "63");
    fill("top", "1");
    // The page footer has to be switched on before an item can be placed in it.
    chooseForBands("頁尾");
    click("文字");
    clickOn(at({BandKind::PageFooter}, 0, 0));
    type("製表：{_xnowuser}");
    screenshot("designer_example");
    const report::Layout layout = saved("rpt/rpworkline.frx");

    // Each line of the manual's example must occur somewhere in the saved file; their order is not
    // checked.
    for (const QByteArray& line : docExample("rpt/rpworkline.frx").split('\n'))
        EXPECT_THAT(site.read("rpt/rpworkline.frx").toStdString(), HasSubstr(line.toStdString()));
    report::Feed feed{RowSet(db::workline.fields()),
                      session().globals().set("cBline_no", "").set("cEline_no", "")};
    // The two amounts add up to 1234.5, which the summary field prints as 1,234.50.
    feed.rows.append().set(db::workline.manwork, 1000);
    feed.rows.append().set(db::workline.manwork, 234.5_d);
    QStringList printed;
    const report::Document document = report::paginate(layout, {}, feed);
    for (const report::PlacedText& text : document.pages.at(0).texts)
        printed << text.text;
    EXPECT_THAT(printed, testing::IsSupersetOf({"1,234.50", "製表：SA"}));
}

} // namespace
} // namespace pdvex::test
