/*
 * Lays out small reports and compares the pages with hand-worked results. Most tests pass JSON and
 * rows through run() and flatten the document with outline(); those about geometry, barcodes and
 * pictures look into the placed items themselves. They cover page breaks, groups, running totals,
 * related rows, stretching text, labels and the errors for layouts that cannot be paginated.
 */
#include "platform/report/report_support.h"
#include "platform/report/typesetting.h"

namespace pdvex::report {
namespace {

using testing::ElementsAre;

// The sums per kind are 6, 10 and 100, together 116, so each expected total shows which rows went
// into it. Tests that need relations work on a copy.
const Feed kFive =
    feedOf({{"A", "a1", 1}, {"A", "a2", 2}, {"A", "a3", 3}, {"B", "b1", 10}, {"C", "c1", 100}});

TEST(Paginator, GroupsTotalsAndPageNumbersOverSeveralPages) {
    // Three bands fit between the page's header and its footer.
    const Document document = run(R"({"paper": [100, 30], "margins": [0, 0, 0, 0],
        "pageHeader": {"items": [{"label": "{_pageno}/{nTotpage}", "at": [0, 0, 20, 6]}]},
        "groups": [{"by": "kind", "caption": "[{kind}]",
                    "footer": {"items": [{"field": "qty", "at": [0, 0, 20, 6], "total": "sum"}]}}],
        "detail": {"items": [{"field": "code", "at": [0, 0, 20, 6]},
                             {"field": "qty", "at": [20, 0, 20, 6], "total": "sum"},
                             {"field": "1", "at": [40, 0, 20, 6], "total": "count", "per": "kind"}]},
        "summary": {"items": [{"field": "qty * 0.1", "at": [0, 0, 20, 6], "total": "sum", "decimals": 2}]},
        "pageFooter": {"items": [{"field": "code", "at": [0, 0, 20, 6]},
                                 {"field": "qty", "at": [20, 0, 20, 6], "total": "sum"}]}})",
                                  kFive);
    // Page 2 repeats the caption [A]. Its row reads 6 because the detail sum runs through the
    // report (1+2+3), while the count is per kind and starts again at B. The group footer sums its
    // group, and the page footer sums its page alone: 1+2 on page 1, 3 on page 2. The summary
    // finds page 4 full and moves to page 5, where 116 * 0.1 gives 11.60, the page sum is 0 and
    // code still shows the last row.
    EXPECT_THAT(outline(document),
                ElementsAre("1/5 / [A] / a1|1|1 / a2|3|2 / a2|3", //
                            "2/5 / [A] / a3|6|3 / 6 / a3|3", "3/5 / [B] / b1|16|1 / 10 / b1|10",
                            "4/5 / [C] / c1|116|1 / 100 / c1|100", //
                            "5/5 / 11.60 / c1|0"));
}

TEST(Paginator, NestedGroupsBreakWithTheOuterOneAndKeepHeadersWithARow) {
    const QByteArray json = R"({"paper": [100, 37], "margins": [0, 0, 0, 0],
        "title": {"items": [{"label": "T", "at": [0, 0, 20, 6]}]},
        "groups": [{"by": "kind", "caption": "{kind}", "newPage": true, "repeatHeader": false},
                   {"by": "code", "caption": "{code}"}],
        "detail": {"items": [{"field": "qty", "at": [0, 0, 20, 6]},
                             {"label": "!", "at": [20, 0, 20, 6], "when": "qty == 2"}]}})";
    // Page 1 has space left for the caption y but not for its row as well, so both move on; A is
    // not repeated there because repeatHeader is false. B starts a page through newPage, and y is
    // printed again although the code has not changed, since a break in the outer group also
    // breaks the inner one.
    EXPECT_THAT(outline(run(json, feedOf({{"A", "x", 1}, {"A", "x", 2}, {"A", "y", 3}, {"B", "y", 4}}))),
                ElementsAre("T / A / x / 1 / 2|!", "y / 3", "B / y / 4"));
}

