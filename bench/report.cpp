// 10,000 rows from layout to PDF, against a bare QPainter loop that draws the texts of the same cells,
// ready formatted and without their frames.

#include "bench.h"
#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"
#include "platform/report/pdf.h"
#include "platform/report/typesetting.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace pdvex::report {
namespace {

// Each of the 500 goods gets 20 consecutive rows, and so one subtotal.
constexpr int kRows = 10'000, kGoods = 500;

// Column expressions name the feed's fields; goods.goodname goes through the relation called
// goods, and cqtydec is one of the feed's values.
constexpr char kLayout[] = R"({
  "name": "料件領用表",
  "heading": {"criteria": "領料期間 {_xtoday} 至 {_xtoday}"},
  "groups": [{"by": "goodno", "subtotal": "小計"}],
  "columns": [
    ["單號", "mopno", 24],
    ["日期", "datadate", 20],
    ["品號", "goodno", 24],
    ["品名", "goods.goodname", 50],
    ["需領數量", "needqty", 24, "cqtydec", "sum"],
    ["領料數量", "mopqty", 24, "cqtydec", "sum"],
    ["未領數量", "needqty - mopqty", 24, "cqtydec", "sum"]
  ]
})";

Feed pickingLines() {
    const Text mopno("mopno", 10), goodno("goodno", 20), goodname("goodname", 40);
    const Date datadate("datadate");
    const Number needqty("needqty", 13, 3), mopqty("mopqty", 13, 3);
    const QDate today(2024, 1, 5);
    // Both the goods and the lines take their codes from here, so every line finds its name
    // through the relation.
    const auto codeOf = [](int goods) { return QString("MT-%1").arg(10'000 + goods); };

    RowSet goods({goodno, goodname});
    for (int index = 0; index < kGoods; ++index)
        goods.append().set(goodno, codeOf(index)).set(goodname, QString("不鏽鋼六角承窩螺絲 M%1").arg(index));

    Feed feed{RowSet({mopno, datadate, goodno, needqty, mopqty}),
              {{"_xtitle", "宏達精密工業股份有限公司"}, {"_xtoday", today}, {"cqtydec", 2}}};
    // Rows come already in order of goodno: rows 0 to 19 get MT-10000, rows 20 to 39 MT-10001. Row
    // 3 needs 411 units and has 273, so the computed column shows a difference of 138 units; it is
    // not negative for any row.
    for (int row = 0; row < kRows; ++row)
        feed.rows.append()
            .set(mopno, QString("P%1").arg(113'000'000 + row))
            .set(datadate, today.addDays(row % 365))
            .set(goodno, codeOf(row * kGoods / kRows))
            .set(needqty, Decimal::fromUnits(row * 137, 2))
            .set(mopqty, Decimal::fromUnits(row * 91, 2));
    feed.relations.emplace_back("goods", goodno, goods, goodno);
    return feed;
}

void drawBare(const Document& document, const QString& path) {
    QPdfWriter writer(path);
    // Resolution and page layout are set before the painter begins, so that they hold from the
    // first page on.
    writer.setResolution(720);
    writer.setPageLayout(pageLayoutOf(document.paper));
    QPainter painter(&writer);
    painter.setFont(fontOf({}));
    for (const Page& page : document.pages) {
        // The painter opens the first page itself; calling newPage() for it too would leave a
        // blank page in front.
        if (&page != &document.pages.front())
            writer.newPage();
        // The text starts at the cell's bottom left corner, with no alignment and no change of
        // font, which keeps the floor to the drawing alone.
        for (const PlacedText& cell : page.texts)
            painter.drawText(cell.rect.bottomLeft() * kDotsPerMillimetre, cell.text);
    }
}

const bench::Row row("report", [] {
    const QTemporaryDir folder;
    const Feed feed = pickingLines();
    // Parsing the layout is part of each timed round, as are paginating and writing; building the
    // feed is not.
    const auto run = [&] { return paginate(parseLayout(kLayout, "bench.frx"), "bench.frx", feed); };
    // Paginated once, outside the timing, so that the floor gets its cells ready placed.
    const Document cells = run();
    return bench::timeInTurns(
        5, [&] { writePdf(run(), folder.filePath("ours.pdf")); },
        [&] { drawBare(cells, folder.filePath("floor.pdf")); });
});

} // namespace
} // namespace pdvex::report
