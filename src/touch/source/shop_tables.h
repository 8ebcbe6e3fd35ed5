#pragma once

#include "schema/bills.h"
#include "touch/source/source.h"

/// The tables of a shop's sales, rental, entry and lending screens that the tiles read and write. They
/// belong to the host program; this program's own databases never hold them.
namespace pdvex::touch {

/// `me_meb`: the server's members.
struct Members : Table {
    Members(const QString& database, const QString& name) : Table(database, name) {}
    Text ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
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
struct SalesPromotions : PromotionTable {
    SalesPromotions(const QString& database, const QString& name) : PromotionTable(database, name) {}
    Text goodno{this, "goodno", 20};
    Text goodno2{this, "goodno2", 20}; ///< the add-on goods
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
    HostGoods goods; ///< the master data's, with the columns of the host's sales
    db::Ctm ctm;
    SaleStops endsales;
    CustomerPrices cgitem;
    SavedSales opitem;
    SalesPromotions promotion1, promotion2;
    db::Bom bom;           ///< the master data's assembled products (tag `bomn`)
    db::Bitem bitem;       ///< their components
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
