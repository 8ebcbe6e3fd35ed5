#include "touch/controls/tile_view.h"
#include "touch/shop.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The tests' own sales screen at the size of a touch screen: a page of goods tiles, the sale's lines and
/// its totals; beside it a lending screen, and a page of points and timed-goods tiles.
struct TileScreens : Shop {
    TileScreens() {
        host.files.clear();
        // A picture for the water.
        picture = site.path("water.png");
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(QColor(120, 180, 230));
        QPainter painter(&image);
        painter.setBrush(QColor(240, 250, 255));
        painter.drawEllipse(QRect(55, 15, 50, 90));
        painter.end();
        image.save(picture);
        host.files << picture;

        sales.setObjectName("sales");
        sales.setWindowTitle("觸控銷售");
        sales.resize(1280, 800);
        auto* columns = new QHBoxLayout(&sales);
        auto* grid = new QGridLayout;
        const std::tuple<const char*, const char*, int, QString> goods[] = {
            {"A001", "礦泉水", 20, picture},  {"A002", "綠茶", 100, {}}, {"B001", "禮盒", 300, {}},
            {"B002", "餅乾", 30, {}},         {"C001", "香蕉", 40, {}},  {"Q001", "米", 100, {}},
            {"4710002", "綠茶(條碼)", 0, {}}, {"", "", 0, {}},
        };
        tiles.resize(std::size(goods));
        for (std::size_t i = 0; i < std::size(goods); ++i) {
            Tile& tile = tiles[i];
            tile.kind = TileKind::Sales;
            std::tie(tile.pgoodno, tile.pgoodname, std::ignore, tile.ppath) = goods[i];
            tile.pprice = std::get<2>(goods[i]);
            auto* view = new TileView(tile);
            view->setObjectName(QString("thobj%1").arg(i + 1));
            view->priceMask = host.settings.priceMask();
            view->onTouch = [this, &tile] {
                touchGoodsTile(host, tile);
                refreshAll();
            };
            views.push_back(view);
            grid->addWidget(view, int(i) / 4, int(i) % 4);
        }
        columns->addLayout(grid, 3);
        auto* right = new QVBoxLayout;
        grid1 = new QListWidget;
        totals = new QLabel;
        QFont big = totals->font();
        big.setPointSize(15);
        totals->setFont(big);
        totals->setWordWrap(true);
        right->addWidget(grid1);
        right->addWidget(totals);
        columns->addLayout(right, 2);

        lendingScreen.setWindowTitle("租借");
        lendingScreen.resize(1280, 800);
        auto* lendingGrid = new QGridLayout(&lendingScreen);
        // Three free items of the three kinds, an item lent already, and two tiles that show only the goods:
        // one with an item, one without.
        lending.resize(6);
        const LendingTile::Kind kinds[] = {LendingTile::Kind::Plain,    LendingTile::Kind::Expected,
                                           LendingTile::Kind::Server,   LendingTile::Kind::Plain,
                                           LendingTile::Kind::Expected, LendingTile::Kind::Plain};
        const char* codes[] = {"A001", "B002", "C001", "B001", "B003", ""};
        const char* names[] = {"礦泉水", "餅乾", "香蕉", "禮盒", "茶葉", ""};
        for (int i = 0; i < 6; ++i) {
            LendingTile& tile = lending[i];
            tile.kind = kinds[i];
            tile.pgoodno = codes[i];
            tile.pgoodname = names[i];
            tile.pctmno = "M01";
            tile.pgstatus = i != 3;
            tile.pshow = i >= 4;
            tile.prgb = "210,240,210";
            if (i == 3) {
                tile.pctmname = "王小明";
                tile.ptradeno = "L0000";
                tile.pbedate = QDate(2027, 1, 5);
            }
            auto* view = new TileView(tile);
            view->setObjectName(QString("gobj%1").arg(i + 1));
            view->onTouch = [this, &tile] {
                touchLendingTile(host, tile, [this] { refreshAll(); });
                refreshAll();
            };
            views.push_back(view);
            lendingGrid->addWidget(view, i / 3, i % 3);
        }
        lendingGrid->setRowStretch(2, 1);

        rentalScreen.setWindowTitle("租賃");
        rentalScreen.resize(1280, 800);
        auto* rentalColumns = new QHBoxLayout(&rentalScreen);
        auto* rentalGrid = new QGridLayout;
        const std::pair<const char*, const char*> rentals[] = {{"B001", "禮盒"}, {"4710002", "綠茶"},
                                                               {"C001", "香蕉"}, {"A001", "礦泉水"},
                                                               {"B002", "餅乾"}, {"", ""}};
        rentalTiles.resize(std::size(rentals));
        for (std::size_t i = 0; i < std::size(rentals); ++i) {
            Tile& tile = rentalTiles[i];
            tile.kind = TileKind::Rental;
            tile.pgoodno = rentals[i].first;
            tile.pgoodname = rentals[i].second;
            auto* view = new TileView(tile);
            view->setObjectName(QString("thobjr%1").arg(i + 1));
            view->onTouch = [this, &tile] {
                touchRentalTile(host, tile);
                refreshAll();
            };
            views.push_back(view);
            rentalGrid->addWidget(view, int(i) / 3, int(i) % 3);
        }
        rentalColumns->addLayout(rentalGrid, 3);
        rentalLines = new QListWidget;
        rentalColumns->addWidget(rentalLines, 2);

        processScreen.setWindowTitle("加工銷售");
        processScreen.resize(1280, 800);
        auto* processColumns = new QHBoxLayout(&processScreen);
        auto* processGrid = new QGridLayout;
        const std::pair<const char*, const char*> processGoods[] = {{"W001", "西裝"},     {"A001", "礦泉水"},
                                                                    {"B002", "餅乾"},     {"W002", "襯衫"},
                                                                    {"NOSUCH", "停售品"}, {"", ""}};
        processTiles.resize(std::size(processGoods));
        for (std::size_t i = 0; i < std::size(processGoods); ++i) {
            Tile& tile = processTiles[i];
            tile.kind = TileKind::Process;
            std::tie(tile.pgoodno, tile.pgoodname) = processGoods[i];
            auto* view = new TileView(tile);
            view->setObjectName(QString("thobjpr%1").arg(i + 1));
            view->onTouch = [this, &tile] {
                touchProcessTile(host, tile);
                refreshAll();
            };
            views.push_back(view);
            processGrid->addWidget(view, int(i) / 3, int(i) % 3);
        }
        processColumns->addLayout(processGrid, 3);
        auto* processRight = new QVBoxLayout;
        processLines = new QListWidget;
        processTotals = new QLabel;
        processTotals->setFont(big);
        processTotals->setWordWrap(true);
        processRight->addWidget(processLines);
        processRight->addWidget(processTotals);
        processColumns->addLayout(processRight, 2);

        textScreen.setWindowTitle("點數與計時");
        textScreen.resize(1280, 800);
        auto* textGrid = new QGridLayout(&textScreen);
        texts.resize(4);
        const std::tuple<TextTile::Kind, const char*, const char*, int, int> items[] = {
            {TextTile::Kind::Points, "M001", "兌換券", 0, 5},
            {TextTile::Kind::Points, "M003", "集點卡", 50, 2},
            {TextTile::Kind::Timed, "K001", "包廂", 300, 90},
            {TextTile::Kind::Timed, "K002", "加時", 100, 30},
        };
        for (int i = 0; i < 4; ++i) {
            TextTile& tile = texts[i];
            const auto& [kind, code, name, price, units] = items[i];
            tile.kind = kind;
            tile.pgoodno = code;
            tile.pgoodname = name;
            tile.pprice = price;
            (kind == TextTile::Kind::Points ? tile.ppoint : tile.ptunitqty) = units;
            auto* view = new TileView(tile);
            view->setObjectName(QString("thobjm%1").arg(i + 1));
            view->onTouch = [this, &tile] {
                touchTextTile(host, tile);
                refreshAll();
            };
            views.push_back(view);
            textGrid->addWidget(view, 0, i);
        }
        // The label of the tiles' parent, whose font size the tiles set.
        textTotals = new QLabel;
        textTotals->setObjectName("slabel1");
        textGrid->addWidget(textTotals, 1, 0, 1, 4);
        textGrid->setRowStretch(2, 1);

        // The sales screen whose tiles read the server, with the goods' picture beside the sale.
        logo = site.path("emplogo.bmp");
        QImage mark(160, 120, QImage::Format_RGB32);
        mark.fill(QColor(230, 230, 230));
        QPainter logoPainter(&mark);
        logoPainter.setPen(QColor(120, 120, 120));
        logoPainter.drawRect(QRect(10, 10, 139, 99));
        logoPainter.drawLine(QPoint(10, 10), QPoint(149, 109));
        logoPainter.end();
        mark.save(logo, "BMP");
        serverScreen.setWindowTitle("觸控銷售(主機)");
        serverScreen.resize(1280, 800);
        auto* serverColumns = new QHBoxLayout(&serverScreen);
        auto* serverGrid = new QGridLayout;
        const std::pair<const char*, const char*> onServer[] = {
            {"A001", "礦泉水"}, {"B001", "禮盒"}, {"4710002", "綠茶"},
            {"B002", "餅乾"},   {"", ""},         {"NOSUCH", "舊品"}};
        serverTiles.resize(std::size(onServer));
        for (std::size_t i = 0; i < std::size(onServer); ++i) {
            Tile& tile = serverTiles[i];
            tile.kind = TileKind::Server;
            tile.pgoodno = onServer[i].first;
            tile.pgoodname = onServer[i].second;
            auto* view = new TileView(tile);
            view->setObjectName(QString("thobjs%1").arg(i + 1));
            view->priceMask = host.settings.priceMask();
            view->onTouch = [this, &tile] {
                touchServerSalesTile(host, tile);
                refreshAll();
            };
            views.push_back(view);
            serverGrid->addWidget(view, int(i) / 3, int(i) % 3);
        }
        serverColumns->addLayout(serverGrid, 3);
        auto* serverRight = new QVBoxLayout;
        gphoto = new QLabel;
        gphoto->setObjectName("gphoto");
        gphoto->setFixedSize(160, 120);
        gphoto->setScaledContents(true);
        serverRight->addWidget(gphoto, 0, Qt::AlignHCenter);
        serverLines = new QListWidget;
        serverRight->addWidget(serverLines);
        serverTotals = new QLabel;
        serverTotals->setFont(big);
        serverTotals->setWordWrap(true);
        serverRight->addWidget(serverTotals);
        serverColumns->addLayout(serverRight, 2);
        refreshAll();
    }

