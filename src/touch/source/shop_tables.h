#pragma once

#include "touch/source/source.h"

/// The tables of a shop's sales, rental, entry and lending screens that the tiles read and write. They
/// belong to the host program; this program's own databases never hold them.
namespace pdvex::touch {

/// `goods`, `st_goods`: the shop's goods master as the tiles read it (tags `goodn` and `goodbc`).
struct ShopGoods : Table {
    ShopGoods(const QString& database, const QString& name);
    Text goodno{this, "goodno", 20};
    Tag goodn{this, "goodn", {goodno}};
    Text goodname{this, "goodname", 40};
    Text kindno{this, "kindno", 10};
    Text gbarcode{this, "gbarcode", 20};
    Tag goodbc{this, "goodbc", {gbarcode}};
    Number listprice{this, "listprice", 14, 4};
    std::deque<Number> dealerPrices;          ///< `listprice1` to `listprice9`
    Number discrate{this, "discrate", 10, 4}; ///< per cent; 0 = none
    Number safeqty{this, "safeqty", 13, 3};
    Number quantity{this, "quantity", 13, 3}; ///< stock
    Text photopath{this, "photopath", 200};
    Number cost{this, "cost", 14, 4};
    Number scost{this, "scost", 14, 4};
    Number stax{this, "stax", 14, 4};
    Number limitprice{this, "limitprice", 14, 4};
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
    Number stopmark{this, "stopmark", 1};   ///< 1 = stopped
    Number bommark{this, "bommark", 1};     ///< 1 = composed goods, entered through the host's form
    Number gw{this, "gw", 13, 3};           ///< tare of the server-capable tile
    std::deque<Number> shares;              ///< `gdrate1` to `gdrate5`: commission shares
    Number peoplemk{this, "peoplemk", 1};   ///< 1 = ask the number of people
    Number pointtype{this, "pointtype", 1}; ///< 1 no points, 2 earned, 3 redeemed
    Number pointqty{this, "pointqty", 13, 3};
    Number tunitqty{this, "tunitqty", 13, 3}; ///< minutes per unit
    Text unitp{this, "unitp", 10};            ///< pricing unit of a rental
    Text spec{this, "spec", 60};
    Text unit{this, "unit", 10};
    Text wunit{this, "wunit", 10};          ///< weight unit
    Number wgprice{this, "wgprice", 14, 4}; ///< price per weight unit
    Number prmark{this, "prmark", 1};       ///< non-zero = process product
    Text ctmno{this, "ctmno", 10};          ///< the member holding a lent item
    Text btradeno{this, "btradeno", 12};    ///< its lending document
    Date bedate{this, "bedate"};            ///< its due date
};

/// `me_meb`: the server's members.
struct Members : Table {
    Members(const QString& database, const QString& name) : Table(database, name) {}
    Text ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
};

/// `ctm`, `st_ctm`: a customer's terms.
struct ShopCustomers : Table {
    ShopCustomers(const QString& database, const QString& name) : Table(database, name) {}
    Text ctmno{this, "ctmno", 10};
    Tag ctmn{this, "ctmn", {ctmno}};
    Text ctmname{this, "ctmname", 50};
    Number outside{this, "outside", 1};       ///< dealer level 0 to 9
    Number discrate{this, "discrate", 10, 4}; ///< per cent; 0 = none
};

/// `endsales`, `st_endsales`: goods stopped from sale for a period.
struct SaleStops : Table {
    SaleStops(const QString& database, const QString& name) : Table(database, name) {}
    Text goodno{this, "goodno", 20};
    Number gmark{this, "gmark", 1}; ///< 0 = stopped, else sale resumed
    Date besdate{this, "besdate"};
    Date eesdate{this, "eesdate"};
};

/// `cgitem`, `st_cgitem`: a customer's price of a goods.
struct CustomerPrices : Table {
    CustomerPrices(const QString& database, const QString& name) : Table(database, name) {}
    Text goodno{this, "goodno", 20};
    Text ctmno{this, "ctmno", 10};
    Number saleprice{this, "saleprice", 14, 4};
    Date edate{this, "edate"}; ///< valid until; empty = always
};

/// `opitem`: the saved sales lines, for a customer's last price.
struct SavedSales : Table {
    SavedSales(const QString& database, const QString& name) : Table(database, name) {}
    Text goodno{this, "goodno", 20};
    Text ctmno{this, "ctmno", 10};
    Number saleprice{this, "saleprice", 14, 4};
    Date tradedate{this, "tradedate"};
};

/// `promotion1` (timed prices) and `promotion2` (quantity add-ons) of the sales program.
struct SalesPromotions : Table {
    SalesPromotions(const QString& database, const QString& name);
    Text goodno{this, "goodno", 20};
    Date begdate{this, "begdate"};
    Date enddate{this, "enddate"};
    Number beghour{this, "beghour", 2};
    Number begmin{this, "begmin", 2};
    Number endhour{this, "endhour", 2};
    Number endmin{this, "endmin", 2};
    Number promprice{this, "promprice", 14, 4};
    Number promdis{this, "promdis", 8, 4};
    std::deque<Number> days; ///< `day1` to `day7`: Monday to Sunday
    Number day10{this, "day10", 1};
    Text goodno2{this, "goodno2", 20}; ///< the add-on goods
    Number tradeqty{this, "tradeqty", 13, 3};
    Number tradeqty2{this, "tradeqty2", 13, 3};