TEST(Paginator, ShorthandsMakeAWholeDocumentWithOrWithoutRows) {
    const QByteArray json = R"({"name": "單據", "heading": {"criteria": "從 {cFrom}"},
        "fields": [[["單號", "cFrom"]]], "groups": [{"by": "kind", "subtotal": "{kind} 小計"}],
        "columns": [["代號", "code", 1], ["名稱", "names.rem", 2], ["數量", "qty", 1, "cQtydec", "sum"]],
        "signatures": ["核准"]})";
    // The date goes through Value so that the expected text follows the program's own date format.
    const std::string head = "大同機械|單據|列印日期：" + Value(QDate(2024, 1, 5)).toString().toStdString() +
                             "|第 1 頁 / 共 1 頁|從 A1|單號|A1|代號|名稱|數量 / ";
    // The feed is taken by value, so each call adds its variables and relation to a fresh copy.
    // Both related rows have the code x, and the first one must win.
    const auto printed = [&](Feed feed) {
        feed.variables.set("cfrom", "A1").set("cqtydec", "1");
        feed.relations.emplace_back("names", code, feedOf({{"", "x", 0, "螺絲"}, {"", "x", 0, "重複"}}).rows,
                                    code);
        return outline(run(json, feed));
    };
    // cQtydec gives one decimal: 1234.55 prints as 1,234.6, and the sum 1233.55 as 1,233.6. The
    // code "gone" has no related row, so its name stays empty.
    EXPECT_THAT(printed(feedOf({{"A", "x", 1234.55_d}, {"A", "gone", -1}})),
                ElementsAre(head + "x|螺絲|1,234.6 / gone||-1.0 / A 小計|1,233.6 / 合計|1,233.6|核准"));
    // Without rows there is no group and so no subtotal, but the headings, a total of zero and the
    // signatures are still printed.
    EXPECT_THAT(printed(feedOf({})), ElementsAre(head + "合計|0.0|核准"));
}

TEST(Paginator, RelatedRowsAreReadFromTheStoreAtOnce) {
    static const struct Part : Table {
        Part() : Table("pd", "part") {}
        Text partno{this, "partno", 20};
        Text partname{this, "partname", 20};
    } part;
    const test::ScratchSite site;
    Store store(site.location({"pd"}));
    store.create({"pd", {&part}});
    store.insert(Record(part).set(part.partno, "b1").set(part.partname, "螺帽"));

    // Read after the create and insert above, so that only the statements of relating and printing
    // are counted.
    const qint64 before = store.counters().statements;
    Feed feed = kFive;
    feed.relate(store, code, part.partno);
    // Only b1 has a part. The full stop in the label keeps the four rows without one visible in
    // the outline.
    EXPECT_THAT(
        outline(run(R"({"detail": {"items": [{"label": "{part.partname}.", "at": [0, 0, 20, 5]}]}})", feed)),
        ElementsAre(". / . / . / 螺帽. / ."));
    // One statement serves all five rows; a lookup per row would give more.
    EXPECT_EQ(store.counters().statements - before, 1);
}

TEST(Paginator, NumbersStayExactTypedAndWhole) {
    // Eighteen significant digits, more than a double can hold, so a detour through floating point
    // would change the last ones.
    const Decimal huge = 123456789012345.678_d;
    const Document document = run(R"({"summary": {"items": [
        {"field": "qty", "at": [0, 0, 8, 6], "total": "sum", "decimals": 3, "overflow": "stretch"}]}})",
                                  feedOf({{"", "", huge}, {"", "", 0.001_d}}));
    const PlacedText& sum = document.pages.at(0).texts.at(0);
    EXPECT_EQ(sum.value, Value(huge + 0.001_d));
    EXPECT_EQ(sum.decimals, 3);
    EXPECT_EQ(sum.band, BandKind::Summary);
    // The number is far wider than its 8 mm box, but must stay on one line instead of being
    // wrapped between digits; the box grows to hold it.
    EXPECT_EQ(sum.lines, QStringList{"123,456,789,012,345.679"});
    EXPECT_TRUE(sum.rect.contains(lineRect(sum, 0)));
}

TEST(Paginator, AMemoStretchesItsRowAndRunsOverPagesWithoutLoss) {
    // Every third step ends in a newline and the others in a full stop, so the memo has both
    // forced and automatic line breaks.
    QString memo;
    for (int step = 1; step <= 60; ++step)
        memo += QString("第%1步 先去毛邊再以量規逐件檢查孔徑 then check again").arg(step) +
                (step % 3 ? "。" : "\n");
    memo += "完";
    const Document document = run(R"({"paper": [100, 80],
        "columns": [["代號", "code", 1], ["備註", "rem", 3]],
        "detail": {"items": [{"label": "below", "at": [0, 0, 20, 5]}, {"line": [80, 0, 0, 5]}]}})",
                                  feedOf({{"", "long", 0, memo}, {"", "next"}}));
    ASSERT_GT(document.pages.size(), 2u);

    QString whole, drawn;
    QStringList others;
    for (const Page& page : document.pages) {
        std::vector<QRectF> above;
        for (const PlacedText& text : page.texts) {
            // The limit is the paper's height of 80 less 10 at the bottom, with 0.02 allowed for
            // rounding.
            EXPECT_LE(text.rect.bottom(), 70.02);
            for (int line = 0; line < text.lines.size(); ++line)
                EXPECT_LE(lineRect(text, line).bottom(), text.rect.bottom() + 0.02);
            // Each earlier box is shrunk by 0.02 on every side, so boxes that merely touch do not
            // count as overlapping.
            for (const QRectF& other : above)
                EXPECT_FALSE(other.adjusted(0.02, 0.02, -0.02, -0.02).intersects(text.rect));
            above.push_back(text.rect);
            // Column headings come again on later pages, and the code cell may be empty where a
            // row continues; neither belongs to the comparison.
            if (text.band != BandKind::Detail || text.text.isEmpty())
                continue;
            // The column widths are 1 to 3, so the memo starts to the right of 20 while the code
            // and the label stay left of it.
            if (text.rect.left() > 20) {
                // Each piece's value holds its own share of the memo, newlines included, whereas
                // the drawn lines leave the newlines out.
                whole += text.value.text();
                drawn += text.lines.join("");
            } else {
                others << text.text;
            }
        }
    }
    EXPECT_EQ(whole, memo);
    // remove() changes memo in place, so the comparison with the untouched memo has to come first.
    EXPECT_EQ(drawn, memo.remove('\n'));
    // The code and label of the long row appear once, not on each page it runs over.
    EXPECT_EQ(others, (QStringList{"long", "below", "next", "below"}));
}