    void refreshAll() {
        for (Tile& tile : tiles)
            refreshTile(tile, host);
        for (LendingTile& tile : lending)
            refreshLendingTile(tile);
        for (TextTile& tile : texts)
            refreshTextTile(tile, host);
        for (Tile& tile : rentalTiles)
            refreshTile(tile, host);
        for (Tile& tile : serverTiles)
            refreshTile(tile, host);
        rentalLines->clear();
        const RentalLines& r = touch::rentalLines();
        for (const Record& line : host.rental.lines)
            rentalLines->addItem(QString("%1  %2   x%3   $%4")
                                     .arg(line[r.goodno].trimmed(), line[r.goodname2].trimmed(),
                                          plain(line[r.rentqty]), plain(line[r.saleprice])));
        rentalLines->addItem(
            QString("合計 %1　稅 %2　總計 %3")
                .arg(plain(host.fields.amount), plain(host.fields.tax), plain(host.fields.grandTotal)));
        for (Tile& tile : processTiles)
            refreshTile(tile, host);
        processLines->clear();
        const OrderLines& o = orderLines();
        for (const Record& line : host.order.lines)
            processLines->addItem(QString("%1  %2  %3   x%4   $%5   %6  %7")
                                      .arg(plain(line[o.line_no]), line[o.goodno].trimmed(),
                                           line[o.goodname2].trimmed(), plain(line[o.tradeqty]),
                                           plain(line[o.saleprice]), line[o.okind].trimmed(),
                                           line[o.rem].trimmed()));
        processTotals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6")
                                   .arg(host.fields.lineCount)
                                   .arg(plain(host.tileFields.totalQuantity), plain(host.fields.amount),
                                        plain(host.fields.tax), plain(host.fields.grandTotal),
                                        host.fields.lastGoods));
        grid1->clear();
        for (const QString& line : lines())
            grid1->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                           line.section('|', 2, 2) + "   " + line.section('|', 3, 3));
        totals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6")
                            .arg(host.fields.lineCount)
                            .arg(plain(host.tileFields.totalQuantity), plain(host.fields.amount),
                                 plain(host.fields.tax), plain(host.fields.grandTotal),
                                 host.fields.lastGoods));
        textTotals->setText(
            QString("筆數 %1　點數/分鐘 %2 %3　合計 %4")
                .arg(host.fields.lineCount)
                .arg(plain(host.tileFields.totalQuantity), host.tileFields.hours, plain(host.fields.amount)));
        QFont parentFont = textTotals->font();
        parentFont.setPointSize(host.tileFields.parentFontSize);
        textTotals->setFont(parentFont);
        serverLines->clear();
        for (const QString& line : lines())
            serverLines->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                                 line.section('|', 2, 2) + "   " + line.section('|', 3, 3));
        serverTotals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6 第 %7 筆 x%8")
                                  .arg(host.fields.lineCount)
                                  .arg(plain(host.tileFields.totalQuantity), plain(host.fields.amount),
                                       plain(host.fields.tax), plain(host.fields.grandTotal),
                                       host.fields.lastGoods, host.tileFields.lineNo,
                                       plain(host.fields.lastQuantity)));
        // The picture is a file of the screen's folder unless its path says otherwise.
        const QString photo = host.tileFields.photo;
        gphoto->setPixmap(photo.isEmpty() ? QPixmap() : QPixmap(QDir(site.folder()).filePath(photo)));
        for (QWidget* view : views)
            view->update();
    }

    void tap(QWidget& screen, const QString& name) {
        auto* target = screen.findChild<QWidget*>(name);
        ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    void screenshot(QWidget& shown, const QString& name) {
        const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        shown.grab().save(QDir(folder).filePath(name + ".png"));
    }

    QString picture, logo;
    QWidget sales, lendingScreen, textScreen, rentalScreen, processScreen, serverScreen;
    std::deque<Tile> rentalTiles, processTiles, serverTiles;
    QListWidget* serverLines = nullptr;
    QLabel* serverTotals = nullptr;
    QLabel* gphoto = nullptr;
    QListWidget* rentalLines = nullptr;
    QListWidget* processLines = nullptr;
    QLabel* processTotals = nullptr;
    std::deque<Tile> tiles;
    std::deque<LendingTile> lending;
    std::deque<TextTile> texts;
    std::vector<QWidget*> views;
    QListWidget* grid1 = nullptr;
    QLabel* totals = nullptr;
    QLabel* textTotals = nullptr;
};

