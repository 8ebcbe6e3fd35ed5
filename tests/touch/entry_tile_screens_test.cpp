/*
 * Builds two small touch screens out of tiles and works them with real mouse clicks, once for each
 * side the goods may come from. A click runs the tile's touch function on the shared host, which
 * changes the order or the entry fields. refreshAll then copies that state back into the tiles,
 * the sale list, the totals and the entry boxes. A screen must be shown before it is tapped,
 * because tap refuses hidden widgets. A separate test counts drawn pixels to see whether a blank
 * tile paints anything.
 */
#include "support/touch/host_windows.h"
#include "support/touch/shop.h"
#include "touch/tiles/tile_view.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The pixels of a drawn tile that differ from its corner, which lies outside the tile's body.
int drawnPixels(const Tile& tile) {
    // The view is drawn straight into an image and needs no window on screen.
    TileView view(tile);
    view.resize(160, 120);
    const QImage shot = view.grab().toImage();
    int drawn = 0;
    // Each comparison adds 0 or 1, so a tile that paints nothing gives 0 and any visible part
    // gives more.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixel(x, y) != shot.pixel(0, 0);
    return drawn;
}

TEST(GoodsTileView, DrawsOnlyWhatTheRefreshShows) {
    ShopHost host;
    host.pshowpri = true;
    // A main sales tile without goods shows nothing at all; a blank tile of the other kinds shows the
    // price background that the switch turns on.
    for (const TileKind kind : {TileKind::Sales, TileKind::Plain}) {
        // A fresh tile has no goods, so its kind alone decides the outcome: Sales must give 0
        // pixels, Plain more than 0.
        Tile tile;
        tile.kind = kind;
        refreshTile(tile, host);
        EXPECT_EQ(drawnPixels(tile) > 0, kind == TileKind::Plain);
    }
}

/// The tests' own screens for the goods tile of a host that may work on the server, and for the goods
/// tile of an entry screen: each a page of tiles at the size of a touch screen, beside what they fill.
struct TwinAndEntryScreens : Shop {
    TwinAndEntryScreens() {
        QFont big = sales.font();
        big.setPointSize(15);

        sales.setWindowTitle("觸控銷售");
        sales.resize(1280, 800);
        auto* columns = new QHBoxLayout(&sales);
        auto* grid = new QGridLayout;
        // The first tile carries a barcode instead of a goods number, and the last one a number
        // that no goods have. The tests rely on both.
        const std::tuple<const char*, const char*, int> goods[] = {
            {"4710001", "礦泉水", 20}, {"B002", "餅乾", 30}, {"C001", "香蕉", 40}, {"NOSUCH", "停產品", 0}};
        for (std::size_t i = 0; i < std::size(goods); ++i) {
            Tile& tile = tiles.emplace_back();
            tile.kind = TileKind::Plain;
            // The tie skips the price, which the next line sets on its own.
            std::tie(tile.pgoodno, tile.pgoodname, std::ignore) = goods[i];
            tile.pprice = std::get<2>(goods[i]);
            place(*grid, tile, QString("thobjp%1").arg(i + 1), int(i),
                  [this, &tile] { touchTwinGoodsTile(host, tile); });
        }
        columns->addLayout(grid, 3);
        auto* right = new QVBoxLayout;
        addLinesAndTotals(*right, saleLines, totals, big, big);
        columns->addLayout(right, 2);

        entry.setWindowTitle("貨品輸入");
        entry.resize(1280, 800);
        auto* entryColumns = new QHBoxLayout(&entry);
        auto* entryGrid = new QGridLayout;
        // The fourth tile is left blank to show how an entry tile without goods looks; no test
        // taps it.
        const std::pair<const char*, const char*> entered[] = {
            {"4710001", "礦泉水"}, {"C001", "香蕉"}, {"NOSUCH", "停產品"}, {"", ""}};
        for (std::size_t i = 0; i < std::size(entered); ++i) {
            Tile& tile = tiles.emplace_back();
            tile.kind = TileKind::Entry;
            std::tie(tile.pgoodno, tile.pgoodname) = entered[i];
            place(*entryGrid, tile, QString("thobje%1").arg(i + 1), int(i),
                  [this, &tile] { touchEntryTile(host, tile); });
        }
        entryColumns->addLayout(entryGrid, 3);
        auto* form = new QFormLayout;
        // refreshAll fills the boxes by position, so this order must match its list of values. A
        // caption added here without a value there would make it read past the end of that list.
        for (const char* caption :
             {"貨號", "品名", "規格", "單位", "重量單位", "數量", "件數", "重量單價", "輸入碼", "類別"}) {
            auto* box = new QLabel;
            box->setFont(big);
            box->setFrameShape(QFrame::StyledPanel);
            box->setMinimumWidth(260);
            auto* label = new QLabel(caption);
            label->setFont(big);
            form->addRow(label, box);
            entryBoxes << box;
        }
        entryColumns->addLayout(form, 2);
        // This has to come last, as it uses the sale list, the totals label and the boxes made
        // above.
        refreshAll();
    }

    // Tiles fill two columns row by row: position 3 lands in row 1, column 1. The widget name
    // given here is the one tap searches for, and refreshAll is handed over as the callback that
    // brings the screen up to date.
    void place(QGridLayout& grid, Tile& tile, const QString& name, int at, std::function<void()> touch) {
        placeTile(grid, views, tile, name, at / 2, at % 2, std::move(touch), [this] {
            refreshAll();
        })->priceMask = host.settings.priceMask();
    }

