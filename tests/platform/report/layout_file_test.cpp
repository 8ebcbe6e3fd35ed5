/*
 * Puts report layouts through loading, parsing and saving. Layouts go from JSON to a Layout by
 * parseLayout or loadLayout and back by layoutJson or saveLayout, and the round trips must lose
 * nothing. Bad layouts must fail with a message that carries the file name as well as the reason.
 */
#include "platform/desktop/files.h"
#include "platform/report/report_support.h"

namespace pdvex::report {
namespace {

TEST(LayoutFile, EveryShippedLayoutLoadsAndSurvivesSaving) {
    const QFileInfoList files = QDir(SHIPPED_LAYOUTS).entryInfoList({"*.frx", "*.lbx"});
    // Without this check a wrong folder would give an empty list and the loop would pass having
    // tested nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const Layout layout = loadLayout(file.filePath());
        EXPECT_TRUE(parseLayout(layoutJson(layout), "saved") == layout) << file.fileName().toStdString();
    }
}

TEST(LayoutFile, TheExamplesOfTheManualLoad) {
    const QString manual = QString::fromUtf8(readFile(SHIPPED_LAYOUTS "/../docs/layouts.md"));
    // The piece before the first fence is prose, so mid(1) drops it; each later piece still runs
    // past its closing fence, which section() cuts off below.
    const QStringList examples = manual.split("```json").mid(1);
    ASSERT_FALSE(examples.isEmpty());
    for (const QString& example : examples)
        EXPECT_NO_THROW(parseLayout(example.section("```", 0, 0).toUtf8(), "layouts.md"));
}

TEST(LayoutFile, IsWrittenBackAsItWasRead) {
    // The comparison is byte for byte, so key order, spacing, escapes and the final newline must
    // be just what layoutJson writes.
    const QByteArray json = R"({
  "name": "標籤 \"甲\"",
  "paper": [101, 38.1],
  "margins": [1, 2, 3, 4],
  "across": 2,
  "gap": 2.5,
  "printer": {"device": "LQ", "paperSize": 256, "copies": 0},
  "styles": {
    "caption": {"fill": "none"},
    "loud": {"font": "Serif", "size": 20, "color": "#ff0000"}
  },
  "groups": [
    {
      "by": "kind",
      "newPage": true,
      "repeatHeader": false,
      "footer": {"height": 3, "when": "qty > 0"}
    }
  ],
  "detail": {"height": 30, "items": [
    {"label": "a\nb", "at": [0, 0, 20, 5], "style": "loud", "size": 9, "overflow": "wrap"},
    {"field": "qty", "at": [0, 5, 20, 5], "decimals": "cqtydec", "blankZero": true, "total": "sum", "per": "page"},
    {"line": [0, 10, 20, 0], "lineWidth": 0.5},
    {"box": [0, 0, 40, 30], "fill": "#eeeeee", "when": "flag"},
    {"picture": "photo", "at": [20, 0, 10, 10]},
    {"barcode": "code", "at": [0, 12, 40, 8]}
  ]}
}
)";
    EXPECT_EQ(layoutJson(parseLayout(json, "ltest.lbx")).toStdString(), json.toStdString());
}

TEST(LayoutFile, FaultsNameTheFileAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": \"a\"\n\"paper\": \"A4\"}", "第 3 行"},
        {"[]", "JSON"},
        {R"({"colums": []})", "colums"},
        {R"({"paper": "A9"})", "A9"},
        {R"({"paper": [15, 15]})", "紙張"},
        {R"({"across": 0})", "紙張"},
        {R"({"columns": [["a", "b"]]})", R"(["a","b"])"},
        {R"({"columns": [["a", "b", 0]]})", "寬度"},
        {R"({"detail": {"items": [{"field": "a"}]}})", "at"},
        {R"({"detail": {"items": [{"field": "a", "at": [0, 0, 1e9, 5]}]}})", "5000"},
        {R"({"detail": {"items": [{"line": [0, 0, 9, 0], "style": "thick"}]}})", "thick"},
    };
    for (const auto& [json, reason] : cases)
        EXPECT_THAT([&] { parseLayout(json, "rbad.frx"); }, failsSaying("rbad.frx", reason)) << json;
    // The empty reason matches every message, so only the file name is checked.
    EXPECT_THAT([] { loadLayout("rnone.frx"); }, failsSaying("rnone.frx", ""));
}

TEST(LayoutFile, IsNotReplacedByOneThatWouldNotLoad) {
    const test::ScratchSite site;
    Layout layout{.name = "good"};
    saveLayout(layout, site.path("r.frx"));
    layout.paper.margins.setLeft(500);
    EXPECT_THROW(saveLayout(layout, site.path("r.frx")), Error);
    // 10 is the default left margin stored by the first save; 500 must never have reached the
    // file.
    EXPECT_EQ(loadLayout(site.path("r.frx")).paper.margins.left(), 10);
}

} // namespace
} // namespace pdvex::report
