#pragma once

#include "touch/restaurant.h"
#include "touch/rules/tiles.h"

/// A small shop for the sales tiles: goods with barcodes, an assembled gift box, package goods, goods
/// sold by weight, customers with dealer levels, price lists and promotions. The same rows are in the local
/// tables and in the store that stands for the server's.
namespace pdvex::touch::test {

class Shop : public testing::TestWithParam<Side> {
public:
    Shop();

    using Values = std::initializer_list<std::pair<const char*, Value>>;
    /// Inserts a row into a local table and the same into its server twin.
    template <class T>
    void both(const T ShopTables::*table, Values values) {
        insert(localShopTables().*table, values);
        insert(serverShopTables().*table, values);
    }
    void insert(const Table& table, Values values);
    /// Changes fields of a goods row in the local table and its server twin.
    void changeGoods(const QString& goodsNo, Values values);
    void setting(char k, int pos, const QString& text) { host.settings.setmark(k, pos, text.size(), text); }

    /// Touches the main goods tile loaded with this code.
    void tap(const QString& code);
    /// Each line of the sale as "goods|quantity|price|kind".
    QStringList lines() const;

    ScratchSite site;
    Store store;
    StoreSource local;
    StoreSource server;
    ScriptedHost host;
};

} // namespace pdvex::touch::test
