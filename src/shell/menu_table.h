#pragma once

#include "core/rights.h"
#include "platform/store/row_set.h"

#include <vector>

namespace pdvex {

class Workbench;

/// One line of a menu.
struct MenuBar {
    enum class Kind {
        Screen,
        Tool, ///< needs the program to itself, and ends it
        Help,
        Exit,
    };

    QString prompt;
    QString screen;
    /// Where its rights are kept. Without one the bar is never disabled.
    MenuPlace place;
    Kind kind = Kind::Screen;
    /// What the log calls the end of a tool.
    QString exitCaption;
    bool needsLots = false;
    /// No line parts it from the bar above.
    bool joinsPrevious = false;
    /// Those of a sub-menu.
    std::vector<MenuBar> bars;

    bool hasRights() const { return place.pad > 0; }
};

struct MenuPad {
    QString prompt;
    std::vector<MenuBar> bars;
};

const std::vector<MenuPad>& mainMenu();
/// The bar of a pad, outside its sub-menus, whose rights are kept at that place. Null when there is none.
const MenuBar* barAt(MenuPlace place);

/// Whether the bar can be chosen now: its screen is built, not open, and open to the user.
bool isOffered(const Workbench& bench, const MenuBar& bar);

/// The rights catalogue: a row for each function of the menu, with the fields of `useritem` that name it.
RowSet menuitem();

} // namespace pdvex
