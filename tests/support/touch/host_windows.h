#pragma once

#include "support/touch/shop.h"
#include "touch/pads/pad_view.h"
#include "touch/table_map/table_map_view.h"
#include "touch/tiles/tile_view.h"

#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <deque>

/// The tests' own host screens of the touch controls, at the size of a touch screen, built on the rows of a
/// restaurant or a shop as they are when the screens are made.
namespace pdvex::touch::test {

/// Saves `<name>.png` of the window in the folder that PDVEX_SCREENSHOTS names, if it is set.
void screenshot(QWidget& shown, const QString& name);

/// The three-pad ordering screen with its order, the seasoning window and the table map. Every key is a
/// PadView's key, tapped as a finger would.
struct OrderingWindows {
    explicit OrderingWindows(Restaurant& restaurant);

    /// Draws every pad, the order and its totals again from the host.
    void refreshAll();
    void tap(QWidget& window_, const QString& name);
    /// Taps a key of a pad of the ordering screen or of the seasoning window.
    void tap(const QString& pad, const QString& name);
    void tapTable(int pkno);
    /// Shows the tables of the area on the map.
    void drawArea(const QString& area);
    /// Opens the seasoning window on the seasoning groups of the goods, or of its kind, as the host's window
    /// does when the ordering asks for it.
    void openSeasonings(const OptionCall& call);
    /// Opens the set-meal window on the groups of the set meal.
    void openSetMeal(const OptionCall& call);

    /// The windows, each shown by itself.
    std::vector<QWidget*> windows() { return {&window, &options, &setMeal, &map}; }

    QWidget window, options, setMeal, map;
    std::vector<PadView*> views;
    QListWidget* order = nullptr;
    QLabel* totals = nullptr;
    QLabel* optionText = nullptr;
    QLabel* setMealText = nullptr;
    TableMapView* tables = nullptr;

private:
    Restaurant& restaurant_;
    RestaurantHost& host_;
};

/// A window of pads of its own, for the option windows and the two-pad ordering screen.
struct PadWindow {
    PadWindow(PadHost& host, const QString& title, std::vector<std::pair<QString, int>> pads);
    /// Draws the pads again, and shows the line under them.
    void refresh(const QString& line);
    /// Taps the key of the pad, which the touch handles.
    void tap(const QString& container, const QString& name, const std::function<void(int)>& touch);

    QWidget window;
    std::vector<PadView*> views;
    QLabel* text = nullptr;
};

/// The two-pad ordering screen: the light menus in the kind pad, their items in the goods pad, and the order
/// under them.
struct LightOrderingWindow : PadWindow {
    explicit LightOrderingWindow(Restaurant& restaurant);
    /// Taps a key of the kind pad or the goods pad, as the screen handles it.
    void tap(const QString& container, const QString& name);
    using PadWindow::tap;

private:
    Restaurant& restaurant_;
};

/// The size window of a menu item: a pad of its sizes, as the host fills it from the item's size rows, and
/// the chosen size with its price under it.
struct SizeWindow : PadWindow {
    SizeWindow(Restaurant& restaurant, const QString& menuNo, int kindNo, int goodsNo);
    /// Taps a size key.
    void tap(const QString& name);
    using PadWindow::tap;

private:
    Restaurant& restaurant_;
};

/// The taste pad on its first page, for the order line under the cursor, and that line under it.
struct TasteWindow : PadWindow {
    explicit TasteWindow(Restaurant& restaurant);
    /// Taps a taste key or a key of the pager.
    void tap(const QString& name);
    using PadWindow::tap;

private:
    void showLine();
    Restaurant& restaurant_;
};

/// The sales screen: a page of goods tiles, the sale's lines and its totals; beside it a lending screen, a
/// rental screen, a sales screen of goods with process options, a page of points and timed-goods tiles, and a
/// sales screen whose tiles read the server, with the goods' picture.
struct TileWindows {
    explicit TileWindows(Shop& shop);

    /// Draws every tile, the lines and the totals again from the host.
    void refreshAll();
    void tap(QWidget& screen, const QString& name);

    std::vector<QWidget*> windows() {
        return {&sales, &lendingScreen, &rentalScreen, &processScreen, &textScreen, &serverScreen};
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

private:
    Shop& shop_;
    ShopHost& host_;
};

} // namespace pdvex::touch::test
