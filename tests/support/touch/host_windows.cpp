/*
 * Puts touch pads, tiles and the table map into real windows, so that a test can tap keys by name
 * and take pictures of them. The windows keep no state of the sale: their handlers pass a touch to
 * functions that change the shared host, and the refresh methods read the host and write it into
 * the keys, lists and labels. Pads have to be in the host before views are made of them, which is
 * why some host preparations run inside constructor initializers. The restaurant or shop is held
 * by reference and must outlive its windows.
 */
#include "support/touch/host_windows.h"

#include "touch/pads/options.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"
#include "touch/table_map/table_map.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace pdvex::touch::test {

void screenshot(QWidget& shown, const QString& name) {
    // Without PDVEX_SCREENSHOTS in the environment this does nothing, so tests can call it on
    // ordinary runs. A picture of the same name is overwritten.
    const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    shown.grab().save(QDir(folder).filePath(name + ".png"));
}

// The two pointers are results: whatever they held is replaced. The new widgets have no parent
// until the column becomes part of a window's layout, which then makes that window their owner.
void addLinesAndTotals(QBoxLayout& column, QListWidget*& lines, QLabel*& totals, const QFont& linesFont,
                       const QFont& totalsFont) {
    lines = new QListWidget;
    lines->setFont(linesFont);
    totals = new QLabel;
    totals->setFont(totalsFont);
    totals->setWordWrap(true);
    column.addWidget(lines);
    column.addWidget(totals);
}

OrderingWindows::OrderingWindows(Restaurant& restaurant) : restaurant_(restaurant), host_(restaurant.host) {
    host_.addPad(pads::seasoningGroups, "gbtno", 4);
    host_.addPad(pads::seasoningItems, "gbtnoi", 4);
    host_.addPad(pads::setMealGroups, "gbtnp", 4);
    host_.addPad(pads::setMealItems, "gbtnpi", 4);
    // The host fills page 1 of the menu pad.
    const Menus& m = localTables().tsmenu;
    // Keys count from 1, and the comparison leaves the last key of the pad free: a pad of n keys
    // shows at most n - 1 menus. Rows beyond that are read but passed over.
    int number = 0;
    for (const Record& row : restaurant_.store.select(from(m).orderBy({m.tsmno})))
        if (++number < host_.pad(pads::menus).size()) {
            Key& key = host_.pad(pads::menus).key(number);
            key.visible = true;
            key.caption = row[m.tsmname];
            key.menuNo = row[m.tsmno];
            key.backColour = host_.looks.menuColour;
        }
    // The first number is the count of pages and the second the page shown, so this is page 1 of
    // 1.
    host_.menuPages = {1, 1};
    host_.pad(pads::menus).pagerMode = 1;

    window.setObjectName("output4");
    window.setWindowTitle("點餐");
    window.resize(1280, 800);
    auto* columns = new QHBoxLayout(&window);
    auto* pads = new QVBoxLayout;
    for (const auto& [container, pager, touch] : {std::tuple{pads::menus, Pager::ThreePad, &selectMenu},
                                                  std::tuple{pads::kinds, Pager::ThreePad, &selectKind},
                                                  std::tuple{pads::goods, Pager::ThreePad, &pressGoods}}) {
        auto* view = new PadView(host_, container, 3);
        // The function pointer and the pad's name are captured by value, as the tuples live only
        // as long as the loop and a touch comes later.
        view->onTouch = [this, touch](int key) {
            (void)(*touch)(host_, key);
            // A choice on one pad can change the others, the order and the sums, so everything is
            // refreshed and not just the touched pad.
            refreshAll();
        };
        view->onPage = [this, container, pager](Turn direction) {
            turnPage(host_, pager, container, direction);
            refreshAll();
        };
        views.push_back(view);
        // Stretch factors of 2, 2 and 3 give the goods three sevenths of the height that is shared
        // out.
        pads->addWidget(view, container == pads::goods ? 3 : 2);
    }
    columns->addLayout(pads, 3);
    auto* right = new QVBoxLayout;
    order = new QListWidget;
    order->setObjectName("xbrowse1");
    totals = new QLabel;
    totals->setObjectName("stextbox3");
    QFont big = totals->font();
    big.setPointSize(16);
    totals->setFont(big);
    // Lines that can be read at arm's length, as on a touch screen.
    QFont lineFont = order->font();
    lineFont.setPointSize(13);
    order->setFont(lineFont);
    right->addWidget(order);
    right->addWidget(totals);
    columns->addLayout(right, 2);

    // The seasoning and the set-meal windows: a pad of groups over a pad of their items, and a line under
    // them.
    const auto optionWindow = [&](QWidget& window, const char* name, const QString& title,
                                  const QString& groupPad, const QString& itemPad, Pager pager) {
        window.setObjectName(name);
        window.setWindowTitle(title);
        window.resize(900, 600);
        auto* rows = new QVBoxLayout(&window);
        for (const QString& container : {groupPad, itemPad}) {
            auto* view = new PadView(host_, container, 4);
            // The group pad and the item pad get the same view and handlers; this flag alone
            // decides whether a touch selects a group or an option.
            const bool groups = container == groupPad;
            const bool setMeals = pager == Pager::SetMeals;
            // This handler outlives the constructor, so apart from the object itself it must hold
            // copies. The enclosing lambda may use references because it is called only within the
            // constructor.
            view->onTouch = [this, groups, setMeals, container](int key) {
                if (groups)
                    selectGroup(host_, key, setMeals);
                else
                    touchOption(host_, container, key);
                refreshAll();
            };
            view->onPage = [this, pager, container](Turn direction) {
                turnPage(host_, pager, container, direction);
                refreshAll();
            };
            views.push_back(view);
            rows->addWidget(view);
        }
        auto* text = new QLabel;
        text->setFont(big);
        rows->addWidget(text);
        return text;
    };
    // Both labels have to be set before refreshAll() is called at the end, since it writes to them
    // without a check.
    optionText = optionWindow(options, "tsbomadd1", "口味選擇", pads::seasoningGroups, pads::seasoningItems,
                              Pager::Seasonings);
    optionText->setObjectName("stextbox2");
    setMealText = optionWindow(setMeal, "tsbomadd2", "套餐選擇", pads::setMealGroups, pads::setMealItems,
                               Pager::SetMeals);

    map.setObjectName("tablemap");
    map.setWindowTitle("桌位圖");
    map.resize(1280, 800);
    auto* mapLayout = new QVBoxLayout(&map);
    tables = new TableMapView(host_);
    tables->onTouch = [this](int pkno) {
        touchTable(host_, pkno);
        // Only the map is repainted here; the pads, the lines and the sums wait for the next
        // refreshAll().
        tables->update();
    };
    mapLayout->addWidget(tables);
    refreshAll();
}

