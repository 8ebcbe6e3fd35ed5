/*
 * Follows chart data from rows to finished pictures. Rows become a tab-separated data sheet, the
 * sheet is read back into series and categories, and a template says which chart kinds exist and
 * how large they are. The story tests then run site programs that call Gengraph, which stores the
 * charts in a table that a report can print. They also check that a missing template or unopened
 * table stops the program.
 */
#include "core/session.h"
#include "core/settings.h"
#include "core/site_programs.h"
#include "framework/start_program.h"
#include "output/charts/charts.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/paths.h"
#include "schema/goods.h"
#include "support/doc_examples.h"
#include "support/print_story.h"

#include <QDir>
#include <QTemporaryDir>

namespace pdvex::test {
namespace {

using db::goods;
using testing::HasSubstr;

RowSet stockRows(const std::vector<std::tuple<QString, double, double>>& rows) {
    const Text name("goodname", 20);
    const Number quantity("quantity", 13, 3), safeqty("safeqty", 13, 3);
    RowSet set(Fields{name, quantity, safeqty});
    for (const auto& [text, a, b] : rows)
        set.append()
            .set(name, text)
            .set(quantity, Decimal::fromDouble(a, 3))
            .set(safeqty, Decimal::fromDouble(b, 3));
    return set;
}

TEST(DataSheet, HoldsTheXNameThenEachRowRoundedToWholeNumbers) {
    // The halves show the rounding: 12.5 becomes 13 and, in the next check, -2.5 becomes -3, so
    // they go away from zero and not to the even neighbour.
    const RowSet rows = stockRows({{"螺絲 M3", 12.5, 3}, {"墊圈", 12.4, -2.5}});
    EXPECT_EQ(chartDataSheet(rows, "庫存", "goodname", {"quantity"}),
              " \t庫存\r\n螺絲 M3\t13\r\n墊圈\t12\r\n");
    // A column may be named twice, and the heading keeps its single title however many series
    // follow.
    EXPECT_EQ(chartDataSheet(rows, "庫存", "goodname", seriesNames(" quantity,safeqty,quantity ", 3)),
              " \t庫存\r\n螺絲 M3\t13\t3\t13\r\n墊圈\t12\t-3\t12\r\n");
    EXPECT_EQ(chartDataSheet(stockRows({}), "庫存", "goodname", {"quantity"}), " \t庫存\r\n");
    // Two names for three series leave the third empty, which is an error rather than a missing
    // column; a text column such as goodname is refused as well.
    EXPECT_THROW(chartDataSheet(rows, "庫存", "goodname", seriesNames("quantity,safeqty", 3)), Error);
    EXPECT_THROW(chartDataSheet(rows, "庫存", "goodname", {"goodname"}), Error);
}

TEST(DataSheet, SplitsTheSeriesAtTheirCommas) {
    EXPECT_EQ(seriesNames(" quantity, safeqty ", 1), QStringList{"quantity, safeqty"});
    // The last name takes all that remains, commas included, so asking for one series does not
    // split at all. Too few names are filled up with empty ones.
    EXPECT_EQ(seriesNames("a,b,c,d", 3), (QStringList{"a", "b", "c,d"}));
    EXPECT_EQ(seriesNames("a,b", 3), (QStringList{"a", "b", ""}));

    const DataSheet sheet = DataSheet::read(" \t庫存\r\n螺絲\t13\t3\r\n墊圈\t12\r\n");
    EXPECT_EQ(sheet.series, QStringList{"庫存"});
    EXPECT_EQ(sheet.categories, (QStringList{"螺絲", "墊圈"}));
    // Values are held per series, not per row: 13 and 12 form the first. The row for 墊圈 is one
    // value short and counts as 0 in the second.
    EXPECT_EQ(sheet.values, (std::vector<std::vector<double>>{{13, 12}, {3, 0}}));
}

TEST(ChartTemplate, TheShippedOneHoldsEveryShapeAndAMisspeltKeyIsTold) {
    const ChartTemplate shipped = loadChartTemplate(SHIPPED_LAYOUTS "/graphxy.json");
    QStringList shapes;
    for (const ChartKind& kind : shipped.kinds)
        shapes << kind.name + ' ' + ChartKind::word(kind.shape);
    EXPECT_EQ(shapes, (QStringList{"直條圖 bars", "橫條圖 sideBars", "堆疊直條圖 stackedBars", "折線圖 lines",
                                   "區域圖 areas", "圓餅圖 pie"}));
    EXPECT_EQ(shipped.size, QSizeF(160, 90));

    const QTemporaryDir folder;
    // Each call overwrites the same file, and it is closed before loading so that the text has
    // reached the disk.
    const auto loaded = [&](const QByteArray& json) {
        QFile file(folder.filePath("graphxy.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        return loadChartTemplate(file.fileName());
    };
    // Loading the example from the manual keeps the documentation and the loader in step.
    const ChartTemplate manual = loaded(docExample("rpt/graphxy.json"));
    ASSERT_EQ(manual.kinds.size(), 2);
    EXPECT_EQ(manual.kinds[1].title, "各項占比");
    try {
        loaded(R"({"charts": [{"name": "圓餅圖", "shap": "pie"}]})");
        ADD_FAILURE() << "a misspelt key passed";
    } catch (const Error& failure) {
        EXPECT_THAT(failure.message().toStdString(), HasSubstr("shap"));
    }
}

class Charts : public Story {
protected:
    void givenGoods(const QString& code, const QString& name, int quantity, int safe) {
        given({{goods.goodno, code},
               {goods.goodname, name},
               {goods.quantity, quantity},
               {goods.safeqty, safe}});
    }
    void run(const QByteArray& program) {
        site.write("prg/chart.prg", program);
        // Runs through perform so that the test can go on to answer the boxes the program shows.
        perform([this] { runSiteProgram(session(), site.path("prg/chart.prg"), {}, showProgramBox); });
    }
};

TEST_F(Charts, ASiteProgramDrawsThemFromATableAndPrintsThem) {
    givenGoods("A01", "螺絲 M3", 1250, 400);
    givenGoods("A02", "墊圈", 830, 600);
    givenGoods("A03", "六角螺帽", 420, 500);
    givenGoods("B01", "彈簧華司", 615, 300);
    site.write("rpt/rgraph.frx", R"({
      "name": "庫存圖表",
      "heading": {"title": "庫存與安全存量"},
      "detail": {"height": 100, "items": [
        {"field": "graphno + ' ' + caption", "at": [0, 2, 60, 6], "style": "group"},
        {"picture": "olegraph", "at": [15, 9, 160, 90]}
      ]}
    })");
    // The tray must exist before the program runs, because the report is printed between the two
    // boxes.
    PrinterTray tray(bench(), "charts");
    // Kind 0 draws every kind in the template, giving six rows, and leaves goods at its end. Kind
    // 6 draws the pie alone but keeps its number 6 in the row and the picture name. The added b
    // gives the second call a table of its own.
    run(R"(
        openfile("goods");
        lcOut = tempfile("F");
        Gengraph("goods", 2, "庫存", "goodname", " quantity,safeqty ", lcOut, "charts", 0);
        msgbox("S" + charts.count() + "|" + charts.caption + "|" + goods.eof());
        xReport(1, "rgraph");
        Gengraph("goods", 1, "安全存量", "goodname", "safeqty", lcOut + "b", "pie", 6);
        msgbox("S" + pie.count() + "|" + pie.graphno + "|" + pie.olegraph.slice(-6));
    )");
    answer("6|直條圖|true");
    answer("1|6|_6.png");
    const Printout printed = tray.take();
    // Each detail is 100 high, and six of them fill three pages at two a page.
    EXPECT_EQ(printed.pages.size(), 3);
    EXPECT_THAT(printed.details,
                ElementsAre("1 直條圖", "2 橫條圖", "3 堆疊直條圖", "4 折線圖", "5 區域圖", "6 圓餅圖"));

    const QDir temporary(session().paths().resolve(session().settings().temppath));
    const QStringList tables = temporary.entryList({"*.dbf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(tables.size(), 2);
    // Sorted by name, the table without the added b comes first, and that is the one with six
    // rows.
    const RowSet stored = readDbf(temporary.filePath(tables[0]));
    ASSERT_EQ(stored.size(), 6);
    const QImage chart(stored[0].value(stored.fields()[3]).text());
    // A template size of 160 by 90, read as millimetres at 200 dots per inch, gives 1259.8 by
    // 708.7, rounded to whole pixels.
    EXPECT_EQ(chart.size(), QSize(1260, 709));
}

TEST_F(Charts, WithoutATemplateOrATableTheProgramIsStopped) {
    QFile::remove(session().paths().resolve("rpt/graphxy.json"));
    site.write(
        "prg/chart.prg",
        R"(openfile("goods"); Gengraph("goods", 1, "x", "goodname", "quantity", tempfile("F"), "c", 0);)");
    // Called directly, not through run, so that the error reaches the test itself. The table is
    // open here, which leaves the removed template as the cause.
    EXPECT_THROW(runSiteProgram(session(), site.path("prg/chart.prg"), {}, {}), Error);
    // The same call without openfile: the message must name the table that is not open.
    site.write("prg/chart.prg",
               R"(Gengraph("goods", 1, "x", "goodname", "quantity", tempfile("F"), "c", 0);)");
    try {
        runSiteProgram(session(), site.path("prg/chart.prg"), {}, {});
        ADD_FAILURE() << "a table that is not open passed";
    } catch (const Error& failure) {
        EXPECT_THAT(failure.message().toStdString(), HasSubstr("資料表 goods 未開啟"));
    }
}

} // namespace
} // namespace pdvex::test
