#pragma once

#include "support/touch/restaurant.h"
#include "touch/display/serial_ports.h"
#include "touch/tiles/tiles.h"

/// A small shop for the sales tiles: goods with barcodes, an assembled gift box, package goods, goods
/// sold by weight, customers with dealer levels, price lists and promotions. The same rows are in the local
/// tables and in the server's twins, which the screens of both sides reach: a test without a server to make
/// them on is skipped, saying why.
namespace pdvex::touch::test {

/// A shop's sales, rental, entry and lending screens.
class ShopHost : public ScriptedHost, public TileHost {
public:
    std::deque<Decimal> scaleReadings;        ///< one per read; 0 when empty
    Scale* scale = nullptr;                   ///< a scale on a serial port, which answers instead
    QStringList files;                        ///< the picture files that exist
    std::function<void(int)> onComposedGoods; ///< given the serial taken
    std::deque<Decimal> people;
    std::function<void(const QString&)> onLending, onReturn; ///< given the goods
    std::function<void(ProcessOptions&)> onProcessOptions;

    Decimal readScale(int number) override;
    void packageGoods() override { opened << "shape48"; }
    void editLine() override { opened << "shape9"; }
    void processOptionsForm(const QString& form, ProcessOptions& options) override;
    void composedGoodsForm(int serial) override;
    Decimal peopleForm() override;
    void lendingForm(const QString& goodsNo, const QString& member) override;
    void returnForm(const QString& goodsNo, const QString& member, const QString& document) override;
    bool fileExists(const QString& path) const override { return files.contains(path); }
};

class Shop : public testing::TestWithParam<Side> {
public:
    Shop();
    void SetUp() override;

    /// The server ends the host's connection, as a server that stops answering would.
    void serverDown() { twins_->down(); }

    using Values = std::initializer_list<std::pair<const char*, Value>>;
    /// Inserts a row into a local table and the same into its server twin.
    template <class T>
    void both(const T ShopTables::*table, Values values) {
        insert(localShopTables().*table, values);
        insert(serverShopTables().*table, values);
    }
    void insert(const Table& table, Values values);
    /// The rows that hold a table: the local store, or the server for the server's twins.
    RowSource& sourceOf(const Table& table);
    /// Removes every row of both sides, for a shop that opens for the first time.
    void emptyTables();
    /// Changes fields of a goods row in the local table and its server twin.
    void changeGoods(const QString& goodsNo, Values values);
    void setting(char k, int pos, const QString& text) { host.settings.setmark(k, pos, text.size(), text); }

    /// A promotion row of today from 09:00 to 18:30 for the goods in both sides' tables, its old ones gone.
    void promote(const SalesPromotions ShopTables::*table, const QString& goods,
                 const std::vector<std::pair<const char*, Value>>& more);
    /// The water's add-on: one biscuit at half price for every two waters.
    void promote() {
        promote(&ShopTables::promotion2, "A001",
                {{"goodno2", "B002"}, {"tradeqty", 2}, {"tradeqty2", 1}, {"promdis", 50}});
    }
    /// Touches the main goods tile loaded with this code.
    void tap(const QString& code);
    /// Each line of the sale as "goods|quantity|price|kind".
    QStringList lines() const;

    ScratchSite site;
    Store store;
    ShopHost host;

private:
    std::unique_ptr<ServerTwins> twins_;
};

} // namespace pdvex::touch::test