void OrderingWindows::refreshAll() {
    for (PadView* view : views)
        view->refreshKeys();
    // The list is rebuilt from nothing each time, so a selection or an item kept by a test does
    // not survive a refresh.
    order->clear();
    // A line comes as parts joined by "|": "綠茶|2|200" is shown as "綠茶   x2   $200". A part that is
    // not there shows as empty text.
    for (const QString& line : restaurant_.lines())
        order->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                       line.section('|', 2, 2));
    totals->setText(
        QString("合計 %1　稅 %2　總計 %3")
            .arg(plain(host_.fields.amount), plain(host_.fields.tax), plain(host_.fields.grandTotal)));
    optionText->setText(host_.choices.omemon + "　+" + plain(host_.choices.oaddPrice));
    setMealText->setText(host_.choices.pmemon + "　+" + plain(host_.choices.paddPrice));
    if (tables)
        tables->update();
}

void OrderingWindows::tap(QWidget& window_, const QString& name) {
    QWidget* target = window_.findChild<QWidget*>(name);
    // A failed assertion leaves only this method, and the calling test goes on unless it checks
    // for the failure. isVisible() also needs the window itself to be shown.
    ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}
void OrderingWindows::tap(const QString& pad, const QString& name) {
    // Looks in the ordering window first and then in the seasoning window. The set-meal window is
    // not searched, so a tap there uses the overload that takes the window.
    QWidget* container = window.findChild<QWidget*>(pad);
    if (!container)
        container = options.findChild<QWidget*>(pad);
    ASSERT_TRUE(container) << pad.toStdString();
    tap(*container, name);
}
void OrderingWindows::tapTable(int pkno) {
    // The click goes to the map widget itself, at the point that the map gives for this table, and
    // not to a child widget found by name.
    QTest::mouseClick(tables, Qt::LeftButton, {}, tables->centreOf(pkno));
}