TEST_P(TileScreens, AClerkTapsThroughSalesPromotionsAndWeighing) {
    host.pshowpri = true;
    setting('9', 393, "1");
    setting('7', 84, "1");
    setting('9', 300, "1");
    setting('0', 172, "1");
    setting('0', 173, "0");
    host.settings.setmark(Settings::kFirst, 250, 1, "2");
    promote();
    host.onAddOn = [](AddOnOffer& offer) {
        offer.ok = true;
        offer.quantity = 1;
    };
    host.fields.invoiceKind = "三聯";
    sales.show();
    refreshAll();
    screenshot(sales, "tiles-sales");
    tap(sales, "thobj1");
    tap(sales, "thobj1"); // the second water reaches the add-on offer
    tap(sales, "thobj3");
    host.scaleReadings = {Decimal::parse(u"1.75").value()};
    tap(sales, "thobj5");
    tap(sales, "thobj5"); // the scale gives nothing
    tap(sales, "thobj7"); // the green tea by its barcode
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B002|1|15|促", "B001|1|300|", "B002|2|0|附",
                                     "B003|1|0|附", "C001|0.75|40|", "A002|1|100|"));
    EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
    EXPECT_EQ(host.fields.amount, 485);
    EXPECT_EQ(host.fields.grandTotal, 509);
    refreshAll();
    screenshot(sales, "tiles-sale");

    host.pshowpic = true;
    refreshAll();
    screenshot(sales, "tiles-pictures");
    EXPECT_TRUE(tiles[0].imageShown);
    EXPECT_FALSE(tiles[1].imageShown || tiles[1].captionShown);
}

