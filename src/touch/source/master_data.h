#pragma once

#include "schema/goods.h"
#include "schema/parties.h"

#include <deque>

/// The master data that the restaurant's ordering controls and the shop's tiles both read: the goods and the
/// customers of the host's master data `st` (on the server, its twins `st_goods` and `st_ctm`). They are the
/// schema's tables; the host's sales keep more columns in the goods, which only the host programs hold.
namespace pdvex::touch {

/// Declares a table's ten quantity breaks, `maxqty1` to `maxqty10` (0 = step not used), and their prices,
/// `mprice1` to `mprice10`: columns of the host's goods, and of the server's table of breaks.
void declareQuantityBreaks(Table* table, std::deque<Number>& maxqty, std::deque<Number>& mprice);

/// `goods`: the schema's goods with the columns of the host's sales. A control that reads fewer fields
/// just reads fewer.
struct HostGoods : db::Goods {
    HostGoods(const QString& database, const QString& name);

    /// The price of dealer level 1 to 9: the schema's `listprice1` to `listprice5`, then the host's.
    const Number& dealerPrice(int level) const;

    std::deque<Number> higherDealerPrices; ///< `listprice6` to `listprice9`
    Number stax{this, "stax", 14, 4};
    Number cobmk{this, "cobmk", 1};       ///< 1 = assembled product
    Number weightmk{this, "weightmk", 1}; ///< 1 = sold by weight
    Number wgw{this, "wgw", 13, 3};       ///< tare
    Number pgmark{this, "pgmark", 1};     ///< 1 = package goods
    Number notaxmk{this, "notaxmk", 1};
    Number staxmk{this, "staxmk", 1};
    Number shmark{this, "shmark", 1};
    Number zmark{this, "zmark", 1};
    std::deque<Number> maxqty;              ///< `maxqty1` to `maxqty10`: quantity breaks
    std::deque<Number> mprice;              ///< `mprice1` to `mprice10`
    Number bommark{this, "bommark", 1};     ///< 1 = composed goods, entered through the host's form
    std::deque<Number> shares;              ///< `gdrate1` to `gdrate5`: commission shares
    Number peoplemk{this, "peoplemk", 1};   ///< 1 = ask the number of people
    Number pointtype{this, "pointtype", 1}; ///< 1 no points, 2 earned, 3 redeemed
    Number pointqty{this, "pointqty", 13, 3};
    Number tunitqty{this, "tunitqty", 13, 3}; ///< minutes per unit
    Text unitp{this, "unitp", 10};            ///< pricing unit of a rental
    Text wunit{this, "wunit", 10};            ///< weight unit
    Number wgprice{this, "wgprice", 14, 4};   ///< price per weight unit
    Number prmark{this, "prmark", 1};         ///< non-zero = process product
    Text ctmno{this, "ctmno", 10};            ///< the member holding a lent item
    Text btradeno{this, "btradeno", 12};      ///< its lending document
    Date bedate{this, "bedate"};              ///< its due date
};

} // namespace pdvex::touch