void OrderingWindows::drawArea(const QString& area) {
    host_.pnowareano = area;
    // The buttons are kept by pkno, so without the clear those of the area drawn before would stay
    // on the map beside the new ones.
    host_.tableButtons.clear();
    const DiningTables& t = host_.source().tables().tstable;
    for (const Record& row : host_.source().rows.select(from(t).where(t.areano == area)))
        host_.tableButtons[int(row[t.pkno].toInt())] = buttonOf(host_, t, row);
    // The states are worked out in a second pass, when the buttons of the whole area are in place.
    for (auto& [pkno, button] : host_.tableButtons)
        showTableState(host_, button);
    tables->update();
}
void OrderingWindows::openSeasonings(const OptionCall& call) {
    // turnPage() is told only the pager, the pad and the direction, so the menu, the kind, the
    // goods and the source of the seasonings have to be in the host before it is called.
    host_.ptsmenuno = call.menuNo;
    host_.ptskno = call.kindNo;
    host_.ptsgno = call.goodsNo;
    host_.podatatype = call.seasoningSource;
    host_.seasoningGroupPages = {1, 1};
    // Drops what was chosen at an earlier opening, so that the window starts without it.
    host_.choices.omemo.clear();
    // The window opens on the first page of the groups.
    host_.pad(pads::seasoningGroups).pagerMode = 2;
    turnPage(host_, Pager::Seasonings, pads::seasoningGroups, Turn::Back);
    options.show();
    // Comes after turnPage(), because the views take over the keys as the host has them at that
    // moment.
    refreshAll();
}

void OrderingWindows::openSetMeal(const OptionCall& call) {
    // Follows the same order as openSeasonings(), but with the page count, the memo and the pad of
    // the set meals. The call's seasoningSource is not used here.
    host_.ptsmenuno = call.menuNo;
    host_.ptskno = call.kindNo;
    host_.ptsgno = call.goodsNo;
    host_.setMealGroupPages = {1, 1};
    host_.choices.pmemo.clear();
    host_.pad(pads::setMealGroups).pagerMode = 2;
    turnPage(host_, Pager::SetMeals, pads::setMealGroups, Turn::Back);
    setMeal.show();
    refreshAll();
}

// Each pair is a pad's name and its number of columns; the views are stacked in the given order
// with one text line below. The pads must already be in the host. The window owns the views
// through its layout, so the vector holds plain pointers.
PadWindow::PadWindow(PadHost& host, const QString& title, std::vector<std::pair<QString, int>> pads) {
    window.setWindowTitle(title);
    window.resize(1280, 800);
    auto* layout = new QVBoxLayout(&window);
    for (const auto& [container, columns] : pads) {
        auto* view = new PadView(host, container, columns);
        views.push_back(view);
        layout->addWidget(view);
    }
    text = new QLabel;
    layout->addWidget(text);
}

// The text is passed in by the derived class, as this base knows nothing of what its pads choose.
void PadWindow::refresh(const QString& line) {
    for (PadView* view : views)
        view->refreshKeys();
    text->setText(line);
}

void PadWindow::tap(const QString& container, const QString& name, const std::function<void(int)>& touch) {
    for (PadView* view : views)
        if (view->objectName() == container) {
            // The handler is set anew for each tap and stays on the view afterwards, so whatever
            // it captures must stay valid as long as the view can be touched.
            view->onTouch = touch;
            QWidget* key = view->findChild<QWidget*>(name);
            // Needs the window to be shown first. On failure only this method is left, without a
            // click.
            ASSERT_TRUE(key && key->isVisible()) << name.toStdString();
            QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
        }
}

