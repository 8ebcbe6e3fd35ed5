#pragma once

#include "touch/tiles/tile_host.h"

#include <functional>

/// The goods tiles of a sales screen: what a tile shows, and what a touch on the main goods tile does to
/// the open sale.
namespace pdvex::touch {

/// The kinds of goods tile. They show their goods alike and differ in what a touch does.
enum class TileKind { Sales, Plain, Entry, Process, Rental, Server };

/// One goods tile: the goods the host loaded into it, and what its refresh makes visible.
struct Tile {
    TileKind kind = TileKind::Plain;
    // Loaded by the host.
    QString pgoodno, pgoodname, ppath;
    Decimal pprice;
    // Copied and derived at each refresh.
    bool pshowpic = false, pshowpri = false, pshowname = false;

    // The members.
    QString caption;    ///< `Slabel1`
    Decimal priceValue; ///< `Stextbox1`
    QString nameValue;  ///< `Stextbox2`
    QString picture;    ///< `Image1`
    bool imageShown = false, captionShown = false, priceBackShown = false, priceShown = false,
         nameBackShown = false, nameShown = false;
};

/// Recomputes what the tile shows from its goods and the host's two switches.
void refreshTile(Tile& tile, const TileHost& host);

/// A touch on the main goods tile: enters its goods into the open sale. Bad input is said and leaves the
/// sale as it was.
void touchGoodsTile(TileHost& host, const Tile& tile);

/// A touch on the goods tile of a host that may work on the server: adds or increases the goods' line with
/// the screen's own price rule, commission shares, composed goods and ticket people. False when the server
/// failed.
bool touchTwinGoodsTile(TileHost& host, const Tile& tile);

/// A touch on the sales tile with process options: adds the goods, or a process product with the steps
/// that the operator picks. False when the server failed.
bool touchProcessTile(TileHost& host, const Tile& tile);

/// A touch on the sales tile that reads everything from the server, whatever the screen's mode: adds the
/// goods as a new line with its components. False when the server failed or is missing.
bool touchServerSalesTile(TileHost& host, const Tile& tile);

/// A touch on the goods tile of an entry screen: fills the screen's goods fields.
void touchEntryTile(TileHost& host, const Tile& tile);

/// A touch on a rental screen's goods tile: one unit more of the goods on the open rental.
void touchRentalTile(TileHost& host, const Tile& tile);

/// A text-only tile of goods that earn or redeem points, or of timed goods.
struct TextTile {
    enum class Kind { Points, Timed };
    Kind kind = Kind::Points;
    QString pgoodno, pgoodname;
    Decimal pprice;
    Decimal ppoint;    ///< points per unit
    Decimal ptunitqty; ///< minutes per unit

    QString caption;    ///< `Slabel1`
    QString unitText;   ///< `Stextbox1`: the points or the minutes
    QString priceText;  ///< `Stextbox2`
    bool shown = false; ///< the shape, both boxes and the label
};
void refreshTextTile(TextTile& tile, TileHost& host);
/// Adds one unit of the tile's goods as a new line at its list price. The timed tile gives false when the
/// server failed; the points tile reads the local tables only.
bool touchTextTile(TileHost& host, const TextTile& tile);

/// A tile of a lendable item on a lending screen: free, or lent to a member until a date.
struct LendingTile {
    enum class Kind { Plain, Expected, Server }; ///< `gobj`, `mgobj`, `gobjs`
    Kind kind = Kind::Plain;
    QString pgoodno, pgoodname, pctmno, pctmname, ptradeno;
    QDate pbedate;
    QString prgb = "255,255,255";
    bool pgstatus = false; ///< true = free
    bool pshow = false;    ///< only the goods code and name

    // The members.
    QString codeText, nameText, memberText;                                  ///< `Stextbox1` to `Stextbox3`
    QDate dateValue;                                                         ///< `Stextbox4`
    QString codeLabel = "貨號:", nameLabel = "貨名:", memberLabel = "會員:"; ///< `Slabel1` to `Slabel3`
    QString dateLabel;                                                       ///< `Slabel4`
    int backColour = 0;
    bool opaque = true;
    bool goodsShown = false;  ///< code, name and their labels
    bool memberShown = false; ///< member, date and their labels
};
void refreshLendingTile(LendingTile& tile);
/// Opens the lending form on a free item or the return form on a lent one and takes the item's new state.
/// `refreshAll` is the formset's refresh, which a lending calls. False without goods or when the server
/// failed.
bool touchLendingTile(TileHost& host, LendingTile& tile, const std::function<void()>& refreshAll);

} // namespace pdvex::touch