    void refreshAll() {
        for (Tile& tile : tiles)
            refreshTile(tile, host);
        // Without clearing, every refresh would append the whole sale once more.
        saleLines->clear();
        // A line such as "A001|2|18|" is split at the bars and shown as A001, x2 and $18, with the
        // mark at the end.
        for (const QString& line : lines())
            saleLines->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                               line.section('|', 2, 2) + "   " + line.section('|', 3, 3));
        // Each arg call fills the lowest numbers still open: the customer takes %1, the line count
        // %2, and the last call spreads its five values over %3 to %7.
        totals->setText(QString("客戶 %1\n筆數 %2　數量 %3\n合計 %4　稅 %5　總計 %6\n%7")
                            .arg(host.fields.customer)
                            .arg(host.fields.lineCount)
                            .arg(plain(host.tileFields.totalQuantity), plain(host.fields.amount),
                                 plain(host.fields.tax), plain(host.fields.grandTotal),
                                 host.fields.lastGoods));
        const EntryFields& e = host.entry;
        const QString shown[] = {
            e.goodsNo,      e.goodsName,          e.spec,    e.unit, e.weightUnit, plain(e.quantity),
            plain(e.count), plain(e.weightPrice), e.codeBox, e.kind};
        for (int i = 0; i < entryBoxes.size(); ++i)
            entryBoxes[i]->setText(shown[i]);
        for (QWidget* view : views)
            view->update();
    }

    // The assertion leaves only this helper, so a test goes on after a missing tile and its later
    // expectations fail as well.
    void tap(QWidget& screen, const QString& name) {
        auto* target = screen.findChild<QWidget*>(name);
        ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    // Pictures are saved only when the environment variable names a folder; an ordinary run writes
    // nothing.
    void screenshot(QWidget& shown, const QString& name) {
        const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        shown.grab().save(QDir(folder).filePath(name + ".png"));
    }

    QWidget sales, entry;
    // The touch functions keep references to these tiles. A deque leaves them valid while more
    // tiles are appended, which a growing vector would not.
    std::deque<Tile> tiles;
    std::vector<QWidget*> views;
    // This and the totals label are null until the constructor has called addLinesAndTotals.
    QListWidget* saleLines = nullptr;
    QLabel* totals = nullptr;
    QList<QLabel*> entryBoxes;
};

TEST_P(TwinAndEntryScreens, AClerkSellsOnTheServerCapableTiles) {
    host.pshowpri = true;
    host.settings.setmark(Settings::kFirst, 250, 1, "2");
    setting('6', 32, "1"); // dealer prices
    setting('6', 34, "1"); // one line for each goods
    setting('0', 172, "1");
    setting('0', 173, "0");
    host.fields.customer = "M01"; // a dealer of level 3
    // The tare of 0.25 comes off the single scale reading of 1.5, which leaves the 1.25 expected
    // for the bananas.
    changeGoods("C001", {{"gw", Decimal::parse(u"0.25").value()}});
    host.scaleReadings = {Decimal::parse(u"1.5").value()};
    sales.show();
    refreshAll();
    tap(sales, "thobjp1"); // by its barcode
    tap(sales, "thobjp1");
    tap(sales, "thobjp2");
    tap(sales, "thobjp3"); // weighed, less its own tare
    tap(sales, "thobjp4");
    EXPECT_THAT(lines(), ElementsAre("A001|2|18|", "B002|1|30|", "C001|1.25|40|"));
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    // 2 × 18 + 1 × 30 + 1.25 × 40 = 116. The unknown goods add nothing and leave the last goods'
    // name as it was.
    EXPECT_EQ(host.fields.amount, 116);
    EXPECT_EQ(host.fields.lastGoods, "香蕉");
    refreshAll();
    screenshot(sales, "tiles-twin-sale");
    host.pshowpic = true;
    refreshAll();
    screenshot(sales, "tiles-twin-names");
}

TEST_P(TwinAndEntryScreens, AClerkEntersGoodsWithTheEntryTiles) {
    changeGoods("A001", {{"spec", "600ml"}, {"unit", "瓶"}});
    changeGoods("C001", {{"spec", "台灣"}, {"unit", "串"}, {"wunit", "kg"}, {"wgprice", 80}});
    entry.show();
    refreshAll();
    tap(entry, "thobje1");
    EXPECT_EQ(host.entry.goodsName, "礦泉水");
    EXPECT_EQ(host.entry.quantity, 1);
    setting('2', 1, "1"); // the quantity from the scale, as it reads
    host.settings.setmark(Settings::kFirst, 250, 1, "3");
    // The bananas get no tare in this test, so the reading of 1.75 arrives as the quantity
    // unchanged.
    host.scaleReadings = {Decimal::parse(u"1.75").value()};
    tap(entry, "thobje2");
    EXPECT_EQ(host.entry.goodsNo, "C001");
    EXPECT_EQ(host.entry.quantity, Decimal::parse(u"1.75").value());
    refreshAll();
    screenshot(entry, "tiles-entry");
    tap(entry, "thobje3"); // no such goods: the fields stay, the code box is cleared
    EXPECT_EQ(host.entry.goodsNo, "C001");
    EXPECT_EQ(host.entry.kind, "商品");
    // An unknown code passes silently here, whereas the sales tile answers it with a message.
    EXPECT_TRUE(host.messages.isEmpty());
}

// Every TEST_P above runs once per side. The name function ends the test names in Local or Server
// where plain numbers would stand otherwise.
INSTANTIATE_TEST_SUITE_P(BothSides, TwinAndEntryScreens, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