    PromotionWindow window() const { return {begdate, enddate, beghour, begmin, endhour, endmin}; }
};

/// `bom` (tag `bomn`): an assembled product.
struct Assemblies : Table {
    Assemblies(const QString& database, const QString& name) : Table(database, name) {}
    Text prodno{this, "prodno", 20};
    Tag bomn{this, "bomn", {prodno}};
};

/// `bitem` of `st`: a component of an assembled product.
struct Components : Table {
    Components(const QString& database, const QString& name) : Table(database, name) {}
    Text prodno{this, "prodno", 20};
    Text goodno{this, "goodno", 20};
    Number bomqty{this, "bomqty", 13, 3};
    Number line_no{this, "line_no", 6};
};

/// `prbitem`: the process steps of a process product.
struct ProcessSteps : Table {
    ProcessSteps(const QString& database, const QString& name) : Table(database, name) {}
    Text goodno{this, "goodno", 20}; ///< the product
    Text mkno{this, "mkno", 10};     ///< the process
    Number pkno{this, "pkno", 5};    ///< the step's serial
    Text mkspec{this, "mkspec", 250};
};

/// `makei`: the processes.
struct Processes : Table {
    Processes(const QString& database, const QString& name) : Table(database, name) {}
    Text mkno{this, "mkno", 10};
    Text mkname{this, "mkname", 40};
};

/// `st_goods2`: the quantity breaks of a goods on the server.
struct QuantityBreaks : Table {
    QuantityBreaks(const QString& database, const QString& name);
    Text goodno{this, "goodno", 20};
    std::deque<Number> maxqty; ///< `maxqty1` to `maxqty10`; 0 = step not used
    std::deque<Number> mprice;
};

/// The tables of the tiles on one side: the host's local databases, or the server's `st_` twins.
struct ShopTables {
    explicit ShopTables(Side side);
    ShopTables(const ShopTables&) = delete;

    /// The local database of the shop's master data and sales.
    static constexpr const char* kLocalDatabase = "st";

    Side side;
    ShopGoods goods;
    ShopCustomers ctm;
    SaleStops endsales;
    CustomerPrices cgitem;
    SavedSales opitem;
    SalesPromotions promotion1, promotion2;
    Assemblies bom;
    Components bitem;
    Members me_meb;        ///< on the server side only
    QuantityBreaks goods2; ///< on the server side only
    ProcessSteps prbitem;  ///< on the local side only
    Processes makei;

    Database database() const;
};
const ShopTables& localShopTables();
const ShopTables& serverShopTables();
const ShopTables& shopTables(const Source& source);

} // namespace pdvex::touch
