#pragma once

#include "touch/rules/tile_host.h"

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

/// The price as the tile's price box shows it, with the public price picture.
QString tilePriceText(const Decimal& price, const Settings& settings);

/// A touch on the main goods tile: enters its goods into the open sale. Bad input is said and leaves the
/// sale as it was.
void touchGoodsTile(TileHost& host, const Tile& tile);

} // namespace pdvex::touch