namespace {

/// The host's pads of the two-pad screen, on its first page of light menus.
PadHost& withLightPads(PadHost& host) {
    host.addPad(pads::kinds, "kbtn", 6);
    host.addPad(pads::goods, "gbtn", 6);
    host.pad(pads::kinds).pagerMode = 1;
    host.kindPages = {1, 1};
    // Fills the keys of the kinds pad. The page numbers and the pager mode are set before, because
    // this call works from them.
    turnPage(host, Pager::TwoPad, pads::kinds, Turn::Back);
    return host;
}

} // namespace

// withLightPads() gives back the host so that it can stand in the base initializer: it runs before
// the body of PadWindow, which makes views of the two pads.
LightOrderingWindow::LightOrderingWindow(Restaurant& restaurant)
    : PadWindow(withLightPads(restaurant.host), "輕點餐", {{pads::kinds, 3}, {pads::goods, 3}}),
      restaurant_(restaurant) {
    window.setObjectName("light");
    QFont big = text->font();
    big.setPointSize(15);
    text->setFont(big);
}

void LightOrderingWindow::tap(const QString& container, const QString& name) {
    RestaurantHost& host = restaurant_.host;
    // The pad's name is copied into the handler, while the host is held by reference because it
    // belongs to the restaurant and not to this call.
    tap(container, name, [this, &host, container](int key) {
        if (container == pads::kinds)
            selectLightMenu(host, key);
        else
            pressLightGoods(host, key);
        // The whole order goes into the one text line, its lines set apart by full-width spaces.
        refresh(restaurant_.lines().join("　"));
    });
}

namespace {

// Adds the pad and fills it with the sizes of one article, found by menu, kind and goods together,
// in the order of line_no. Like the menus in OrderingWindows, the sizes leave the last key free:
// with 4 keys, up to 3 sizes are shown and further ones are passed over.
PadHost& withSizePad(PadHost& host, const QString& menuNo, int kindNo, int goodsNo) {
    host.addPad(pads::menus, "gbtns", 4);
    host.ptsmenuno = menuNo;
    host.ptskno = kindNo;
    host.ptsgno = goodsNo;
    const GoodsSizes& s = host.source().tables().tsmmgs;
    int number = 0;
    for (const Record& row :
         host.source().rows.select(from(s)
                                       .where(s.tsmno == menuNo && s.kpkno == kindNo && s.gpkno == goodsNo)
                                       .orderBy({s.line_no})))
        if (++number < host.pad(pads::menus).size()) {
            Key& key = host.pad(pads::menus).key(number);
            key.visible = true;
            key.caption = row[s.sizename];
            // Keeps the number of the size's row, so that the key still leads to that row and not
            // just to a caption.
            key.serial = int(row[s.pkno].toInt());
            key.price = row[s.listprice];
            // Comes last for each key, when its caption, number and price are set.
            refreshOptionKey(host, key);
        }
    return host;
}

/// The taste pad's pages, as the host counts them when it opens the pad.
PadHost& withTastePad(PadHost& host) {
    host.addPad(pads::menus, "mbtn", 6);
    const qsizetype tastes = host.source().rows.select(from(host.source().tables().taste)).size();
    // One key of each page is not for a taste, so a pad of 6 keys shows 5 at a time.
    const int rows = host.pad(pads::menus).size() - 1;
    // Rounds up to whole pages. With 5 tastes to a page, 10 give (10 + 4) / 5 = 2 pages and 11
    // give 15 / 5 = 3; with no tastes at all the count is 0.
    host.menuPages = {int((tastes + rows - 1) / rows), 1};
    host.pad(pads::menus).pagerMode = 1;
    // Has to follow the page count, as the keys of the page are loaded from it.
    turnPage(host, Pager::Tastes, pads::menus, Turn::Back);
    return host;
}

} // namespace

SizeWindow::SizeWindow(Restaurant& restaurant, const QString& menuNo, int kindNo, int goodsNo)
    : PadWindow(withSizePad(restaurant.host, menuNo, kindNo, goodsNo), "份量選擇", {{pads::menus, 4}}),
      restaurant_(restaurant) {
    window.setObjectName("sizes");
    window.resize(900, 400); // one row of keys
    // Brings the keys into the view and leaves the text line empty until a size is touched.
    refresh({});
}