TEST_P(TileScreens, AClerkLendsAndTakesBackItems) {
    both(&ShopTables::ctm, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    insert(serverShopTables().me_meb, {{"ctmno", "M02"}, {"ctmname", "李小華"}});
    host.onLending = [&](const QString& goods) {
        changeGoods(goods, {{"ctmno", "M02"}, {"btradeno", "L0001"}, {"bedate", QDate(2027, 1, 12)}});
        host.lChkmark = false;
    };
    host.onReturn = [&](const QString&) { host.lChkmark = true; };
    lendingScreen.show();
    refreshAll();
    screenshot(lendingScreen, "tiles-lending-free");
    tap(lendingScreen, "gobj1");
    tap(lendingScreen, "gobj2");
    tap(lendingScreen, "gobj3");
    refreshAll();
    screenshot(lendingScreen, "tiles-lending-lent");
    EXPECT_EQ(lending[1].memberText, "M02/李小華");
    tap(lendingScreen, "gobj1");
    EXPECT_TRUE(lending[0].pgstatus);
    EXPECT_THAT(host.opened, ElementsAre("borrowadd|A001|M01", "borrowadd|B002|M01", "borrowadd|C001|M01",
                                         "retboradd|A001|M02|L0001"));
}

TEST_P(TileScreens, AClerkSellsPointsAndTimedGoods) {
    both(&ShopTables::goods, {{"goodno", "M001"}, {"goodname", "兌換券"}, {"pointtype", 3}, {"pointqty", 5}});
    both(&ShopTables::goods,
         {{"goodno", "M003"}, {"goodname", "集點卡"}, {"listprice", 50}, {"pointtype", 2}, {"pointqty", 2}});
    both(&ShopTables::goods,
         {{"goodno", "K001"}, {"goodname", "包廂"}, {"listprice", 300}, {"tunitqty", 90}});
    both(&ShopTables::goods,
         {{"goodno", "K002"}, {"goodname", "加時"}, {"listprice", 100}, {"tunitqty", 30}});
    textScreen.show();
    refreshAll();
    setting('3', 91, "16");
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm2");
    tap(textScreen, "thobjm1");
    EXPECT_EQ(host.tileFields.totalQuantity, -1);
    refreshAll();
    EXPECT_EQ(textTotals->font().pointSize(), 16);
    screenshot(textScreen, "tiles-points");
    host.order = Order();
    tap(textScreen, "thobjm3");
    tap(textScreen, "thobjm4");
    EXPECT_EQ(host.tileFields.hours, "(2.00)");
    refreshAll();
    screenshot(textScreen, "tiles-timed");
}

TEST_P(TileScreens, AClerkSellsFromTilesThatReadTheServer) {
    host.pshowpri = true;
    host.nPshowipicx = 1;
    host.fields.invoiceKind = "三聯";
    setting('4', 79, "3"); // the customer's discount
    host.fields.customer = "M01";
    changeGoods("A001", {{"photopath", picture}});
    serverTiles[0].pprice = 20;
    serverTiles[1].pprice = 300;
    serverScreen.show();
    refreshAll();
    tap(serverScreen, "thobjs1");
    tap(serverScreen, "thobjs1"); // a second line, never more on the first
    refreshAll();
    EXPECT_FALSE(gphoto->pixmap().isNull());
    tap(serverScreen, "thobjs2");
    tap(serverScreen, "thobjs3"); // the green tea by its barcode, its stop over since yesterday
    EXPECT_THAT(lines(), ElementsAre("A001|1|19|", "A001|1|19|", "B001|1|285|", "B002|2|0|附", "B003|1|0|附",
                                     "A002|1|95|"));
    EXPECT_EQ(host.tileFields.photo, "emplogo.bmp"); // the tea has no picture
    EXPECT_EQ(host.fields.grandTotal, 439);
    refreshAll();
    screenshot(serverScreen, "tiles-server");
    tap(serverScreen, "thobjs6");
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    EXPECT_EQ(host.tileFields.lineNo, "0");
    refreshAll();
    screenshot(serverScreen, "tiles-server-unknown");
}

TEST_P(TileScreens, AClerkRentsGoodsOneUnitATap) {
    setting(Settings::kFirst, 336, "1");
    host.fields.customer = "M01"; // a dealer of level 3
    host.fields.invoiceKind = "三聯";
    rentalScreen.show();
    refreshAll();
    tap(rentalScreen, "thobjr2"); // by its barcode
    tap(rentalScreen, "thobjr2");
    tap(rentalScreen, "thobjr1");
    const RentalLines& r = touch::rentalLines();
    ASSERT_EQ(host.rental.lines.size(), 3);
    EXPECT_EQ(host.rental.lines[0][r.goodno].trimmed(), "A002");
    EXPECT_EQ(host.fields.amount, 200); // the gift box has no dealer price of level 3
    EXPECT_EQ(host.fields.grandTotal, 210);
    refreshAll();
    screenshot(rentalScreen, "tiles-rental");
}

TEST_P(TileScreens, AClerkSellsASuitWithItsAlterations) {
    both(&ShopTables::goods, {{"goodno", "W001"}, {"goodname", "西裝"}, {"listprice", 3000}, {"prmark", 1}});
    both(&ShopTables::goods, {{"goodno", "W002"}, {"goodname", "襯衫"}, {"listprice", 800}, {"prmark", 1}});
    const ShopTables& t = localShopTables();
    const std::tuple<const char*, int, const char*> steps[] = {
        {"K01", 21, "修改褲長"}, {"K02", 22, "改腰身"}, {"K03", 23, "繡名"}};
    for (const auto& [mkno, serial, name] : steps) {
        insert(t.prbitem, {{"goodno", "W001"}, {"mkno", mkno}, {"pkno", serial}});
        insert(t.makei, {{"mkno", mkno}, {"mkname", name}});
    }
    setting('6', 333, "1");
    host.fields.invoiceKind = "三聯";
    // The operator takes the trousers' length and the name, and prices the suit with them.
    host.onProcessOptions = [](ProcessOptions& options) {
        const ProcessOptions::Columns& c = ProcessOptions::columns();
        if (options.steps.size() != 3)
            return; // the shirt has no steps: cancelled
        options.steps[0].set(c.chomk, 1).set(c.mkspec, "短 2 公分");
        options.steps[2].set(c.chomk, 1).set(c.mkspec, "王");
        options.confirmed = 1;
        options.processQuantity = 1;
        options.processPrice = 3300;
    };
    processScreen.show();
    refreshAll();
    screenshot(processScreen, "tiles-process");
    tap(processScreen, "thobjpr2");
    tap(processScreen, "thobjpr1");
    tap(processScreen, "thobjpr2"); // one more water on its line
    tap(processScreen, "thobjpr4"); // cancelled
    tap(processScreen, "thobjpr5");
    EXPECT_THAT(host.messages, ElementsAre("S 無此貨品,請重新輸入"));
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "W001|1|3300|", "|1|0|附", "|1|0|附"));
    EXPECT_EQ(host.fields.grandTotal, 3507);
    refreshAll();
    screenshot(processScreen, "tiles-process-sale");
}

INSTANTIATE_TEST_SUITE_P(BothSides, TileScreens, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
