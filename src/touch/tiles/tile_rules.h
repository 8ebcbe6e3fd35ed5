#pragma once

#include "touch/display/customer_display.h"
#include "touch/host/common.h"
#include "touch/tiles/tiles.h"

#include <functional>

/// The rules that the tiles share to find, price, enter and total a touch on the open document.
namespace pdvex::touch::tile {

/// The goods row of a code, sought by its code and then by its barcode.
std::optional<Record> goodsOf(const Source& source, const HostGoods& g, const QString& code);

/// The goods number that a code names: its goods' number, or the code itself when no goods has it.
QString resolvedGoodsNo(const Source& source, const HostGoods& g, const QString& code);

/// The price terms of the sale's customer: its dealer level, and its discount as a fraction (1 = none).
struct CustomerTerms {
    int level = 0;
    Decimal rate = 1;
};
CustomerTerms customerTerms(const Source& source, const db::Ctm& c, const QString& customer);

/// The goods' own discount as a fraction; 1 when it has none.
Decimal goodsRateOf(const HostGoods& g, const Record& goods);

/// The price of a dealer level: the list price at level 0 (and below, which the store never holds), and none
/// above the `highest` level priced.
Decimal dealerPrice(const HostGoods& g, const Record& goods, int level, int highest);

/// The price rules 1 to 3 of a screen: the dealer price as it is, less the goods' discount, or less the
/// customer's. None for another rule.
std::optional<Decimal> ruledPrice(const QString& rule, const Decimal& dealer, const Decimal& goodsRate,
                                  const Decimal& customerRate, int decimals);

/// The cost that a sale's line carries: the standard cost when position 328 is '0', else the cost.
Decimal saleCost(const Settings& s, const HostGoods& g, const Record& goods);

/// What a touch says when the scale gave no weight, and when no goods has the code.
inline const QString kNoWeight = "S 讀取重量為0,請重試!";
QString noSuchGoods(bool english);

/// Whether the goods is stopped from sale today; says so when it is.
bool stoppedFromSale(TileHost& host, const Source& source, const SaleStops& e, const QString& goodsNo);

/// The picture of the goods just touched, on a host that shows one: the goods' own, else the logo.
void showPhoto(TileHost& host, const HostGoods& g, const Record& goods);

/// The fields of a document's lines that the host's fields show.
struct LineFields {
    const Text& goodno;
    const Number& lineNo;
    const Number& quantity;
    const Number& price;
};
LineFields saleLine();

/// The name of a goods number; empty when no goods has it.
QString goodsName(const Source& source, const QString& goodsNo);

/// Puts the touch's line under the cursor (the last line when the touch made none) and shows it on the
/// host's fields, the grid and, for a member that is switched on, the pole display. Gives what was shown.
std::optional<DisplayLine> showLine(TileHost& host, const Source& source, Order& doc, int at,
                                    const LineFields& f, const Decimal& amount,
                                    std::optional<DisplayMember> pole);

/// The taxable and the zero-rated amount of a sale, line by line from the goods' tax marks.
std::pair<Decimal, Decimal> invoiceAmounts(const Source& source, const Order& doc, int amountDecimals);

/// `rate` per cent of the amount, rounded.
Decimal percent(const Decimal& amount, const Decimal& rate, int decimals);

/// Sets the sale's taxable and zero-rated amounts, line by line or the whole amount taxable, and gives them.
std::pair<Decimal, Decimal> setTaxAmounts(const Source& source, Order& doc, const Decimal& amount,
                                          bool byLine, int amountDecimals);

/// The goods' line that a touch increases: the first of its lines that is not a component; -1 when none.
int lineOfGoods(const Order& doc, const QString& goodsNo, const QString& attached);

/// Gives the component lines of the goods their share of its new quantity.
void scaleComponents(Order& doc, const QString& goodsNo, const QString& attached, const Decimal& quantity,
                     int quantityDecimals);

/// Appends a goods line with its numbers, its goods, its quantity and its price.
Record& appendLine(Order& doc, int lineNo, int serial, const QString& goodsNo, const QString& name,
                   const Decimal& quantity, const Decimal& price);

/// Appends a line for each component of an assembled product, at no price; `more` completes each.
void appendComponents(const Source& source, const ShopTables& t, const Settings& s, Order& doc,
                      const QString& product,
                      const std::function<void(Record& line, const Record& part)>& more);

/// Runs a touch on the open sale. A server that fails it is said and leaves the sale as it was: false then.
bool keepingSale(TileHost& host, const std::function<void()>& touch);

/// Shows the document's count of lines, its total quantity and its amount on the host's fields.
void showCounts(TileHost& host, const Order& doc, const Decimal& quantity, const Decimal& amount,
                int quantityDecimals);

/// Counts the sale's lines and sums its quantity and amount into the host's fields.
Decimal countSale(TileHost& host, const Order& doc, const Decimals& d);

/// Whether the screen weighs goods on its scale.
bool scaleInUse(const Settings& s);

/// The quantity of goods sold by weight: the first reading of the scale less the tare, 0 when the scale
/// gave nothing or less than the tare. Goods not weighed take 1.
Decimal weighOnScale(TileHost& host, int weightMark, const Decimal& tare);

/// The price of a quantity on the breaks: the first step up to which the quantity reaches, else the
/// highest step below it; `none` when no step is used.
std::optional<Decimal> breakPrice(const Record& row, const std::deque<Number>& maxqty,
                                  const std::deque<Number>& mprice, const Decimal& q);

/// What a touch on a goods tile works with: the host, its settings, the source of its mode and its tables.
class TileTouch {
protected:
    TileTouch(TileHost& host, const Tile& tile)
        : host_(host),
          s_(host.settings),
          source_(host.source()),
          t_(shopTables(source_)),
          tile_(tile),
          d_(decimalsOf(s_)) {}

    TileHost& host_;
    const Settings& s_;
    const Source source_;
    const ShopTables& t_;
    const Tile& tile_;
    const Decimals d_;
};

} // namespace pdvex::touch::tile