void SizeWindow::tap(const QString& name) {
    RestaurantHost& host = restaurant_.host;
    tap(pads::menus, name, [this, &host](int key) {
        // The sizes stand on the pad that other screens use for menus, so it is this function,
        // given the pad's name, that treats the touch as a choice of size.
        touchOption(host, pads::menus, key);
        refresh(host.choices.smemon + "　" + plain(host.choices.sizePrice));
    });
}

TasteWindow::TasteWindow(Restaurant& restaurant)
    : PadWindow(withTastePad(restaurant.host), "口味", {{pads::menus, 3}}), restaurant_(restaurant) {
    window.setObjectName("tastes");
    // The window has a single pad, so the first view is the one to page. The page handler is set
    // once here, whereas tap() sets the touch handler each time.
    views.front()->onPage = [this](Turn direction) {
        turnPage(restaurant_.host, Pager::Tastes, pads::menus, direction);
        showLine();
    };
    showLine();
}

void TasteWindow::tap(const QString& name) {
    tap(pads::menus, name, [this](int key) {
        touchTaste(restaurant_.host, key);
        showLine();
    });
}

void TasteWindow::showLine() {
    // The current line is asked for at each call and never kept, since a touch may change the
    // order. Without a current line the text is empty.
    const Record* line = restaurant_.host.order.currentLine();
    refresh(line ? (*line)[orderLines().rem] + "　$" + plain((*line)[orderLines().saleprice]) : QString());
}