TEST(Paginator, LabelsFillAcrossThenDown) {
    const Document document = run(R"({"paper": [102, 76], "margins": [0, 0, 0, 0], "across": 2, "gap": 2,
        "detail": {"height": 38, "items": [{"barcode": "code", "at": [1, 1, 40, 8]}]}})",
                                  kFive);
    std::vector<QPointF> corners;
    for (const Page& page : document.pages)
        for (const PlacedBarcode& barcode : page.barcodes)
            corners.push_back(barcode.rect.topLeft());
    // Each label is (102 - 2) / 2 = 50 wide, so the second column starts at 52 and its barcode at
    // 53. Two rows of 38 fill the height of 76, which makes four labels a page and sends the fifth
    // to page 2.
    EXPECT_THAT(corners,
                ElementsAre(QPointF(1, 1), QPointF(53, 1), QPointF(1, 39), QPointF(53, 39), QPointF(1, 1)));

    const QBitArray modules = document.pages[0].barcodes[0].modules;
    std::string bars;
    for (qsizetype module = 0; module < modules.size(); ++module)
        bars += modules[module] ? '1' : '0';
    // Code 39: twelve modules a character, with one light module between characters. The
    // lower-case a1 is encoded in capitals, and the start and stop stars are added.
    EXPECT_EQ(bars, "1001011011010"
                    "1101010010110"
                    "1101001010110"
                    "100101101101"); // *A1*
}

TEST(Paginator, PicturesAreFoundThroughTheFeedAndMayBeMissing) {
    const test::ScratchSite site;
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(site.path("a.png"));
    Feed feed = feedOf({{"", "a.png"}, {"", "gone.png"}});
    feed.findPicture = [&](const QString& name) { return site.path(name); };
    // The page is copied because the document returned by run() is gone at the end of this
    // statement.
    const Page page =
        run(R"({"detail": {"items": [{"picture": "code", "at": [0, 0, 9, 9]}]}})", feed).pages.at(0);
    EXPECT_EQ(page.pictures.at(0).image.pixelColor(0, 0), Qt::red);
    // A picture that is not found keeps its place in the list with a null image, so the report
    // still prints.
    EXPECT_TRUE(page.pictures.at(1).image.isNull());
}

TEST(Paginator, FaultsNameTheFile) {
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"field": "nosuch", "at": [0, 0, 9, 5]})", "nosuch"},
        {R"({"label": "{qty +}", "at": [0, 0, 9, 5]})", "qty +"},
        {R"({"field": "code", "at": [0, 0, 9, 5], "total": "sum"})", "code"},
        {R"({"field": "qty", "at": [0, 0, 9, 5], "total": "sum", "per": "knd"})", "knd"},
        {R"({"barcode": "'螺絲'", "at": [0, 0, 9, 5]})", "螺絲"},
        {R"({"picture": "code", "at": [0, 0, 9, 400]})", "紙張"},
    };
    // The item is spliced into a minimal layout. Parsing and paginating both happen inside the
    // lambda, so the fault may come from either step.
    for (const auto& [item, reason] : cases)
        EXPECT_THAT([&] { run(R"({"detail": {"items": [)" + item + "]}}", kFive); },
                    failsSaying("rtest.frx", reason));
    // Nothing is too high by itself here; the page header leaves less than the 5 that the detail
    // band needs.
    EXPECT_THAT([] { run(R"({"pageHeader": {"height": 277}, "detail": {"height": 5}})", kFive); },
                failsSaying("rtest.frx", "紙張"));
}

} // namespace
} // namespace pdvex::report
