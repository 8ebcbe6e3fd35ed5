#pragma once

#include "support/scratch_site.h"
#include "support/touch/server_twins.h"
#include "touch/display/customer_display.h"
#include "touch/display/serial_ports.h"
#include "touch/host/common.h"
#include "touch/pads/pad_host.h"
#include "touch/table_map/table_map_host.h"

#include <gmock/gmock.h>

#include <deque>

/// A small restaurant for the ordering controls: menus, kinds, goods with sizes and seasonings, set meals,
/// tastes and promotions, a table map with two areas. The same rows are in the local tables and in the
/// server's twins, which are tables of the PostgreSQL of the tests reached through its ODBC driver, as a
/// host in server mode reaches its server.
namespace pdvex::touch::test {

using pdvex::test::ScratchSite;

/// The next answer of a script, taken from it, or `otherwise` when the script has run out.
template <class T>
T nextOf(std::deque<T>& script, T otherwise) {
    if (script.empty())
        return otherwise;
    T next = std::move(script.front());
    script.pop_front();
    return next;
}

/// What the tests' hosts share: message boxes and the add-on window answered from a script, a clock, the
/// windows opened written down, and the customer display's ports and folder.
class ScriptedHost : public virtual OrderHost, public virtual DisplayHost {
public:
    QStringList messages;
    std::deque<int> answers;                   ///< to 'Y' boxes: 6 Yes, 7 No; Yes when empty
    std::function<void(const QString&)> onBox; ///< what happens while a box is up
    std::function<void(AddOnOffer&)> onAddOn;
    QStringList opened; ///< the windows opened, by name and with their arguments
    int secondScreenStarts = 0;
    SerialPorts* ports = nullptr;
    QDateTime clock;
    QString folder;

    int msgbox(const QString& text) override;
    QDateTime now() const override { return clock.isValid() ? clock : QDateTime::currentDateTime(); }
    void addOnWindow(AddOnOffer& offer) override;
    SerialPorts* serialPorts() override { return ports; }
    void startSecondScreen() override { ++secondScreenStarts; }
    QString secondScreenFolder() const override { return folder; }
};

/// A restaurant's ordering screen with its option windows, and its table map.
class RestaurantHost : public ScriptedHost, public PadHost, public TableMapHost {
public:
    std::function<void(const OptionCall&)> onSizeAndSeasoning, onSetMeal;
    std::deque<Decimal> quantities, itemQuantities, weights;
    FlavourAnswer flavour;
    std::function<void(RowSet&)> onCompanions;
    Verification verification;
    std::function<void(const QString&)> onOrdering;
    std::function<bool(RowSet&)> onSplit;
    int keypadPresses = 0;

    void sizeAndSeasoningWindow(const OptionCall& call) override;
    void setMealWindow(const OptionCall& call) override;
    Decimal quantityWindow() override;
    Decimal itemQuantityWindow(const Decimal& present) override;
    FlavourAnswer flavourWindow(const QString& menuNo, int itemNo, const QString& memo,
                                const QString& goodsName, const QString& names) override;
    void companionWindow(RowSet& companions) override;
    Verification verificationForm(int form) override;
    void orderingScreen(const QString& tableNo, const QString& time, const QString& area,
                        const QString& salesNo, bool addMode) override;
    bool splitEditor(const QString& tableNo, const QString& area, int motherKey, RowSet& pieces) override;
    Decimal readWeight(const QString& code) override;
    void pressKeypad() override { ++keypadPresses; }
};

/// The statements of another terminal, over a connection of its own to the same tables.
struct OtherTerminal {
    std::unique_ptr<Store> store;
    std::unique_ptr<ServerConnection> connection;
    std::unique_ptr<ServerSource> server;

    /// What it reads and writes: the server's twins over its connection, or its store.
    RowSource& rows() const { return server ? static_cast<RowSource&>(*server) : *store; }
};

/// The restaurant on a scratch site, with a host in local mode; `serverMode()` switches it to the server's
/// twins. The server's tables are made and filled when a test first turns to them; a test of the server
/// is skipped, saying why, when the tests have no server.
class Restaurant : public testing::Test {
public:
    Restaurant();

    /// In a test's body, return when it gives false: the test has been skipped.
    bool serverMode(bool on = true);
    /// The server ends the host's connection, as a server that stops answering would.
    void serverDown();
    /// The host connects to the server again.
    void serverBack();

    using Values = std::initializer_list<std::pair<const char*, Value>>;
    /// Inserts a row into a local table and the same into its server twin.
    template <class T>
    void both(const T Tables::*table, Values values) {
        insert(localTables().*table, values);
        insert(serverTables().*table, values);
    }
    void insert(const Table& table, Values values);
    /// Writes a row of either side: the local tables to the store, the server's twins to the server.
    void put(const Record& row);
    /// The rows of a table of the current mode's side, in the order given.
    template <class T>
    RowSet rowsOf(const T Tables::*table, std::vector<SortKey> order = {}) {
        return host.source().rows.select(from(host.source().tables().*table).orderBy(std::move(order)));
    }
    /// Removes every row of both sides, for a restaurant that opens for the first time.
    void emptyTables();
    /// Sets fields of the rows that match on the current mode's side.
    void change(const Table& table, const Condition& where, Values values);

    /// A connection of another workstation of the site.
    std::unique_ptr<Store> otherWorkstation() const;
    /// Another terminal that reads and writes the current mode's side.
    OtherTerminal otherTerminal() const;

    /// Each line of the order as "name|quantity|price" (prices without trailing zeros).
    QStringList lines() const;

    ScratchSite site;
    Store store;
    const Source local{store, Side::Local};
    RestaurantHost host;

private:
    void connectServer();

    std::vector<Record> serverRows_; ///< for the server's twins, until they are made
    std::unique_ptr<ServerTwins> twins_;
};

QString plain(const Decimal& number);

} // namespace pdvex::touch::test