TileWindows::TileWindows(Shop& shop) : shop_(shop), host_(shop.host) {
    // The host's list of files is emptied so that it holds only the picture made below.
    host_.files.clear();
    // A picture for the water.
    picture = shop_.site.path("water.png");
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(120, 180, 230));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 250, 255));
    painter.drawEllipse(QRect(55, 15, 50, 90));
    // Ends the painting before the image is saved, so that all of it is in the file.
    painter.end();
    image.save(picture);
    host_.files << picture;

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
    // The vector gets its full size before the first tile is placed, because the handlers keep
    // references to its elements. Growing it later would move the tiles and leave those references
    // dangling; the same holds for the other tile vectors below.
    tiles.resize(std::size(goods));
    // Names count from 1 and grid cells from 0. Q001 has i = 5, so it becomes thobj6 in row 5 / 4
    // = 1 and column 5 % 4 = 1.
    for (std::size_t i = 0; i < std::size(goods); ++i) {
        Tile& tile = tiles[i];
        tile.kind = TileKind::Sales;
        std::tie(tile.pgoodno, tile.pgoodname, std::ignore, tile.ppath) = goods[i];
        tile.pprice = std::get<2>(goods[i]);
        // Capturing tile by reference binds the handler to the element in the vector, not to the
        // loop's own reference, so it is still valid after this round.
        place(*grid, tile, QString("thobj%1").arg(i + 1), int(i) / 4, int(i) % 4, [this, &tile] {
            touchGoodsTile(host_, tile);
        })->priceMask = host_.settings.priceMask();
    }
    columns->addLayout(grid, 3);
    auto* right = new QVBoxLayout;
    grid1 = new QListWidget;
    totals = new QLabel;
    QFont big = totals->font();
    big.setPointSize(15);
    totals->setFont(big);
    totals->setWordWrap(true);
    // Lines that can be read at arm's length, as on a touch screen.
    QFont lineFont = grid1->font();
    lineFont.setPointSize(13);
    grid1->setFont(lineFont);
    right->addWidget(grid1);
    right->addWidget(totals);
    columns->addLayout(right, 2);

    lendingScreen.setObjectName("lending");
    lendingScreen.setWindowTitle("租借");
    lendingScreen.resize(1280, 800);
    auto* lendingGrid = new QGridLayout(&lendingScreen);
    // Three free items of the three kinds, an item lent already, and two tiles that show only the goods:
    // one with an item, one without.
    lending.resize(6);
    // The three arrays are read side by side by tile number, so a change to one needs the same
    // place in the others and in the conditions on i below.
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
        // Tile 3 is the one lent already. Tiles 4 and 5 only show the goods, the first of them
        // with an item and the second with empty texts.
        tile.pgstatus = i != 3;
        tile.pshow = i >= 4;
        tile.prgb = "210,240,210";
        // Only the lent tile gets a name, a document number and a date; the free ones keep what a
        // new tile has.
        if (i == 3) {
            tile.pctmname = "王小明";
            tile.ptradeno = "L0000";
            tile.pbedate = QDate(2027, 1, 5);
        }
        // Unlike the touch functions of the other tiles here, this one is also handed a callback,
        // through which it can have the screens refreshed.
        place(*lendingGrid, tile, QString("gobj%1").arg(i + 1), i / 3, i % 3,
              [this, &tile] { touchLendingTile(host_, tile, [this] { refreshAll(); }); });
    }
    // The six tiles fill rows 0 and 1. The empty row 2 takes the spare height and keeps them at
    // the top.
    lendingGrid->setRowStretch(2, 1);

    rentalScreen.setObjectName("rental");
    rentalScreen.setWindowTitle("租賃");
    rentalScreen.resize(1280, 800);
    auto* rentalColumns = new QHBoxLayout(&rentalScreen);
    auto* rentalGrid = new QGridLayout;
    const std::pair<const char*, const char*> rentals[] = {{"B001", "禮盒"}, {"4710002", "綠茶"},
                                                           {"C001", "香蕉"}, {"A001", "礦泉水"},
                                                           {"B002", "餅乾"}, {"", ""}};
    rentalTiles.resize(std::size(rentals));
    // Three to a row here: A001 has i = 3, so it is thobjr4 in row 1 and column 0.
    for (std::size_t i = 0; i < std::size(rentals); ++i) {
        Tile& tile = rentalTiles[i];
        tile.kind = TileKind::Rental;
        tile.pgoodno = rentals[i].first;
        tile.pgoodname = rentals[i].second;
        place(*rentalGrid, tile, QString("thobjr%1").arg(i + 1), int(i) / 3, int(i) % 3,
              [this, &tile] { touchRentalTile(host_, tile); });
    }
    rentalGrid->setRowStretch(2, 1);
    rentalColumns->addLayout(rentalGrid, 3);
    rentalLines = new QListWidget;
    rentalLines->setFont(lineFont);
    rentalColumns->addWidget(rentalLines, 2);

    processScreen.setObjectName("process");
    processScreen.setWindowTitle("加工銷售");
    processScreen.resize(1280, 800);
    auto* processColumns = new QHBoxLayout(&processScreen);
    auto* processGrid = new QGridLayout;
    // Besides the goods there is a number made up to match none, and a tile with no number at all,
    // so that both cases can be touched.
    const std::pair<const char*, const char*> processGoods[] = {{"W001", "西裝"},     {"A001", "礦泉水"},
                                                                {"B002", "餅乾"},     {"W002", "襯衫"},
                                                                {"NOSUCH", "停售品"}, {"", ""}};
    processTiles.resize(std::size(processGoods));
    for (std::size_t i = 0; i < std::size(processGoods); ++i) {
        Tile& tile = processTiles[i];
        tile.kind = TileKind::Process;
        std::tie(tile.pgoodno, tile.pgoodname) = processGoods[i];
        place(*processGrid, tile, QString("thobjpr%1").arg(i + 1), int(i) / 3, int(i) % 3,
              [this, &tile] { touchProcessTile(host_, tile); });
    }
    processColumns->addLayout(processGrid, 3);
    auto* processRight = new QVBoxLayout;
    // Sets the members processLines and processTotals, which refreshAll() fills; the fonts are
    // those of the sales screen.
    addLinesAndTotals(*processRight, processLines, processTotals, lineFont, big);
    processColumns->addLayout(processRight, 2);

    textScreen.setObjectName("points");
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
        // The last number has two meanings: it becomes ppoint on a Points tile and ptunitqty on a
        // Timed one. M001 so gets 5 points, and K001 a ptunitqty of 90.
        const auto& [kind, code, name, price, units] = items[i];
        tile.kind = kind;
        tile.pgoodno = code;
        tile.pgoodname = name;
        tile.pprice = price;
        (kind == TextTile::Kind::Points ? tile.ppoint : tile.ptunitqty) = units;
        place(*textGrid, tile, QString("thobjm%1").arg(i + 1), 0, i,
              [this, &tile] { touchTextTile(host_, tile); });
    }
    // The label of the tiles' parent, whose font size the tiles set.
    textTotals = new QLabel;
    textTotals->setObjectName("slabel1");
    // Spans the four columns, so the label runs below the whole row of tiles.
    textGrid->addWidget(textTotals, 1, 0, 1, 4);
    textGrid->setRowStretch(2, 1);

    // The sales screen whose tiles read the server, with the goods' picture beside the sale.
    logo = shop_.site.path("emplogo.bmp");
    QImage mark(160, 120, QImage::Format_RGB32);
    mark.fill(QColor(230, 230, 230));
    QPainter logoPainter(&mark);
    logoPainter.setPen(QColor(120, 120, 120));
    // An outline drawn with a pen of one pixel reaches one pixel beyond the rectangle's size: 10 +
    // 139 = 149 and 10 + 99 = 109. The diagonal therefore ends exactly in the corner.
    logoPainter.drawRect(QRect(10, 10, 139, 99));
    logoPainter.drawLine(QPoint(10, 10), QPoint(149, 109));
    logoPainter.end();
    // The file lies in the site's folder, against which refreshAll() resolves a photo given by
    // name alone.
    mark.save(logo, "BMP");
    serverScreen.setObjectName("serversales");
    serverScreen.setWindowTitle("觸控銷售(主機)");
    serverScreen.resize(1280, 800);
    auto* serverColumns = new QHBoxLayout(&serverScreen);
    auto* serverGrid = new QGridLayout;
    const std::pair<const char*, const char*> onServer[] = {
        {"A001", "礦泉水"}, {"B001", "禮盒"}, {"4710002", "綠茶"},
        {"B002", "餅乾"},   {"", ""},         {"NOSUCH", "舊品"}};
    serverTiles.resize(std::size(onServer));
    for (std::size_t i = 0; i < std::size(onServer); ++i) {
        // These tiles differ from those of the sales screen by their kind and their touch
        // function, but they work on the same host, so a sale made on one screen shows on the
        // other.
        Tile& tile = serverTiles[i];
        tile.kind = TileKind::Server;
        tile.pgoodno = onServer[i].first;
        tile.pgoodname = onServer[i].second;
        place(*serverGrid, tile, QString("thobjs%1").arg(i + 1), int(i) / 3, int(i) % 3, [this, &tile] {
            touchServerSalesTile(host_, tile);
        })->priceMask = host_.settings.priceMask();
    }
    serverColumns->addLayout(serverGrid, 3);
    auto* serverRight = new QVBoxLayout;
    gphoto = new QLabel;
    gphoto->setObjectName("gphoto");
    // The same size as the picture drawn above, which therefore shows unscaled. Any other picture
    // is stretched to fit, without keeping its proportions.
    gphoto->setFixedSize(160, 120);
    gphoto->setScaledContents(true);
    serverRight->addWidget(gphoto, 0, Qt::AlignHCenter);
    addLinesAndTotals(*serverRight, serverLines, serverTotals, lineFont, big);
    serverColumns->addLayout(serverRight, 2);
    // Must stay the last step: refreshAll() writes into the lists and labels of all the screens
    // without checking that they have been made.
    refreshAll();
}

