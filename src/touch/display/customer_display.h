#pragma once

#include "touch/display/display_host.h"

#include <QByteArray>

/// What the customer sees of the line just ordered: on a pole display on a serial port, or on the second
/// screen that a program of its own draws from two tables.
namespace pdvex::touch {

/// The controls that feed the customer display; each is switched and laid out by settings of its own.
enum class DisplayMember { Goods, LightGoods, TileP, TileMP, TilePR, TileR, TileS, Tile };

/// The layouts of the pole display.
enum class PoleLayout {
    None,     ///< a kind or conversion that names nothing: nothing is sent
    Plain,    ///< A: name, quantity and amount; the subtotal
    Wide,     ///< B: full-width name; quantity and amount; subtotal
    WideLong, ///< B with a first row of twice the width
    Joined,   ///< C: the name runs on into the quantity and amount
    JoinedLong,
    Prices,  ///< D: price and total
    Digits8, ///< E: the eight-digit price display
};

struct PoleSetup {
    bool on = false;
    PoleLayout layout = PoleLayout::None;
    int width = 30;
    QString conversion; ///< the variant of the price-and-total rows
    bool testsPort = false;
};

PoleSetup poleSetup(DisplayMember member, const Settings& settings);

/// What is shown: the current line and the order's total (amount and tax).
struct DisplayLine {
    QString name; ///< as its field holds it, trailing blanks included
    Decimal quantity;
    Decimal price;
    Decimal total;
};

struct Decimals {
    int quantity = 0, price = 0, amount = 0;
};
Decimals decimalsOf(const Settings& settings);

/// The rows of the pole display, sent one after the other after the clearing byte.
QList<QByteArray> poleRows(DisplayMember member, const PoleSetup& setup, const DisplayLine& line,
                           const Decimals& decimals);
/// The bytes for the eight-digit price display.
QByteArray digits8Bytes(const DisplayLine& line, const Decimals& decimals, const Settings& settings);

/// Shows the line on the pole display when the member's settings switch it on. A failing port sends
/// nothing and says nothing.
void showOnPole(DisplayHost& host, DisplayMember member, const DisplayLine& line);

/// A number in a field of `width` characters with `decimals`, with fewer decimals when it does not fit
/// and asterisks when its whole part alone does not fit.
QString fitted(const Decimal& number, int width, int decimals);
/// Every single-byte character as its double-byte form; a blank as the full-width blank.
QString fullWidth(const QString& text);

// The second screen. Its tables are in the host's second-screen folder; a missing one is skipped.

/// Writes the summary row: the line, its quantity, price and amount, the item count and the total.
void writeSecondScreenSummary(DisplayHost& host, const QString& firstLine, const DisplayLine& line,
                              int itemCount);
/// Appends a detail row for an order line; `name` replaces the line's own name when given.
void appendSecondScreenRow(DisplayHost& host, const Record& line, const QString& name = {},
                           bool plainKind = false);
/// Rewrites the detail row of the line's serial; nothing when there is none.
void updateSecondScreenRow(DisplayHost& host, const Record& line);
/// Marks the detail row of a line that left the order.
void markSecondScreenRowDeleted(DisplayHost& host, int serial);
/// Writes every line's detail row by its serial, adding the missing ones, and marks deleted the rows whose
/// serial is no longer among the lines (the others not deleted).
void resynchroniseSecondScreen(DisplayHost& host, const RowSet& lines);
/// Makes the summary table when it is missing, and starts the program when it is not running.
void startSecondScreen(DisplayHost& host);

/// The second screen's tables, as this side writes them.
RowSet secondScreenSummary(const QString& folder);
RowSet secondScreenRows(const QString& folder);

} // namespace pdvex::touch