// Brings all the screens up to date from the one host, whichever of them was touched. The tiles
// are refreshed as data first; the views that draw them are told to repaint at the end.
void TileWindows::refreshAll() {
    for (Tile& tile : tiles)
        refreshTile(tile, host_);
    for (LendingTile& tile : lending)
        refreshLendingTile(tile);
    for (TextTile& tile : texts)
        refreshTextTile(tile, host_);
    for (Tile& tile : rentalTiles)
        refreshTile(tile, host_);
    for (Tile& tile : serverTiles)
        refreshTile(tile, host_);
    rentalLines->clear();
    // The function needs its namespace here, because the list widget of the same name is a member
    // and hides it.
    const RentalLines& r = touch::rentalLines();
    for (const Record& line : host_.rental.lines)
        rentalLines->addItem(QString("%1  %2   x%3   $%4")
                                 .arg(line[r.goodno].trimmed(), line[r.goodname2].trimmed(),
                                      plain(line[r.rentqty]), plain(line[r.saleprice])));
    // The sums are the last item of the list itself, as this screen has no label for them. The
    // list so has one item more than there are lines, and one even when nothing is rented.
    rentalLines->addItem(
        QString("合計 %1　稅 %2　總計 %3")
            .arg(plain(host_.fields.amount), plain(host_.fields.tax), plain(host_.fields.grandTotal)));
    for (Tile& tile : processTiles)
        refreshTile(tile, host_);
    processLines->clear();
    // This screen reads the order's records directly, since it shows fields such as the line
    // number, okind and the remark.
    const OrderLines& o = orderLines();
    for (const Record& line : host_.order.lines)
        processLines->addItem(QString("%1  %2  %3   x%4   $%5   %6  %7")
                                  .arg(plain(line[o.line_no]), line[o.goodno].trimmed(),
                                       line[o.goodname2].trimmed(), plain(line[o.tradeqty]),
                                       plain(line[o.saleprice]), line[o.okind].trimmed(),
                                       line[o.rem].trimmed()));
    // The count is a number and takes %1 by itself. The other values are put in by one call, which
    // replaces all the marks in a single pass, so a percent sign in the name of the last goods
    // cannot be taken for a mark.
    processTotals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6")
                               .arg(host_.fields.lineCount)
                               .arg(plain(host_.tileFields.totalQuantity), plain(host_.fields.amount),
                                    plain(host_.fields.tax), plain(host_.fields.grandTotal),
                                    host_.fields.lastGoods));
    grid1->clear();
    // These lines have a fourth part, shown after the price: "綠茶|2|200|A" becomes "綠茶   x2   $200
    // A".
    for (const QString& line : shop_.lines())
        grid1->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                       line.section('|', 2, 2) + "   " + line.section('|', 3, 3));
    totals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6")
                        .arg(host_.fields.lineCount)
                        .arg(plain(host_.tileFields.totalQuantity), plain(host_.fields.amount),
                             plain(host_.fields.tax), plain(host_.fields.grandTotal),
                             host_.fields.lastGoods));
    textTotals->setText(
        QString("筆數 %1　點數/分鐘 %2 %3　合計 %4")
            .arg(host_.fields.lineCount)
            .arg(plain(host_.tileFields.totalQuantity), host_.tileFields.hours, plain(host_.fields.amount)));
    QFont parentFont = textTotals->font();
    // The size comes from the host, where the tiles put it. Qt accepts only a size above zero, so
    // the host must hold one by the first refresh.
    parentFont.setPointSize(host_.tileFields.parentFontSize);
    textTotals->setFont(parentFont);
    serverLines->clear();
    // Reads the same lines as the list of the sales screen, so the two always show one sale.
    for (const QString& line : shop_.lines())
        serverLines->addItem(line.section('|', 0, 0) + "   x" + line.section('|', 1, 1) + "   $" +
                             line.section('|', 2, 2) + "   " + line.section('|', 3, 3));
    serverTotals->setText(QString("筆數 %1　數量 %2\n合計 %3　稅 %4　總計 %5\n%6 第 %7 筆 x%8")
                              .arg(host_.fields.lineCount)
                              .arg(plain(host_.tileFields.totalQuantity), plain(host_.fields.amount),
                                   plain(host_.fields.tax), plain(host_.fields.grandTotal),
                                   host_.fields.lastGoods, host_.tileFields.lineNo,
                                   plain(host_.fields.lastQuantity)));
    // The picture is a file of the screen's folder unless its path says otherwise.
    const QString photo = host_.tileFields.photo;
    // filePath() leaves an absolute path as it is and puts a relative one under the site's folder.
    // An empty name clears the picture, and a file that cannot be loaded gives an empty pixmap as
    // well.
    gphoto->setPixmap(photo.isEmpty() ? QPixmap() : QPixmap(QDir(shop_.site.folder()).filePath(photo)));
    // update() only asks for a repaint, which happens once control is back in the event loop.
    for (QWidget* view : views)
        view->update();
}

void TileWindows::tap(QWidget& screen, const QString& name) {
    // The name is the one given when the tile was placed, such as thobj1 or gobj4. Each screen has
    // its own prefix, so the right screen must be passed, and it must be shown already.
    auto* target = screen.findChild<QWidget*>(name);
    ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace pdvex::touch::test
